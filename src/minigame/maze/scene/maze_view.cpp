/*
 * Draws a round as a stack of walls, tint and sprites, and moves the stack under a ball that stays
 * at the centre of the screen. The constructor builds the whole picture once; after that follow()
 * reads the round every frame, while the show methods are for single changes such as a star or a
 * collected orblet. The view only reads the round and never changes it.
 */
#include "minigame/maze/scene/maze_view.hpp"

#include "frame/ui/effects.hpp"

namespace plotmere::maze {
namespace {

constexpr double usualZoom = 0.8;
constexpr double wideZoom = 0.65;
// The change from 0.8 to 0.65 is 0.15, so it takes 15 frames.
constexpr double zoomPerFrame = 0.01;
constexpr int framesPerColour = 999;

} // namespace

// The layers are stacked in the order in which they are added, which is the order of the members
// in the header. Moving a member there changes what covers what.
MazeView::MazeView(const ui::Kit& kit, const OrbletSheet& sheet, const Group& parent, const Round& round)
    : kit(kit),
      sheet(sheet),
      round(round),
      layers(parent.addGroup()),
      mazeLayer(layers.addGroup()),
      tintLayer(layers.addRect(kit.screen.centre(), {3 * kit.screen.W, 3 * kit.screen.H})
                    .setAlpha(0.75)
                    .setBlend(Blend::multiply)
                    .setFill(paletteColour(1))),
      spriteLayer(layers.addGroup()),
      starGroup(spriteLayer.addGroup()),
      orbletGroup(spriteLayer.addGroup()),
      ghostGroup(spriteLayer.addGroup()),
      trailGroup(spriteLayer.addGroup()),
      ball(spriteLayer.addImage(sheet.orblet(0), cellPicture).setPosition(round.ball().position())),
      zoomScale(usualZoom) {
    buildWalls();
    addStars();
    showOrblets();
    followGhosts();
    placeLayers();
}

void MazeView::follow() {
    ++frames;
    // The ball goes first, because the trail and the placing of the layers both read its position
    // from the picture and not from the round.
    ball.setPosition(round.ball().position());
    leaveTrail();
    followGhosts();
    const double targetZoom = round.isZoomedOut() ? wideZoom : usualZoom;
    // Clamping the step lets the last one land exactly on the target, so the zoom does not swing
    // around it.
    zoomScale += std::clamp(targetZoom - zoomScale, -zoomPerFrame, zoomPerFrame);
    placeLayers();
    tintLayer.setFill(tintColour());
}

void MazeView::layOut() const {
    tintLayer.setPosition(kit.screen.centre()).setSize({3 * kit.screen.W, 3 * kit.screen.H});
    placeLayers();
}

void MazeView::showStar(std::size_t star) const {
    // The stars were added in the round's order and children count from 1, so star 0 is child 1.
    starGroup.child(static_cast<int>(star) + 1).to(250ms).alpha(round.stars()[star].active ? 1 : 0);
}

void MazeView::showOrblets() const {
    // With two orblets collected the ball wears picture 2, and those still lying in the maze show
    // picture 3, the next one to take.
    ball.setPicture(sheet.orblet(round.collected()));
    orbletGroup.clear();
    for (const Cell cell : round.orblets())
        orbletGroup.addImage(sheet.orblet(round.collected() + 1), cellPicture).setPosition(cellToPixel(cell));
}

void MazeView::showInvisibility() const {
    ball.to(1s).alpha(round.isInvisible() ? 0.5 : 1);
}

// All of them at once: the painter passes over those that are off the screen.
void MazeView::buildWalls() const {
    for (int x = 1; x <= mazeSide; ++x) {
        for (int y = 1; y <= mazeSide; ++y) {
            if (!round.maze().isWall({x, y}))
                continue;
            const WallPiece piece = round.maze().pieceAt({x, y});
            mazeLayer.addImage(sheet.wall(piece.kind), cellPicture)
                .setPosition(cellToPixel({x, y}))
                .setRotation(piece.rotation);
        }
    }
}

void MazeView::addStars() {
    for (const Star& star : round.stars())
        kit.getImage(starGroup, "whitestar", cellToPixel(star.cell), Size{40, 40})
            .setFill(Colour{0.7, 0.5, 0})
            .setEffect(effects::brightness(0.5))
            .to(2s)
            .effect("intensity", 1.25)
            .scale(1.2)
            .easing(ease::continuousLoop)
            .repeat();
}

void MazeView::followGhosts() {
    for (std::size_t i = 0; i < round.ghosts().size(); ++i) {
        const Ghost& ghost = round.ghosts()[i];
        // Pictures are made when a ghost is first met, so ghosts may join during a round. Both
        // lists are matched by index, which holds only while new ghosts are added at the end of
        // the round's list.
        if (i == ghosts.size()) {
            const Group group = ghostGroup.addGroup();
            ghosts.push_back({group, group.addImage(Picture(), cellPicture).setBlend(Blend::add)});
            group.addImage(sheet.glow(), Size{150, 150})
                .setAlpha(0.6)
                .setBlend(Blend::add)
                .setFill(ghost.kind() == Intelligence::chaser ? Colour{0.75, 0, 0.75} : Colour{0.2, 0.7, 0});
        }
        ghosts[i].group.setPosition(ghost.position());
        ghosts[i].body.setPicture(sheet.ghost(ghost.kind(), ghost.facing()));
    }
}

void MazeView::leaveTrail() {
    // A copy of the ball is left on every second frame while it rolls. It keeps the picture the
    // ball had then, and removes itself once faded, so the trail does not pile up.
    if (frames % 2 == 0 && round.ball().isRolling())
        trailGroup.addImage(ball.picture(), cellPicture)
            .setPosition(ball.position())
            .setAlpha(round.isInvisible() ? 0.25 : 0.5)
            .to(2s)
            .alpha(0)
            .removeAtEnd();
}

void MazeView::placeLayers() const {
    // A point p of a layer appears at the layer's position plus p times the zoom. With zoom 0.8
    // and the ball at x 500, the layer is shifted by -400 from the centre and the ball drawn at
    // +400, which cancels out.
    for (const Group& layer : {mazeLayer, spriteLayer})
        layer.setScale(zoomScale).setPosition(kit.screen.centre() - ball.position() * zoomScale);
}

Colour MazeView::tintColour() const {
    // Frame 998 is 0.999 of the way from colour 1 to colour 2, and frame 999 starts at 0.001 of
    // the way from colour 2 to colour 3, so there is no visible jump. The remainder by orbletCount
    // leads from the last colour back to the first.
    const int passed = frames / framesPerColour;
    return paletteColour(passed % orbletCount + 1)
        .mixed(paletteColour((passed + 1) % orbletCount + 1), (frames % framesPerColour + 1) / 1000.0);
}

} // namespace plotmere::maze
