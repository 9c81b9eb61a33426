/*
 * Draws an emblem of three buildings, two trees and a pond on a block of ground, and puts it into
 * a logo with lettering and into icons of several sizes. drawBlock and drawTree turn plot units
 * into picture coordinates with project. There is no depth test, so drawEmblem has to paint from
 * back to front.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

#include <fmt/format.h>

namespace art {
namespace {

/// The emblem stands on a plot of 4 by 4 units whose middle is the origin; z is up.
Vec2 project(double x, double y, double z) {
    // A step in x goes 50 right and 25 down, a step in y 50 left and 25 down. The plot's nearest
    // corner, (2, 2, 0), lands at (0, 100).
    return {(x - y) * 50, (x + y) * 25 - z * 56};
}

void face(cairo_t* cr, const std::vector<Vec2>& corners, Hex colour) {
    polygon(cr, corners);
    setColour(cr, colour);
    // The thin stroke in the same colour closes the fine gaps that smoothed edges would leave
    // between neighbouring faces.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// x and y give the corner farthest from the viewer. The ground is at height 0, and `base` may lie
// below it.
struct Block {
    double x, y, width, depth, base, top;
    Hex wall, roof;
    int floors = 0;
};

void drawBlock(cairo_t* cr, const Block& b) {
    const double right = b.x + b.width;
    const double front = b.y + b.depth;
    const auto onLeft = [&](double along, double z) { return project(b.x + along * b.width, front, z); };
    const auto onRight = [&](double along, double z) { return project(right, b.y + along * b.depth, z); };
    const auto panel = [&](auto on, double from, double to, double low, double high, Hex colour) {
        face(cr, {on(from, low), on(to, low), on(to, high), on(from, high)}, colour);
    };
    panel(onLeft, 0, 1, b.base, b.top, b.wall);
    panel(onRight, 0, 1, b.base, b.top, darker(b.wall, 0.28));
    face(cr,
         {project(b.x, b.y, b.top), project(right, b.y, b.top), project(right, front, b.top),
          project(b.x, front, b.top)},
         b.roof);
    // Without floors the loop doesn't run, so nothing is divided by zero. The tower, 2.4 high with
    // 6 floors, gets storeys of 0.38 and its lowest sill at 0.133.
    for (int floor = 0; floor < b.floors; ++floor) {
        const double storey = (b.top - b.base - 0.12) / b.floors;
        const double sill = b.base + (floor + 0.35) * storey;
        for (const double from : {0.16, 0.56}) {
            panel(onLeft, from, from + 0.28, sill, sill + storey * 0.48, 0xfff1bd);
            panel(onRight, from, from + 0.28, sill, sill + storey * 0.48, 0xe8bf62);
        }
    }
}

void drawTree(cairo_t* cr, double x, double y) {
    const Vec2 foot = project(x, y, 0);
    cairo_rectangle(cr, foot.x - 3, foot.y - 16, 6, 16);
    setColour(cr, 0x6e4a2c);
    cairo_fill(cr);
    cairo_arc(cr, foot.x, foot.y - 30, 18, 0, 2 * pi);
    setGradient(cr, foot.y - 48, 0x4fb35a, foot.y - 12, 0x24793c);
    cairo_fill(cr);
}

/// About 400 wide and 330 high, centred on `centre`.
void drawEmblem(cairo_t* cr, Vec2 centre, double scale) {
    cairo_save(cr);
    // Unscaled, the emblem reaches from about 214 above the plot's middle to 124 below it. Moving
    // it down by 42 puts its own middle near `centre`.
    cairo_translate(cr, centre.x, centre.y + 42 * scale);
    cairo_scale(cr, scale, scale);
    drawBlock(cr, {-2, -2, 4, 4, -0.42, 0, 0xa9764a, 0x86c957});
    cairo_save(cr);
    // The point (1, 1) of the plot has x = 0 in the picture, so only y is needed. Halving the
    // height then lays the circle flat on the ground.
    cairo_translate(cr, 0, project(1.0, 1.0, 0).y);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, 54, 0, 2 * pi);
    setGradient(cr, -54, 0x2f8fd0, 54, 0x74d0f2);
    cairo_fill(cr);
    cairo_restore(cr);
    drawBlock(cr, {-1.6, -1.6, 1.2, 1.2, 0, 2.4, 0x5b9bd8, 0xd5e6f5, 6});
    drawBlock(cr, {0.0, -1.6, 1.1, 1.0, 0, 1.3, 0xe0785a, 0xf5d9c9, 3});
    drawBlock(cr, {-1.6, 0.0, 1.0, 1.1, 0, 0.95, 0x3fb3a8, 0xd2f0ea, 2});
    drawTree(cr, 1.6, -0.3);
    drawTree(cr, -0.3, 1.6);
    cairo_restore(cr);
}

} // namespace

Files logoPictures() {
    const Image logo = drawn(800, 560, 1, [](cairo_t* cr) {
        drawEmblem(cr, {400, 195}, 1.12);
        wordPath(cr, "Plotmere", {400, 470}, 150);
        setGradient(cr, 415, style::white, 525, 0xbcd4e6);
        cairo_fill(cr);
    });
    const auto icon = [](int size) {
        // Each size uses the same 256 units and is scaled as a whole, by 0.0625 for 16.
        return drawn(256, 256, size / 256.0, [](cairo_t* cr) {
            roundedRectangle(cr, 6, 6, 244, 244, 54);
            style::fillRaised(cr, 0x27507a, 4);
            drawEmblem(cr, {128, 128}, 0.54);
        });
    };
    Files files{pngFile("images/logo.png", logo), pngFile("images/icon.png", icon(256))};
    // The desktop's icon theme, which the game itself never reads.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        files.push_back(pngFile(fmt::format("desktop/hicolor/{0}x{0}/apps/plotmere.png", size), icon(size)));
    return files;
}

} // namespace art
