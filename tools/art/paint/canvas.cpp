/*
 * Wraps Cairo for pictures that are painted rather than traced. `drawn` owns the surface, runs the
 * caller's drawing in points and turns the result into an `Image`. The other functions work on the
 * context they are given: some set its source, some only add to its path, which the caller then
 * fills or strokes, and `drawSvg` paints at once.
 */
#include "art/paint/canvas.hpp"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace art {

Image drawn(double width, double height, double scale, const std::function<void(cairo_t*)>& draw) {
    const int columns = int(std::lround(width * scale));
    const int rows = int(std::lround(height * scale));
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), scale, scale);
    draw(cr.get());
    // A Cairo context keeps its first error and ignores later calls, so one check after the
    // drawing covers all of it.
    if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    return Image::painted(columns, rows, [&](glm::ivec2 p) {
        // Cairo stores each pixel as a 32-bit number in the machine's byte order, with alpha on
        // top and the colours already multiplied by it. Half-clear white is 0x80808080: alpha 128
        // / 255 and a colour of 0x808080. Rows are `stride` bytes apart, which may be more than
        // the pixels fill.
        std::uint32_t argb = 0;
        std::memcpy(&argb, data + p.y * stride + p.x * sizeof argb, sizeof argb);
        return Pixel(channels(Hex(argb & 0xffffff)), float(argb >> 24) / 255);
    });
}

void setColour(cairo_t* cr, Hex colour, double alpha) {
    const Rgb c = channels(colour);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void setGradient(cairo_t* cr, double fromY, Hex top, double toY, Hex bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, fromY, 0, toY);
    for (const auto& [offset, c] : {std::pair(0.0, channels(top)), std::pair(1.0, channels(bottom))})
        cairo_pattern_add_color_stop_rgb(gradient, offset, c.r, c.g, c.b);
    cairo_set_source(cr, gradient);
    // The context holds its own reference by now, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // Without a new sub-path, the first arc would be joined to the current point by a line. The
    // arcs run clockwise from the top right, and Cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 1.5 * pi);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Vec2>& corners) {
    cairo_new_sub_path(cr);
    for (const Vec2 corner : corners)
        cairo_line_to(cr, corner.x, corner.y);
    cairo_close_path(cr);
}

void textPath(cairo_t* cr, const std::string& text, Vec2 centre, double size) {
    cairo_select_font_face(cr, "Roboto Black", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    // The bearings lead from the pen to the ink, so the ink is centred and not the advance. With a
    // bearing of 1, a width of 10 and a centre at 50, the pen starts at 44 and the ink runs from
    // 45 to 55.
    cairo_move_to(cr, centre.x - ink.x_bearing - ink.width / 2, centre.y - ink.y_bearing - ink.height / 2);
    cairo_text_path(cr, text.c_str());
}

void drawSvg(cairo_t* cr, const std::string& path, double x, double y, double width, double height) {
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(path.c_str(), nullptr),
                                                           g_object_unref);
    if (!svg)
        throw std::runtime_error("cannot read " + path);
    RsvgRectangle natural{0, 0, width, height};
    rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &natural.width, &natural.height);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Each direction has its own factor: a 24 by 24 drawing on 48 by 12 is scaled by 2 and by 0.5.
    cairo_scale(cr, width / natural.width, height / natural.height);
    const bool rendered = rsvg_handle_render_document(svg.get(), cr, &natural, nullptr) != 0;
    // Restoring comes before the check, so that the caller's context is balanced even when this
    // throws.
    cairo_restore(cr);
    if (!rendered)
        throw std::runtime_error("cannot draw " + path);
}

} // namespace art
