/*
 * Turns text into Cairo paths with HarfBuzz. `addText` loads the font file, shapes the text into
 * glyphs, and has the pen from `makePen` replay each outline on the context. `iconPath` and
 * `wordPath` differ in their font, in the height they centre on, and in that `iconPath` checks the
 * number of glyphs.
 */
#include "art/paint/type.hpp"

#include <hb.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace art {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// HarfBuzz passes the context through to the pen's callbacks as an untyped pointer; it is the last
// argument of `hb_font_get_glyph_shape`.
cairo_t* target(void* data) {
    return static_cast<cairo_t*>(data);
}

Owned<hb_draw_funcs_t> makePen() {
    Owned<hb_draw_funcs_t> pen(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(
        pen.get(), [](auto*, void* cr, auto*, float x, float y, void*) { cairo_move_to(target(cr), x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        pen.get(), [](auto*, void* cr, auto*, float x, float y, void*) { cairo_line_to(target(cr), x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        pen.get(),
        [](auto*, void* cr, auto*, float x1, float y1, float x2, float y2, float x, float y, void*) {
            cairo_curve_to(target(cr), x1, y1, x2, y2, x, y);
        },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        pen.get(), [](auto*, void* cr, auto*, void*) { cairo_close_path(target(cr)); }, nullptr, nullptr);
    return pen;
}

/// `middle` is how far above the baseline, in ems, the centre lies. Gives the number of glyphs.
unsigned addText(cairo_t* cr, const char* file, std::string_view text, Vec2 centre, double size,
                 double middle) {
    const Owned<hb_blob_t> bytes(hb_blob_create_from_file(file), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
    const Owned<hb_font_t> font(hb_font_create(face.get()), hb_font_destroy);
    const Owned<hb_buffer_t> line(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(line.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Script and direction are guessed from the text, so this must follow the adding of the text
    // and precede the shaping.
    hb_buffer_guess_segment_properties(line.get());
    hb_shape(font.get(), line.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(line.get(), &count);
    const std::span places(hb_buffer_get_glyph_positions(line.get(), nullptr), count);
    double width = 0;
    for (const hb_glyph_position_t& place : places)
        width += place.x_advance;

    // Advances and outlines are in font units. With 1000 units to the em and a size of 20, an
    // advance of 600 comes to 12.
    const double unit = size / hb_face_get_upem(face.get());
    const auto pen = makePen();
    cairo_save(cr);
    // Moves to the left end of the baseline. Cairo's y grows downwards, so at size 100 a `middle`
    // of 0.355 puts the baseline 35.5 below the centre. The negative scale then turns the upward y
    // of the font round.
    cairo_translate(cr, centre.x - width * unit / 2, centre.y + middle * size);
    cairo_scale(cr, unit, -unit);
    for (unsigned i = 0; i < count; ++i) {
        hb_font_get_glyph_shape(font.get(), glyphs[i].codepoint, pen.get(), cr);
        cairo_translate(cr, places[i].x_advance, 0);
    }
    // The path stays where it was drawn, as Cairo stores its points already transformed.
    cairo_restore(cr);
    return count;
}

} // namespace

void iconPath(cairo_t* cr, std::string_view name, Vec2 centre, double size) {
    // The font joins the letters of a name into its symbol.
    if (addText(cr, ICON_FONT, name, centre, size, 0.5) != 1)
        throw std::runtime_error("there is no icon called " + std::string(name));
}

void wordPath(cairo_t* cr, std::string_view text, Vec2 centre, double size) {
    addText(cr, WORD_FONT, text, centre, size, 0.355);
}

} // namespace art
