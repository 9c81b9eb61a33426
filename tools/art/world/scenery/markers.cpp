/*
 * Registers the small pictures that lie over the city: warning pins, view tiles, bars, level
 * badges, footprints, tunnel courses, arrows, a present and a glow. Most are cairo drawings handed
 * to the atlas as closures; the present is a traced model and the glow is painted point by point.
 * Drawings that lie on the ground first call layOnTile and then work on a plain square. Helpers
 * share the context's current path: shapes add to it, and fill and strokeThenFill use it up.
 */
#include "art/model/model.hpp"
#include "art/world/scenery/scenery.hpp"

#include <fmt/core.h>

#include <array>

namespace art {
namespace {

using Drawing = std::function<void(cairo_t*)>;

/// Draws on a tile of 60 by 30 points as on a square from -1 to 1, x to the east and y to the south.
void layOnTile(cairo_t* cr) {
    // Screen x is 15x - 15y + 30 and screen y is 7.5x + 7.5y + 15, so the corner (1, 1) lands at
    // (30, 30), the bottom of the tile, and (1, -1) at (60, 15), its right end. Line widths set
    // afterwards are in these units too, as the 0.14 in arrow is.
    const cairo_matrix_t lying{15, 7.5, -15, 7.5, 30, 15};
    cairo_transform(cr, &lying);
}

void fill(cairo_t* cr, Hex colour, double alpha = 1) {
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

void strokeThenFill(cairo_t* cr, Hex outline, double width, Hex colour) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, outline);
    // The fill covers the inner half of the line, so only half of `width` shows, outside the
    // shape.
    cairo_stroke_preserve(cr);
    fill(cr, colour);
}

// The signs of what a building lacks, in white, around the origin and about 20 across.

void roadSign(cairo_t* cr) {
    // The signs leave their path unfilled, and warning fills it in white after the call.
    for (const double side : {-1, 1})
        polygon(cr, {{side * 4, -9}, {side * 6.5, -9}, {side * 10.5, 9}, {side * 6.8, 9}});
    for (const double y : {-9.0, -2.5, 4.5})
        cairo_rectangle(cr, -1.1, y, 2.2, 4.5);
}

void railSign(cairo_t* cr) {
    for (const double side : {-1, 1})
        polygon(cr, {{side * 2.4, -10}, {side * 4.4, -10}, {side * 7.8, 10}, {side * 5, 10}});
    // The rails are filled apart from the sleepers. Mirroring makes the left rail run the other
    // way round, and in a single path its overlaps with the sleepers would cancel out and leave
    // holes.
    fill(cr, 0xffffff);
    for (int i = 0; i < 3; ++i)
        cairo_rectangle(cr, -6.5 - 1.6 * i, -7 + 6 * i, 13 + 3.2 * i, 2.2);
}

void powerSign(cairo_t* cr) {
    polygon(cr, {{3, -11}, {-7, 2}, {-1, 2}, {-3, 11}, {7, -2.5}, {1, -2.5}});
}

void dropSign(cairo_t* cr) {
    cairo_move_to(cr, 0, -11);
    // The arc passes through the bottom, since y points down; cairo joins the tip to its start,
    // and closing the path draws the other flank.
    cairo_arc(cr, 0, 3, 7.2, -0.55, pi + 0.55);
    cairo_close_path(cr);
}

void waveSign(cairo_t* cr) {
    for (const double y : {-6, 0, 6}) {
        Outline wave;
        for (int i = 0; i < 42; ++i) {
            // Points 0 to 20 follow the upper edge from x = -10 to 10, and 21 to 41 return along
            // the lower edge from 10 to -10. The two edges are 2.8 apart, and the factor 0.63 fits
            // two full waves into the width.
            const double x = i <= 20 ? i - 10 : 31 - i;
            wave.emplace_back(x, y + 1.5 * std::sin(x * 0.63) + (i <= 20 ? -1.4 : 1.4));
        }
        polygon(cr, wave);
    }
}

void binSign(cairo_t* cr) {
    polygon(cr, {{-6.5, -4}, {6.5, -4}, {5.2, 10}, {-5.2, 10}});
    roundedRectangle(cr, -8.2, -8.2, 16.4, 2.8, 1);
    roundedRectangle(cr, -3, -10.4, 6, 3, 1);
}

/// A pin that points down at the building, with an exclamation mark on its shoulder.
Drawing warning(Hex colour, void (*sign)(cairo_t*)) {
    return [=](cairo_t* cr) {
        cairo_move_to(cr, 23, 44);
        // The end lies before the start, so cairo goes the long way round and leaves a gap of 0.8
        // radians at the bottom, which the lines to the tip at (23, 44) close.
        cairo_arc(cr, 23, 20, 17, pi / 2 + 0.4, pi / 2 - 0.4);
        cairo_close_path(cr);
        strokeThenFill(cr, 0x1d2733, 2, 0xffffff);
        cairo_arc(cr, 23, 20, 14.8, 0, 2 * pi);
        setGradient(cr, 5, lighter(colour, 0.15), 35, darker(colour, 0.15));
        cairo_fill(cr);
        cairo_arc(cr, 37.5, 8.5, 6.5, 0, 2 * pi);
        strokeThenFill(cr, 0xffffff, 2.4, 0xe5352b);
        textPath(cr, "!", {37.5, 8.5}, 12);
        fill(cr, 0xffffff);
        // The origin moves to the middle of the disc for the sign. It is not moved back, so this
        // has to come last.
        cairo_translate(cr, 23, 20);
        sign(cr);
        fill(cr, 0xffffff);
    };
}

/// From green at level 1 to gold at 10.
void levelBadge(cairo_t* cr, int level) {
    // Levels 1 to 9 run from green to blue, with 5 halfway; 10 stands outside the blend.
    const Hex colour = level == 10 ? 0xeaa814 : mix(0x35a85a, 0x2f6fd8, (level - 1) / 8.0);
    cairo_arc(cr, 32, 32, 27, 0, 2 * pi);
    strokeThenFill(cr, 0xffffff, 8, colour);
    textPath(cr, std::to_string(level), {32, 32}, level == 10 ? 34 : 42);
    strokeThenFill(cr, darker(colour, 0.4), 4, 0xffffff);
}

/// A column of ten steps, of which `level` are filled.
void gaugeBar(cairo_t* cr, int level) {
    roundedRectangle(cr, 0.5, 0.5, 11, 59, 2.5);
    fill(cr, 0x18202a, 0.8);
    for (int step = 0; step < 10; ++step) {
        // Step 0 is the lowest, at 52.8, and step 9 ends up at 2.4; a pitch of 5.6 with a height
        // of 4.7 leaves a gap of 0.9.
        roundedRectangle(cr, 2.2, 52.8 - step * 5.6, 7.6, 4.7, 1);
        fill(cr, step < level ? mix(0xffe45c, 0xff8a2a, step / 9.0) : 0x46525f);
    }
}

void arrow(cairo_t* cr, double turn) {
    layOnTile(cr);
    cairo_rotate(cr, glm::radians(turn));
    // Points along x, which on the tile is the lower right of the screen. The turn happens on the
    // flat square before it is laid down, so the arrow is foreshortened correctly at each angle.
    polygon(cr, {{1.4, 0}, {0.1, 0.95}, {0.1, 0.42}, {-1, 0.42}, {-1, -0.42}, {0.1, -0.42}, {0.1, -0.95}});
    strokeThenFill(cr, 0x2a3440, 0.14, 0xffffff);
}

/// Pieces 1 to 3 run along x and 4 to 6 along y, from mouth to mouth; 7 is a crossing.
void tunnelCourse(cairo_t* cr, int piece) {
    layOnTile(cr);
    if (piece >= 4)
        cairo_rotate(cr, pi / 2);
    cairo_rectangle(cr, -1, -0.45, 2, 0.9);
    if (piece == 7)
        cairo_rectangle(cr, -0.45, -1, 0.9, 2);
    else if (piece % 3 != 2)
        cairo_rectangle(cr, piece % 3 == 1 ? -1 : 0.5, -0.85, 0.5, 1.7);
    fill(cr, 0xffffff, 0.75);
}

/// The game pulls this square onto a building's footprint and tints it.
void footprint(cairo_t* cr, int tiles) {
    const double size = 60.0 * tiles;
    // The inset of 4 leaves room for the 3 units of outline that show outside the path, with 1 to
    // spare.
    roundedRectangle(cr, 4, 4, size - 8, size - 8, 4);
    strokeThenFill(cr, 0xffffff, 6, 0xd4d4d4);
}

Sprite present() {
    Model m;
    const Material ribbon = glossy(0xfbd13a);
    const Box lid =
        m.box(m.box(centred({0, 0, 0}, 7, 7, 5.5), glossy(0xdd2f35)).above(1.5, -0.35), glossy(0xe83c40));
    for (const double turn : {0, 90}) {
        const auto frame = m.at({0, 0, 0, turn});
        m.box(centred({0, 0, 0}, 7.1, 1.4, 5.5), ribbon);
        // The second ribbon is 0.01 higher than the first, so their tops do not share a plane
        // where they cross.
        m.box(centred({0, 0, lid.z - 0.02}, 7.8, 1.4, 1.6 + turn / 9000), ribbon);
        for (const double side : {-1, 1})
            m.tube(
                curve({{0, 0, 7}, {side * 1.3, 0, 9}, {side * 2.8, 0, 8.6}, {side * 2.2, 0, 7.4}, {0, 0, 7}},
                      4),
                0.45, ribbon);
    }
    return {"present", m.mesh(), viewAround(m.mesh(), {0, 0, 2.5}, 2.6)};
}

/// The violet haze over the hydroponics plant at night.
Image growLight() {
    return Image::painted(200, 100, [](glm::vec2 p) {
        // The distance is 0 in the middle and 1 where the ellipse touches the picture's sides, so
        // the haze fits the frame whatever its proportions.
        return pixel(channels(0xe06cff), 0.6F * ramp(1, 0.1F, glm::length(p / glm::vec2(100, 50) - 1.0F)));
    });
}

} // namespace

void addMarkerFrames(Atlas& atlas) {
    atlas.draw("popupnoroad", 46, 46, warning(0x566170, roadSign), 3);
    atlas.draw("popupnorail", 46, 46, warning(0x94603a, railSign), 3);
    atlas.draw("popupnopower", 46, 46, warning(0xf0a010, powerSign), 3);
    atlas.draw("popupnofreshwater", 46, 46, warning(0x17a5b0, waveSign), 3);
    atlas.draw("popupnowater", 46, 46, warning(0x2a84e0, dropSign), 3);
    atlas.draw("popupnotrash", 46, 46, warning(0x4f9a45, binSign), 3);
    atlas.draw("heatmap", 60, 30, [](cairo_t* cr) {
        layOnTile(cr);
        cairo_rectangle(cr, -1, -1, 2, 2);
        fill(cr, 0xffffff);
    });
    for (int level = 0; level <= 10; ++level) {
        atlas.draw(fmt::format("gridviewbar{}", level), 12, 60, [=](cairo_t* cr) { gaugeBar(cr, level); });
        // The bars start at level 0, but the badges at 1, and their frames are named by the bare
        // number.
        if (level > 0)
            atlas.draw(
                std::to_string(level), 64, 64, [=](cairo_t* cr) { levelBadge(cr, level); }, 1);
    }
    for (int tiles = 1; tiles <= 3; ++tiles)
        atlas.draw(
            fmt::format("eyetoolgrid{}", tiles), 60 * tiles, 60 * tiles,
            [=](cairo_t* cr) { footprint(cr, tiles); }, 1);
    for (int piece = 1; piece <= 7; ++piece)
        atlas.draw(fmt::format("h{}", piece), 60, 30, [=](cairo_t* cr) { tunnelCourse(cr, piece); });
    double turn = 0;
    for (const char* name : {"arrowbottomright", "arrowbottomleft", "arrowtopleft", "arrowtopright"}) {
        // The closure copies `turn` before it is raised, so each arrow keeps its own angle. The
        // names must stay in this order, since each is a quarter turn on from the one before.
        atlas.draw(name, 60, 30, [=](cairo_t* cr) { arrow(cr, turn); });
        turn += 90;
    }
    atlas.add(present());
    atlas.add("i42", growLight);
}

} // namespace art
