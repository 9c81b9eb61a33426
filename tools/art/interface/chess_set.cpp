/*
 * Draws a chess set as one picture, seven frames across and two down. For each piece
 * `drawChessSet` moves the origin to the middle of a frame and calls one `Turner` method through
 * the `pieces` table. That method stacks simple parts, each filled and outlined by `paint`, so a
 * later part covers the seams of earlier ones and the order of calls matters. Each part also uses
 * up its path, which the next one counts on.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

#include <array>

namespace art {
namespace {

constexpr double frameWidth = 180;
constexpr double frameHeight = 200;

/// Draws a piece from its foot upwards, with x counted from its axis.
class Turner {
public:
    // The round joins and caps stay set on the context until the caller restores it. The dots made
    // by `groove` depend on the round caps.
    Turner(cairo_t* cr, bool isWhite) : cr(cr), isWhite(isWhite) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    }

    // The ring at 45 hides the joint between cross and bowl at 50, and the one at 88 hides where
    // the bowl meets the stem, at 92 to 94.
    void king() {
        stem(94, 20, 40);
        bowl(92, 21, 50, 38);
        outline({{-6, 50},
                 {-6, 36},
                 {-19, 36},
                 {-19, 24},
                 {-6, 24},
                 {-6, 11},
                 {6, 11},
                 {6, 24},
                 {19, 24},
                 {19, 36},
                 {6, 36},
                 {6, 50}});
        ring(45, 11, 27);
        ring(88, 12, 34);
        foot(58);
    }

    void queen() {
        stem(98, 18, 39);
        outline({{-21, 96},
                 {-47, 43},
                 {-26, 64},
                 {-24, 29},
                 {-10, 59},
                 {0, 23},
                 {10, 59},
                 {24, 29},
                 {26, 64},
                 {47, 43},
                 {21, 96}});
        // Each pearl sits two or three units above a tip of the crown, and comes after it so that
        // it covers the point.
        for (const Vec2 pearl : {Vec2(-47, 41), Vec2(-24, 27), Vec2(0, 20), Vec2(24, 27), Vec2(47, 41)})
            ball(pearl, 7.5);
        ring(92, 12, 32);
        foot(57);
    }

    void bishop() {
        stem(114, 15, 34);
        // The two curves mirror each other and meet at (0, 38). `paint` closes the shape along y =
        // 110, an edge the ring at 106 later covers.
        cairo_move_to(cr, -17, 110);
        cairo_curve_to(cr, -46, 84, -22, 56, 0, 38);
        cairo_curve_to(cr, 22, 56, 46, 84, 17, 110);
        paint();
        ball({0, 32}, 9);
        groove({{15, 58}, {-1, 84}}, 6);
        ring(106, 12, 30);
        foot(52);
    }

    void knight() {
        // One lopsided outline instead of a stem. It starts and ends at y = 160, inside the ring
        // that `foot` draws from 154 to 170, so the flat closing edge does not show.
        cairo_move_to(cr, -36, 160);
        cairo_curve_to(cr, -34, 128, -4, 116, -2, 92);
        cairo_curve_to(cr, -14, 100, -26, 100, -36, 112);
        cairo_curve_to(cr, -46, 118, -62, 108, -58, 96);
        cairo_curve_to(cr, -48, 78, -38, 58, -20, 48);
        cairo_line_to(cr, -18, 26);
        cairo_line_to(cr, -2, 42);
        cairo_curve_to(cr, 44, 44, 56, 104, 42, 160);
        paint();
        groove({{-21, 68}, {-20, 67}}, 8);
        // Both points are the same: a line of no length with round caps becomes a dot 5 units
        // across.
        groove({{-49, 99}, {-49, 99}}, 5);
        for (const auto& [root, tip] : {std::pair{Vec2(12, 62), Vec2(21, 54)},
                                        {Vec2(22, 78), Vec2(33, 73)},
                                        {Vec2(28, 97), Vec2(40, 94)},
                                        {Vec2(31, 117), Vec2(43, 116)}})
            groove({root, tip}, 3);
        foot(54);
    }

    void rook() {
        stem(82, 27, 38);
        // The outline dips to 54 between x = 10 and 24 on both sides, leaving three battlements.
        outline({{-30, 84},
                 {-42, 70},
                 {-42, 38},
                 {-24, 38},
                 {-24, 54},
                 {-10, 54},
                 {-10, 38},
                 {10, 38},
                 {10, 54},
                 {24, 54},
                 {24, 38},
                 {42, 38},
                 {42, 70},
                 {30, 84}});
        ring(80, 10, 33);
        foot(55);
    }

    void pawn() {
        stem(108, 13, 31);
        ball({0, 77}, 26);
        // The ball ends at 103 and the stem starts at 108; this ring, from 99 to 111, bridges the
        // gap.
        ring(99, 12, 29);
        foot(47);
    }

private:
    void paint() {
        cairo_close_path(cr);
        double left = 0, top = 0, right = 0, bottom = 0;
        // The gradient spans the part's own width, so narrow and wide parts alike are brightest
        // 30% of the way across.
        cairo_path_extents(cr, &left, &top, &right, &bottom);
        // Lit from the left, as a turned thing is.
        cairo_pattern_t* sheen = cairo_pattern_create_linear(left, 0, right, 0);
        const std::array<Hex, 3> shades =
            isWhite ? std::array{0xefe4cc, 0xfffdf5, 0xc4b08a} : std::array{0x2b303a, 0x5c6575, 0x14171d};
        for (const auto& [at, colour] : {std::pair{0.0, shades[0]}, {0.3, shades[1]}, {1.0, shades[2]}})
            cairo_pattern_add_color_stop_rgb(sheen, at, channels(colour).r, channels(colour).g,
                                             channels(colour).b);
        cairo_set_source(cr, sheen);
        // Keeps the path for the outline. The stroke below then clears it; otherwise the next part
        // would be joined to this one.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(sheen);
        setColour(cr, isWhite ? 0x3b3226 : 0x07080b);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }

    void outline(const std::vector<Vec2>& corners) {
        polygon(cr, corners);
        paint();
    }

    void ball(Vec2 centre, double radius) {
        cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * pi);
        paint();
    }

    void ring(double top, double height, double radius) {
        roundedRectangle(cr, -radius, top, 2 * radius, height, height / 2);
        paint();
    }

    /// A hollow-sided column from `bottom` up to `top`, each with its radius.
    void bowl(double bottom, double bottomRadius, double top, double topRadius) {
        // Both control points of a side lie at the narrower radius and half the height, which
        // pulls the side inwards. For `stem(94, 20, 40)` they are at x = 20 and y = 127.
        const double waist = std::min(bottomRadius, topRadius);
        const double middle = (top + bottom) / 2;
        cairo_move_to(cr, -topRadius, top);
        cairo_curve_to(cr, -waist, middle, -waist, middle, -bottomRadius, bottom);
        cairo_line_to(cr, bottomRadius, bottom);
        cairo_curve_to(cr, waist, middle, waist, middle, topRadius, top);
        paint();
    }

    void stem(double top, double topRadius, double bottomRadius) { bowl(160, bottomRadius, top, topRadius); }

    // The ring covers the flat end of the stem at 160, and the plate, from 166 to 185, overlaps
    // the ring by 4. Call it last, so both lie on top.
    void foot(double radius) {
        ring(154, 16, radius - 9);
        roundedRectangle(cr, -radius, 166, 2 * radius, 19, 8);
        paint();
    }

    // The first `cairo_line_to` acts as a move because the path is empty here. Call it after a
    // `paint`, never in the middle of an outline.
    void groove(const std::vector<Vec2>& line, double width) {
        for (const Vec2& point : line)
            cairo_line_to(cr, point.x, point.y);
        setColour(cr, isWhite ? 0x3b3226 : 0xaab3c2);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }

    cairo_t* cr;
    bool isWhite;
};

// The order sets the column of each piece in the picture.
constexpr std::array pieces{&Turner::king,   &Turner::queen, &Turner::bishop,
                            &Turner::knight, &Turner::rook,  &Turner::pawn};

/// A row for each side; its seventh frame is the quiet-move marker for White and the highlight for Black.
void drawChessSet(cairo_t* cr) {
    for (const bool isWhite : {true, false}) {
        for (std::size_t column = 0; column < pieces.size(); ++column) {
            cairo_save(cr);
            // The bishop, column 2, gets its axis at x = 450.
            cairo_translate(cr, (static_cast<double>(column) + 0.5) * frameWidth, isWhite ? 0 : frameHeight);
            // A shadow, drawn before the piece so that the foot covers most of it. It reaches 7
            // units below the plate and sits 2 units to the right.
            roundedRectangle(cr, -58, 176, 120, 16, 8);
            setColour(cr, 0x000000, 0.2);
            cairo_fill(cr);
            (Turner(cr, isWhite).*pieces[column])();
            cairo_restore(cr);
        }
    }
    cairo_arc(cr, 6.5 * frameWidth, frameHeight / 2, 34, 0, 2 * pi);
    setColour(cr, style::white, 0.9);
    cairo_fill(cr);

    // The stroke is 11 wide and centred on this edge, so it comes within 3.5 units of the frame's
    // sides and 4.5 of its top and bottom.
    roundedRectangle(cr, 6 * frameWidth + 9, frameHeight + 10, frameWidth - 18, frameHeight - 20, 12);
    setColour(cr, style::white, 0.45);
    cairo_fill_preserve(cr);
    setColour(cr, style::white);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
}

} // namespace

Files chessPictures() {
    return {pngFile("minigame/images/chessset.png", drawn(7 * frameWidth, 2 * frameHeight, 1, drawChessSet))};
}

} // namespace art
