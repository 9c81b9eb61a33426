#pragma once

#include "minigame/maze/scene/orblet_sheet.hpp"

namespace plotmere::maze {

/// Shows one round, with the ball always in the middle of the screen.
class MazeView {
public:
    MazeView(const ui::Kit& kit, const OrbletSheet& sheet, const Group& parent, const Round& round);
    ~MazeView() { layers.remove(); }
    MazeView(const MazeView&) = delete;
    MazeView& operator=(const MazeView&) = delete;

    /// After each frame of the round.
    void follow();
    /// For a window of another shape.
    void layOut() const;

    void showStar(std::size_t star) const;
    void showOrblets() const;
    void showInvisibility() const;

private:
    struct GhostPictures {
        Group group;
        Image body;
    };

    void buildWalls() const;
    void addStars();
    void followGhosts();
    void leaveTrail();
    void placeLayers() const;
    Colour tintColour() const;

    const ui::Kit& kit;
    const OrbletSheet& sheet;
    const Round& round;
    Group layers;
    Group mazeLayer;
    /// Colours the walls and the city behind them, but not the sprites.
    Shape tintLayer;
    Group spriteLayer;
    Group starGroup;
    Group orbletGroup;
    Group ghostGroup;
    Group trailGroup;
    Image ball;
    std::vector<GhostPictures> ghosts;
    double zoomScale;
    int frames = 0;
};

} // namespace plotmere::maze
