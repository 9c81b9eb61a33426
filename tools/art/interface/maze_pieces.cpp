/*
 * Paints the two sprite sheets of the maze game and a star for the atlas. orbletSheet and
 * ghostSheet collect frames of 100 by 100, drawn as shapes through frame or computed pixel by
 * pixel, and sheetOf lays them out in rows. A picture's place on its sheet follows from the order
 * in which it was added, so inserting one moves those after it.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

#include <array>

namespace art {
namespace {

constexpr double side = 100;
constexpr Vec2 middle(side / 2);

/// The seven colours that the ball takes on, then its own.
constexpr std::array<Hex, 8> orbletColours{0xff2a2a, 0x96aab4, 0xffe61a, 0x22e022,
                                           0x1ae6f0, 0xff1acc, 0x9940cc, 0xf7f8fc};

Image frame(const std::function<void(cairo_t*)>& draw) {
    return drawn(side, side, 1, draw);
}

Image orblet(Hex colour) {
    return Image::painted(side, side, [colour](glm::vec2 at) {
        const glm::vec2 across = (at - 50.0F) / 42.0F;
        const float distance = glm::length(across);
        // Treats the disc as a ball seen from the front. Beyond its edge the root would be of a
        // negative number, so the value is held at 0.
        const glm::vec3 normal(across, std::sqrt(std::max(1 - distance * distance, 0.0F)));
        const float facing = std::max(glm::dot(normal, glm::normalize(glm::vec3(-0.45, -0.55, 0.7))), 0.0F);
        // Adds a base light of 0.35, the light from the upper left, a brighter edge where the
        // surface turns away, and a small white highlight.
        const Rgb lit = channels(colour) * (0.35F + 0.7F * facing + 0.3F * std::pow(1 - normal.z, 2.0F)) +
                        std::pow(facing, 36.0F) * 0.85F;
        // The halo fades from half strength at 0.95 of the radius to nothing at 1.18, which is
        // 49.6 pixels from the middle and so still inside the frame.
        const Pixel halo = pixel(channels(colour), 0.5F * glm::smoothstep(1.18F, 0.95F, distance));
        return over(pixel(lit, glm::smoothstep(1.02F, 0.98F, distance)), halo);
    });
}

Image powerUp(const char* icon, Hex colour) {
    return frame([=](cairo_t* cr) {
        cairo_arc(cr, 50, 49, 45, 0, 2 * pi);
        style::fillRaised(cr, colour, 3);
        style::symbol(cr, icon, {50, 49}, 58);
    });
}

/// A glowing tube from the middle to each joined side. The game's tint gives it its colour.
Image wall(const std::vector<Vec2>& joins) {
    return frame([&](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each pass strokes the whole piece before a narrower one goes on top. Finishing one arm
        // at a time would let the outline of one cut across another.
        for (const auto& [width, shade] :
             {std::pair{62.0, 0x3a3a3a}, {56.0, 0xffffff}, {44.0, 0x9a9a9a}, {34.0, 0x5c5c5c}}) {
            cairo_move_to(cr, middle.x, middle.y);
            // A line of no length with round caps leaves a dot, so a piece without joins is still
            // visible.
            cairo_line_to(cr, middle.x, middle.y);
            for (const Vec2& join : joins) {
                cairo_move_to(cr, middle.x, middle.y);
                // Runs 50 past the frame's edge, so the round cap falls outside and the tube meets
                // its neighbour at full width.
                cairo_rel_line_to(cr, join.x * side, join.y * side);
            }
            cairo_set_line_width(cr, width);
            setColour(cr, shade);
            cairo_stroke(cr);
        }
    });
}

/// A will-o'-the-wisp: a flame whose tip trails behind the way it looks. Dark parts let the maze show
/// through, since ghosts are drawn as light.
Image wisp(Hex colour, Vec2 look, bool isFierce) {
    return frame([=](cairo_t* cr) {
        // The tip leans against the look: it is at x = 26 when looking right, and at 50 when
        // looking up or down.
        const Vec2 tip(50 - look.x * 24, 3);
        cairo_arc(cr, 50, 60, 35, -0.1, pi + 0.1);
        cairo_curve_to(cr, 16, 34, tip.x - 2, 30, tip.x, tip.y);
        cairo_curve_to(cr, tip.x + 14, 24, 84, 30, 85, 57);
        setGradient(cr, 5, colour, 95, lighter(colour, 0.55));
        cairo_fill(cr);

        const Vec2 face = Vec2(50, 60) + look * Vec2(11, 9);
        setColour(cr, 0x000000);
        for (const double way : {-1, 1}) {
            const Vec2 eye = face + Vec2(way * 13, -3);
            const double lid = isFierce ? 0.55 * way : 0;
            cairo_new_sub_path(cr);
            // A fierce eye is cut off by a straight lid that slopes down towards the nose,
            // mirrored through the sign of `way`; a calm one is a full circle.
            cairo_arc(cr, eye.x, eye.y, 7.5, isFierce ? -lid - 0.25 : 0, isFierce ? pi - lid + 0.25 : 2 * pi);
            cairo_close_path(cr);
        }
        roundedRectangle(cr, face.x - 6, face.y + 12, 12, isFierce ? 4 : 7, 2);
        cairo_fill(cr);
    });
}

Image sheetOf(const std::vector<Image>& frames, int columns) {
    const int size = side;
    // The number of rows is rounded down, so the frames should fill their last row. Twenty frames
    // in 5 columns give 500 by 400.
    Image sheet(columns * size, static_cast<int>(frames.size()) / columns * size);
    for (int i = 0; i < std::ssize(frames); ++i)
        sheet.draw(frames[i], i % columns * size, i / columns * size);
    return sheet;
}

Image orbletSheet() {
    std::vector<Image> frames;
    std::ranges::transform(orbletColours, std::back_inserter(frames),
                           [](Hex colour) { return orblet(colour); });
    frames.push_back(frame([](cairo_t* cr) { style::symbol(cr, "navigation", middle, 116); }));
    frames.push_back(frame([](cairo_t* cr) { style::symbol(cr, "done", middle, 90, 0x15181d); }));
    frames.push_back(powerUp("visibility_off", style::purple));
    frames.push_back(powerUp("ac_unit", style::blue));
    frames.push_back(powerUp("zoom_out_map", style::teal));
    frames.push_back(Image::painted(side, side, [](glm::vec2 at) {
        return pixel(Rgb(1), std::pow(glm::smoothstep(50.0F, 0.0F, glm::length(at - 50.0F)), 1.5F));
    }));
    const Vec2 right(1, 0), left(-1, 0), down(0, 1), up(0, -1);
    // Up to quarter turns, these six are the possible ways to join sides: none, one, two opposite,
    // two adjacent, three and four.
    for (const std::vector<Vec2>& joins : std::vector<std::vector<Vec2>>{
             {}, {right}, {left, right}, {right, down}, {left, right, down}, {left, right, down, up}})
        frames.push_back(wall(joins));
    return sheetOf(frames, 5);
}

Image ghostSheet() {
    std::vector<Image> frames;
    // The calm ghosts fill the first row and the fierce ones the second, each looking down, up,
    // right and left.
    for (const bool isChaser : {false, true})
        for (const Vec2 look : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)})
            frames.push_back(wisp(isChaser ? 0xe23ad0 : 0x4fd83a, look, isChaser));
    return sheetOf(frames, 4);
}

} // namespace

void addMazeFrames(Atlas& atlas) {
    atlas.draw("whitestar", 64, 64, [](cairo_t* cr) {
        style::starPath(cr, Vec2(32), 30);
        setGradient(cr, 4, style::white, 60, 0xc8c8c8);
        cairo_fill(cr);
    });
}

Files mazePictures() {
    return {pngFile("minigame/images/orblets.png", orbletSheet()),
            pngFile("minigame/images/ghosts.png", ghostSheet())};
}

} // namespace art
