/*
 * Paints the city scene's controls, some as atlas frames through addHudFrames and some as PNG
 * files through hudPictures. The currencies are drawn once, in a square of 100, and place fits
 * them into the top bar, the side icons and the wheel. bezelledFace gives the icon sheet and the
 * side icons the same look, and wheelFace serves both the large wheel and the small one on its
 * side icon. Path, colour and line width travel between steps in the shared cairo context, so the
 * order of calls matters.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

// The city scene's bars: the round buttons, the top bar, the currencies and the side icons.
namespace art {
namespace {

using namespace style;

constexpr Hex moneyGreen = 0x58b85c;
constexpr Hex earth = 0xb07d48;
constexpr Hex steel = 0x5f7d95;

// The icon is a symbol's name. An entry's place in the table, not a field, decides its cell on the
// sheet.
struct Button {
    const char* icon;
    Hex colour;
};

/// Six to a row. The game knows them by their places.
constexpr auto buttons = std::to_array<Button>({
    {"check", green},
    {"close", red},
    {"domain_add", orange},
    {"terrain", green},
    {"delete", red},
    {"open_with", blue},
    {"grid_on", purple},
    {"sync", blue},
    {"question_mark", style::gold},
    {"visibility", teal},
    {"settings", steel},
    {"info", blue},
    {"keyboard_double_arrow_up", green},
    {"format_paint", earth},
    {"menu", steel},
    {"agriculture", orange},
    {"undo", steel},
    {"water", blue},
    {"military_tech", purple},
    {"bar_chart", teal},
    {"emoji_events", style::gold},
    {"home", orange},
    {"person_add", blue},
    {"how_to_reg", green},
    {"cloud_off", steel},
    {"notifications", orange},
    {"keyboard_double_arrow_up", teal},
    {"keyboard_double_arrow_down", orange},
    {"warehouse", earth},
    {"play_arrow", green},
    {"my_location", blue},
    {"fullscreen", blue},
    {"map", green},
    {"preview", teal},
    {"star", style::gold},
    {"search", steel},
    {"add_road", blue},
    {"train", blue},
    {"tram", blue},
    {"directions_walk", blue},
    {"forest", green},
    {"photo_camera", steel},
});
// Seven full rows of six take 720 by 840, the size that hudPictures gives the sheet, so another
// row needs a taller picture. The check can't notice two entries that have changed places.
static_assert(buttons.size() == 42);

// Only adds to the path, so several discs can share one fill, as the eyes in drawSmile do. The new
// sub-path keeps cairo from drawing a line to the circle from wherever the path last ended.
void disc(cairo_t* cr, Vec2 centre, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * pi);
}

void embossed(cairo_t* cr, std::string_view icon, Vec2 centre, double size, Hex ground) {
    // A darker copy goes underneath, lower by 4% of the size, which is 2.48 for an icon of 62.
    symbol(cr, icon, centre + Vec2(0, size * 0.04), size, darker(ground, 0.4));
    symbol(cr, icon, centre, size);
}

/// A coloured face in a pale bezel, filling a square of 120 about `centre`.
void bezelledFace(cairo_t* cr, Vec2 centre, Hex colour) {
    // Five faint discs with radii from 53 to 57 add up to a soft shadow. Where they all overlap it
    // is about 0.44 opaque (1 - 0.89^5), in the outermost ring only 0.11. The widest ends 59.5
    // below the centre, just inside the square's half of 60.
    for (double spread = 0; spread < 5; ++spread) {
        disc(cr, centre + Vec2(0, 2.5), 53 + spread);
        setColour(cr, 0x0a141c, 0.11);
        cairo_fill(cr);
    }
    disc(cr, centre, 54);
    setGradient(cr, centre.y - 54, white, centre.y + 54, 0xb9c7d3);
    cairo_fill(cr);
    disc(cr, centre, 48);
    setGradient(cr, centre.y - 48, lighter(colour, 0.18), centre.y + 48, darker(colour, 0.2));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip keeps the stroke and the gloss inside the face. Only the inner half of the stroke,
    // 1.5 wide, shows as a dark line along the edge.
    cairo_clip_preserve(cr);
    setColour(cr, darker(colour, 0.5), 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The lowest point of this large disc is 2 above the centre, so the gloss lies on the upper
    // half and ends in a curve.
    disc(cr, centre - Vec2(0, 92), 90);
    setColour(cr, white, 0.1);
    cairo_fill(cr);
    // Lifts the clip again; otherwise the next button on the sheet would be cut off by this one's
    // face.
    cairo_restore(cr);
}

void drawIconSheet(cairo_t* cr) {
    for (int index = 0; const auto& [icon, colour] : buttons) {
        // Entry 7, for example, goes to column 1 of row 1, with its centre at (180, 179). The 59
        // lifts the button by 1, so its shadow ends 1.5 above the cell's lower edge.
        const Vec2 centre(index % 6 * 120 + 60, index / 6 * 120 + 59);
        bezelledFace(cr, centre, colour);
        embossed(cr, icon, centre, 62, colour);
        ++index;
    }
}

// The currencies fill a square of 100.

void drawCoin(cairo_t* cr) {
    disc(cr, {50, 48}, 44);
    fillRaised(cr, 0xf0ae28, 5);
    disc(cr, {50, 48}, 33);
    // Dark above and light below, the reverse of a raised face, makes the inner disc look sunk
    // into the coin.
    setGradient(cr, 15, 0xd98f18, 81, 0xffd968);
    cairo_fill(cr);
    starPath(cr, {50, 46}, 25);
    fillRaised(cr, 0xffe9a0, 2.5);
}

void drawBanknotes(cairo_t* cr) {
    // Draws a note about the origin of its own turned coordinates. The restore at the end keeps
    // one note's shift and turn from adding to the next.
    const auto note = [cr](Vec2 centre, double angle, Hex colour) {
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, angle);
        roundedRectangle(cr, -43, -26, 86, 52, 7);
        fillRaised(cr, colour, 3.5);
        roundedRectangle(cr, -36, -19, 72, 38, 4);
        setColour(cr, lighter(colour, 0.55));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        disc(cr, {}, 21);
        setColour(cr, lighter(colour, 0.8));
        cairo_fill(cr);
        symbol(cr, "attach_money", {}, 42, darker(colour, 0.3));
        cairo_restore(cr);
    };
    // The darker note goes down first, turned about 16 degrees anticlockwise, and the brighter
    // one, turned about 3, partly covers it.
    note({50, 42}, -0.28, darker(moneyGreen, 0.2));
    note({50, 56}, -0.06, moneyGreen);
}

void drawDiamond(cairo_t* cr) {
    const Vec2 tip(50, 92), left(4, 38), right(96, 38), topLeft(24, 12), topRight(76, 12), top(50, 12);
    const Vec2 innerLeft(32, 38), innerRight(68, 38);
    polygon(cr, {left, topLeft, topRight, right, tip});
    fillRaised(cr, 0x3aa6e6, 4);
    // Eight triangles tile the outline, five above y = 38 and three from there down to the tip.
    // They share the named points, so moving a point keeps neighbours joined.
    const std::pair<std::vector<Vec2>, Hex> facets[] = {
        {{left, topLeft, innerLeft}, 0x8fdcff},    {{topLeft, top, innerLeft}, 0xd8f5ff},
        {{top, innerLeft, innerRight}, 0xa5e4ff},  {{top, topRight, innerRight}, 0xc4eeff},
        {{topRight, right, innerRight}, 0x62c2f4}, {{left, innerLeft, tip}, 0x46b0ec},
        {{innerLeft, innerRight, tip}, 0x7ad2fb},  {{innerRight, right, tip}, 0x2a88d0}};
    for (const auto& [corners, colour] : facets) {
        polygon(cr, corners);
        setColour(cr, colour);
        cairo_fill(cr);
    }
}

void drawSmile(cairo_t* cr) {
    disc(cr, {50, 48}, 44);
    fillRaised(cr, 0xffcb3d, 4);
    setColour(cr, 0x5a3c10);
    disc(cr, {35, 38}, 6.5);
    disc(cr, {65, 38}, 6.5);
    cairo_fill(cr);
    // The arc passes through pi / 2, which is the bottom because y points down, so the mouth
    // smiles. It still uses the brown set for the eyes.
    cairo_arc(cr, 50, 50, 24, 0.14 * pi, 0.86 * pi);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

/// One of the drawings above, at another size.
void place(cairo_t* cr, void (*drawing)(cairo_t*), Vec2 centre, double size) {
    cairo_save(cr);
    // Brings the drawing's point (50, 50) onto the centre. The diamond at (46, 44) with size 50
    // starts at (21, 19) and is drawn at half scale.
    cairo_translate(cr, centre.x - size / 2, centre.y - size / 2);
    cairo_scale(cr, size / 100, size / 100);
    drawing(cr);
    cairo_restore(cr);
}

/// A piece of the top bar, 88 high, with dividers between its figures.
void plate(cairo_t* cr, double width, std::initializer_list<double> dividers) {
    roundedRectangle(cr, 3, 7, width - 6, 78, 39);
    setColour(cr, 0x0a141c, 0.3);
    cairo_fill(cr);
    // The radius is half the height of 76, which makes the ends fully round.
    roundedRectangle(cr, 4, 6, width - 8, 76, 38);
    setGradient(cr, 6, lighter(style::slate, 0.06), 82, darker(style::slate, 0.4));
    cairo_fill_preserve(cr);
    setColour(cr, 0xe6edf2, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (const double x : dividers)
        cairo_rectangle(cr, x, 22, 2, 44);
    // The dividers were gathered into one path. An empty list leaves that path empty, and the fill
    // then paints nothing.
    setColour(cr, white, 0.14);
    cairo_fill(cr);
}

void drawFiguresPlate(cairo_t* cr) {
    plate(cr, 680, {230, 484});
    // Three grooves at y = 22, 38 and 54, with gaps of 2. They end at x = 217, short of the
    // divider at 230.
    for (int bar = 0; bar < 3; ++bar)
        roundedRectangle(cr, 35, 22 + 16 * bar, 182, 14, 3);
    setColour(cr, 0x0a141c, 0.55);
    cairo_fill(cr);
    iconPath(cr, "group", {266, 43}, 50);
    fillRaised(cr, 0x9fd4ff, 2);
    place(cr, drawSmile, {522, 44}, 48);
}

void drawPursePlate(cairo_t* cr) {
    plate(cr, 816, {214, 434});
    // Each icon stands at the left of its section, so a divider that moves should take the icon
    // after it along.
    place(cr, drawDiamond, {46, 44}, 50);
    place(cr, drawCoin, {252, 44}, 50);
    place(cr, drawBanknotes, {474, 43}, 54);
}

/// Rays that fade outwards, filling a square of 256.
void drawRays(cairo_t* cr, int count, Hex colour) {
    for (int ray = 0; ray < count; ++ray) {
        cairo_move_to(cr, 128, 128);
        // A ray takes the first half of its share of the circle and leaves the second half open.
        // With 12 rays that is 15 degrees of light, then a gap of 15.
        cairo_arc(cr, 128, 128, 128, 2 * pi * ray / count, 2 * pi * (ray + 0.5) / count);
        cairo_close_path(cr);
    }
    const Rgb light = channels(colour);
    cairo_pattern_t* glow = cairo_pattern_create_radial(128, 128, 0, 128, 128, 127);
    for (const auto& [reach, alpha] : {std::pair{0.0, 1.0}, {0.6, 0.7}, {1.0, 0.0}})
        cairo_pattern_add_color_stop_rgba(glow, reach, light.r, light.g, light.b, alpha);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The same gradient over the whole frame at a quarter of its strength puts a faint glow
    // between the rays. The transparent last stop carries on beyond radius 127, so the corners
    // stay clear.
    cairo_paint_with_alpha(cr, 0.25);
    // The context holds its own reference to the pattern, so this gives back only the one from its
    // creation.
    cairo_pattern_destroy(glow);
}

void addSideIcon(Atlas& atlas, std::string frame, Hex colour, std::function<void(cairo_t*)> emblem) {
    // The lambda owns the emblem and the colour and so doesn't refer to this function's arguments.
    // The emblem is painted last, so it may leave the coordinates shifted, as the daily bonus
    // does.
    atlas.draw(
        std::move(frame), 140, 140,
        [colour, emblem = std::move(emblem)](cairo_t* cr) {
            bezelledFace(cr, Vec2(70), colour);
            emblem(cr);
        },
        1);
}

// Segments take these in turn, so the count must not leave one over: with seven, the last would
// have the colour of the first beside it.
constexpr std::array<Hex, 6> wheelColours{blue, 0xe2902c, teal, red, purple, green};

/// Segments about the origin, with a border between two at the top.
void wheelFace(cairo_t* cr, int count, double radius) {
    for (int segment = 0; segment < count; ++segment) {
        cairo_move_to(cr, 0, 0);
        // The quarter turn back moves the start from the right to the top. Segment 0 of 12 then
        // runs clockwise from there through 30 degrees.
        cairo_arc(cr, 0, 0, radius, 2 * pi * segment / count - pi / 2,
                  2 * pi * (segment + 1) / count - pi / 2);
        cairo_close_path(cr);
        setColour(cr, wheelColours[segment % wheelColours.size()]);
        cairo_fill_preserve(cr);
        setColour(cr, 0xfff3d0);
        cairo_set_line_width(cr, 1 + radius / 130);
        cairo_stroke(cr);
    }
}

void drawWheel(cairo_t* cr) {
    cairo_translate(cr, 300, 300);
    disc(cr, {}, 298);
    setColour(cr, 0x8a5a12);
    cairo_fill(cr);
    wheelFace(cr, 12, 272);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 272);
    // Inside the first stop the shade stays at 0.45, which darkens the middle around the coin. It
    // clears to nothing at 0.9 and returns towards the rim.
    for (const auto& [reach, alpha] : {std::pair{0.2, 0.45}, {0.6, 0.05}, {0.9, 0.0}, {1.0, 0.35}})
        cairo_pattern_add_color_stop_rgba(shade, reach, 0, 0, 0.05, alpha);
    disc(cr, {}, 272);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Both strokes follow the same circle, the narrower and lighter one on top. The wide one spans
    // 269 to 295, so it covers the edge of the face at 272 and leaves a thin brown ring outside.
    for (const auto& [width, colour] : {std::pair{26.0, 0xe6a52c}, {12.0, 0xf7c850}}) {
        disc(cr, {}, 282);
        setColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    for (int bulb = 0; bulb < 24; ++bulb) {
        // A bulb every 15 degrees puts one at the end of each of the twelve borders and one
        // between.
        disc(cr, Vec2(std::sin(bulb * pi / 12), std::cos(bulb * pi / 12)) * 282.0, 7);
        fillRaised(cr, 0xfffbe8, 1.5);
    }
    // The coin's centre is at y = 48 of its 100, which at size 150 lies 3 too high. The 3 here
    // brings it back onto the hub.
    place(cr, drawCoin, {0, 3}, 150);
}

void drawTicker(cairo_t* cr) {
    // The arc goes over the top from lower left to lower right. The line to (50, 116) and the
    // closing line then make a pointer that narrows downwards.
    cairo_arc(cr, 50, 40, 32, 0.85 * pi, 2.15 * pi);
    cairo_line_to(cr, 50, 116);
    cairo_close_path(cr);
    fillRaised(cr, red, 5);
    disc(cr, {50, 39}, 13);
    fillRaised(cr, 0xfff3d0, 2);
}

void addSideIcons(Atlas& atlas) {
    addSideIcon(atlas, "freegold", purple, [](cairo_t* cr) { place(cr, drawCoin, Vec2(70), 74); });
    addSideIcon(atlas, "freebuilding", red, [](cairo_t* cr) { embossed(cr, "redeem", {70, 68}, 62, red); });
    addSideIcon(atlas, "securecity", teal,
                [](cairo_t* cr) { embossed(cr, "verified_user", Vec2(70), 62, teal); });
    addSideIcon(atlas, "dailybonus", style::gold, [](cairo_t* cr) {
        // wheelFace draws about the origin, so that must first move to the middle of the frame. A
        // radius of 47 stays within the coloured face of 48.
        cairo_translate(cr, 70, 70);
        wheelFace(cr, 6, 47);
        place(cr, drawCoin, {}, 32);
    });
}

} // namespace

void addHudFrames(Atlas& atlas) {
    atlas.draw("money", 100, 100, drawBanknotes);
    atlas.draw("gold", 100, 100, drawCoin);
    atlas.draw("diamond", 100, 100, drawDiamond);
    atlas.draw("diamonds", 100, 100, drawDiamond);
    atlas.draw("happiness", 100, 100, drawSmile);
    atlas.draw("getgold", 100, 100, [](cairo_t* cr) {
        place(cr, drawBanknotes, {42, 40}, 80);
        place(cr, drawCoin, {68, 66}, 58);
    });
    atlas.draw("topbarleft", 680, 88, drawFiguresPlate, 1);
    atlas.draw("topbarright", 816, 88, drawPursePlate, 1);
    atlas.draw("roundall", 44, 44, [](cairo_t* cr) {
        disc(cr, {22, 21}, 20);
        fillRaised(cr, 0xf4f7fa, 2.5);
    });
    addDisc(atlas, "roundallredwarning", "priority_high", red, 44);
    addDisc(atlas, "save", "save", steel, 60);
    addDisc(atlas, "saveinternet", "cloud_upload", blue, 60);
    atlas.draw(
        "closetop", 100, 50,
        [](cairo_t* cr) {
            disc(cr, {50, 25}, 18);
            fillRaised(cr, red, 1.5);
            embossed(cr, "close", {50, 25}, 26, red);
        },
        3);
    atlas.draw("sunburst", 256, 256, [](cairo_t* cr) { drawRays(cr, 12, 0xfff2c0); });
    atlas.draw("sunburstiap", 256, 256, [](cairo_t* cr) { drawRays(cr, 16, 0xffdf70); });
    atlas.draw("dailybonusticker", 100, 124, drawTicker, 1);
    addSideIcons(atlas);
}

Files hudPictures() {
    return {pngFile("images/icons.png", drawn(720, 840, 1, drawIconSheet)),
            pngFile("images/dailybonus.png", drawn(600, 600, 1.5, drawWheel))};
}

} // namespace art
