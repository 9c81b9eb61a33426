/*
 * Draws buttons, marks, stars and a slider, partly as frames of a shared atlas and partly as
 * pictures with files of their own. The local helpers build a path on the cairo context and then
 * fill or stroke it, which leaves the path empty for the next shape. The `xpring` frame and the
 * ring picture share `ringSize`, so the two line up when laid over each other.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

namespace art {
namespace {

using namespace style;

constexpr double ringSize = 100;

// The first point acts as a move, so the path must be empty on entry. Two equal points give a
// round dot as wide as the line.
void strokeRound(cairo_t* cr, const std::vector<Vec2>& points, double width, Hex colour) {
    for (const Vec2& point : points)
        cairo_line_to(cr, point.x, point.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

void strokeRing(cairo_t* cr, double radius, double width) {
    // Without this, cairo would draw a line from any current point to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, ringSize / 2, ringSize / 2, radius, 0, 2 * pi);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void addButton(Atlas& atlas, std::string frame, Hex colour) {
    atlas.draw(
        std::move(frame), 180, 44,
        [colour](cairo_t* cr) {
            roundedRectangle(cr, 0.5, 0.5, 179, 41, 9);
            fillRaised(cr, colour, 2.2);
        },
        3);
}

void drawWarning(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the next with a straight line, so three corner arcs make a rounded
    // triangle. The last ends at 210 degrees, the same direction as the -150 where the first
    // begins, so the closing side runs straight.
    cairo_arc(cr, 50, 18, 9, -5 * pi / 6, -pi / 6);
    cairo_arc(cr, 87, 81, 9, -pi / 6, pi / 2);
    cairo_arc(cr, 13, 81, 9, pi / 2, 7 * pi / 6);
    cairo_close_path(cr);
    fillRaised(cr, style::gold, 3);
    strokeRound(cr, {{50, 36}, {50, 60}}, 10, 0x3a3020);
    strokeRound(cr, {{50, 76}, {50, 76}}, 11, 0x3a3020);
}

void drawFiveStars(cairo_t* cr) {
    // The centres lie at 30, 90, 150, 210 and 270, evenly across the 300 units.
    for (int star = 0; star < 5; ++star)
        starPath(cr, Vec2(30 + 60 * star, 30), 28);
    setColour(cr, white);
    cairo_fill(cr);
}

/// Ends and middle of the track, the fill, and the handle.
void drawSlider(cairo_t* cr) {
    // Draws a rounded bar but shows just the 64 units from `frameX`, so an end outside that window
    // is cut off square. The restore drops the clip; otherwise the next band would be clipped to
    // nothing.
    const auto band = [cr](double frameX, double from, double to) {
        cairo_save(cr);
        cairo_rectangle(cr, frameX, 0, 64, 128);
        cairo_clip(cr);
        roundedRectangle(cr, frameX + from, 44, to - from, 40, 20);
        setColour(cr, white);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // The left end is round at 44 and cut at 64. The next band overshoots both sides and fills its
    // window, and the third is round at 20.
    band(0, 44, 100);
    band(80, -30, 100);
    band(160, -30, 20);
    band(248, -30, 100);
    cairo_arc(cr, 400, 63, 38, 0, 2 * pi);
    fillRaised(cr, 0xeef2f6, 4);
    cairo_arc(cr, 400, 63, 13, 0, 2 * pi);
    setColour(cr, blue);
    cairo_fill(cr);
}

} // namespace

void addControlFrames(Atlas& atlas) {
    addButton(atlas, "button", 0x3f78b0);
    addButton(atlas, "buttongreen", 0x44a04a);
    atlas.draw("close", 64, 64, [](cairo_t* cr) {
        strokeRound(cr, {{18, 18}, {46, 46}}, 6.5, white);
        strokeRound(cr, {{46, 18}, {18, 46}}, 6.5, white);
    });
    atlas.draw(
        "chevrondown", 200, 70,
        [](cairo_t* cr) {
            strokeRound(cr, {{35, 14}, {100, 56}, {165, 14}}, 17, white);
        },
        1);
    atlas.draw(
        "yes1", 200, 200, [](cairo_t* cr) { symbol(cr, "check_circle", Vec2(100), 220); }, 1);
    atlas.draw(
        "yes0", 200, 200, [](cairo_t* cr) { symbol(cr, "check_circle", Vec2(100), 220, 0x4d4d4d); }, 1);
    atlas.draw("warning", 100, 100, drawWarning);
    atlas.draw("blackstar", 80, 80, [](cairo_t* cr) {
        starPath(cr, Vec2(40), 38);
        setColour(cr, white);
        cairo_fill(cr);
    });
    // Both names get the same five white stars.
    atlas.draw("5star-0", 300, 60, drawFiveStars, 1);
    atlas.draw("5star-5", 300, 60, drawFiveStars, 1);
    atlas.draw("xpring", ringSize, ringSize, [](cairo_t* cr) {
        // The disc runs from 14.5 to 85.5, which is why the gradient goes from 14 to 86.
        cairo_arc(cr, ringSize / 2, ringSize / 2, 35.5, 0, 2 * pi);
        setGradient(cr, 14, lighter(style::slate, 0.1), 86, darker(style::slate, 0.35));
        cairo_fill(cr);
        setColour(cr, 0xe6edf2);
        strokeRing(cr, 47, 2.2);
        setColour(cr, 0xe6edf2, 0.55);
        strokeRing(cr, 35.5, 1.4);
    });
}

// The star mask is opaque throughout: its left 320 columns are white and the rest black, so the
// halves differ in colour, not in alpha.
Files controlPictures() {
    const Image ring = drawn(ringSize, ringSize, 2, [](cairo_t* cr) {
        setGradient(cr, 4, 0xffd95c, 96, 0xf09a28);
        // Covers radii 35 to 47, the space between the two thin rings of the `xpring` frame at
        // 35.5 and 47.
        strokeRing(cr, 41, 12);
    });
    // Wide enough to cover all five stars from either end.
    const Image starMask =
        Image::painted(640, 64, [](glm::vec2 at) { return pixel(Rgb(at.x < 320 ? 1 : 0)); });
    return {pngFile("images/xpring.png", ring), pngFile("images/assets/5starmask.png", starMask),
            pngFile("wexel/slider.png", drawn(464, 128, 1, drawSlider))};
}

} // namespace art
