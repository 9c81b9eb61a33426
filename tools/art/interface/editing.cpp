#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

// The switches, panels and symbols of the edit tools.
namespace art {
namespace {

using namespace style;

// Ticked above, empty below; legible on light bars and on dark pages alike.
void drawSwitch(cairo_t* cr) {
    roundedRectangle(cr, 14, 9, 52, 52, 13);
    fillRaised(cr, green, 2);
    symbol(cr, "check", {40, 35}, 46);

    roundedRectangle(cr, 16, 81, 48, 48, 11);
    setColour(cr, 0x222c33, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, 0xdfe7ec);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

/// A light card with a pointer, whose corners run clockwise.
void drawBubble(cairo_t* cr, Vec2 corner, Vec2 size, double radius, const std::vector<Vec2>& pointer) {
    const auto outline = [&] {
        roundedRectangle(cr, corner.x, corner.y, size.x, size.y, radius);
        polygon(cr, pointer);
    };
    outline();
    setColour(cr, style::slate, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    outline();
    setGradient(cr, corner.y, 0xfbfcfe, corner.y + size.y, 0xd9e2e9);
    cairo_fill(cr);
}

} // namespace

void addEditingFrames(Atlas& atlas) {
    addSymbol(atlas, "info", "info", 64);
    addEmblem(atlas, "nosign", "block", red, 40);
    addSymbol(atlas, "eyetool", "visibility", 64);
}

Files editingPictures() {
    const Image help = drawn(640, 380, 2, [](cairo_t* cr) {
        drawBubble(cr, {40, 4}, {596, 372}, 20, {{44, 240}, {4, 232}, {44, 190}});
    });
    const Image name = drawn(220, 84, 2, [](cairo_t* cr) {
        drawBubble(cr, {3, 13}, {214, 68}, 10, {{98, 15}, {110, 3}, {122, 15}});
    });
    // The build menu's strip keeps its end cells clear of this fade (`Strip::fadedEdge`).
    const Image fadedEnds = Image::painted(800, 60, [](glm::vec2 at) {
        return pixel(Rgb(glm::smoothstep(0.0F, 28.0F, std::min(at.x, 800 - at.x) - 1)));
    });
    return {pngFile("images/settings.png", drawn(80, 140, 1, drawSwitch)),
            pngFile("images/helppopup.png", help), pngFile("images/buildingpopup.png", name),
            pngFile("images/assets/addtransportmask.png", fadedEnds)};
}

} // namespace art
