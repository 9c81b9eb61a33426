/*
 * Adds tiles, emblems and flat symbols to an Atlas, and separately paints one picture that becomes
 * a file of its own. That picture is built up from gold bars and a raised play button, so the
 * order of the calls decides what covers what. Its coordinates are absolute and tied to the size
 * given in exchangePictures.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

namespace art {
namespace {

/// A gold bar seen from above one corner, with the middle of its foot at `foot`.
void drawIngot(cairo_t* cr, Vec2 foot) {
    const auto face = [&](std::vector<Vec2> corners, Hex top, Hex bottom) {
        for (Vec2& corner : corners)
            corner += foot;
        polygon(cr, corners);
        // The gradient runs from the first corner's height to the last one's, so the order of the
        // corners matters: the front face shades from -72 down to 0.
        setGradient(cr, corners.front().y, top, corners.back().y, bottom);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, 0x9a6410);
        cairo_stroke(cr);
    };
    face({{-62, -72}, {62, -72}, {84, 0}, {-84, 0}}, 0xffd24d, 0xe39a1c);
    face({{-26, -118}, {92, -118}, {62, -72}, {-62, -72}}, 0xfff3b0, 0xffe070);
    face({{92, -118}, {112, -54}, {84, 0}, {62, -72}}, 0xdc9a20, 0xb87412);
}

void drawFreeGold(cairo_t* cr) {
    // The upper bar comes last because its foot, at 290, rests on the tops of the lower two, which
    // span 262 to 308.
    for (const Vec2 foot : {Vec2(125, 380), Vec2(305, 380), Vec2(222, 290)})
        drawIngot(cr, foot);
    // The disc ends at 162 and its shadow at 168, just clear of the upper bar's top at 172.
    cairo_arc(cr, 228, 92, 70, 0, 2 * pi);
    style::fillRaised(cr, style::green, 6);
    style::symbol(cr, "play_arrow", {228, 92}, 112);
}

} // namespace

void addSettingsFrames(Atlas& atlas) {
    style::addTile(atlas, "buttonsecure", "verified_user", style::green, 60);
    style::addTile(atlas, "settings", "tune", style::blue, 60);
    style::addTile(atlas, "display", "desktop_windows", style::purple, 60);
    style::addTile(atlas, "language", "translate", style::teal, 60);
    style::addTile(atlas, "reset", "restart_alt", style::red, 60);
    style::addTile(atlas, "document", "description", style::blue, 50);
    style::addTile(atlas, "calculator", "dialpad", style::blue, 130);
    style::addEmblem(atlas, "padlock", "lock", style::gold, 84);
    style::addEmblem(atlas, "buildinginfo6", "restaurant", style::orange, 64);
    style::addSymbol(atlas, "next", "arrow_forward", 36);
    style::addSymbol(atlas, "previous", "arrow_back", 36);
    style::addSymbol(atlas, "uparrow", "arrow_upward", 36);
}

Files exchangePictures() {
    return {pngFile("images/freegold.png", drawn(456, 400, 1, drawFreeGold))};
}

} // namespace art
