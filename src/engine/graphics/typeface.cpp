/*
 * Opens one font file twice: as a FreeType face for metrics and drawing, and as a HarfBuzz font
 * for looking up and shaping characters. `shape` turns text into glyph numbers with places in ems,
 * and `render` draws such a number at a size in pixels. Both sides open face 0 of the file, so the
 * glyph numbers agree.
 */
#include "engine/graphics/typeface.hpp"

#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H

namespace engine {

Typeface::FreeType Typeface::startFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Each Typeface keeps a share of the library, so it is closed only after the last face is
    // gone.
    return {library, FT_Done_FreeType};
}

std::unique_ptr<Typeface> Typeface::open(const FreeType& freeType, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(freeType.get(), path.c_str(), 0, &face) != 0)
        return nullptr;
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    hb_font_t* font = hb_font_create(tables);
    // The font holds its own reference to the tables, and they to the file, so the local
    // references can go.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return std::unique_ptr<Typeface>(new Typeface(freeType, face, font));
}

Typeface::~Typeface() {
    // The destructor's body runs before the `freeType` member is released, so the library is still
    // open when the face is closed.
    hb_font_destroy(font);
    FT_Done_Face(face);
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, character, &glyph);
}

double Typeface::ascent() const {
    return static_cast<double>(face->ascender) / face->units_per_EM;
}

double Typeface::lineHeight() const {
    // The descender is negative below the baseline: 800 and -200 in an em of 1000 units give 1.0.
    return static_cast<double>(face->ascender - face->descender) / face->units_per_EM;
}

std::vector<Typeface::Shaped> Typeface::shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    // Set before guessing, which fills in only what is unset: the script is guessed but the
    // direction stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The font is given no scale, so HarfBuzz answers in font units.
    const double unit = 1.0 / face->units_per_EM;
    std::vector<Shaped> shaped(count);
    for (unsigned i = 0; i < count; ++i)
        shaped[i] = {glyphs[i].codepoint,
                     glyphs[i].cluster,
                     places[i].x_advance * unit,
                     {places[i].x_offset * unit, -places[i].y_offset * unit}};
    return shaped;
}

std::shared_ptr<const Typeface::Coverage> Typeface::render(std::uint32_t glyph, Size em, int quarters) {
    // FreeType counts in 64ths of a pixel.
    const long width = std::max(std::lround(em.width * 64), 64L);
    const long height = std::max(std::lround(em.height * 64), 64L);
    // Zooming texts pass through many sizes that never come back.
    if (rendered.size() > 4096)
        rendered.clear();
    // Taken only after the possible clearing, which would leave this reference dangling. Callers
    // keep their own shares of cleared pictures.
    auto& known = rendered[{width, height, glyph, quarters}];
    if (known)
        return known;

    Coverage coverage;
    // A quarter of a pixel is 16 of the 64ths, so 3 quarters shift by 48. The face remembers its
    // transform, so it is set even for no shift.
    FT_Vector shift{quarters * 16L, 0};
    FT_Set_Transform(face, nullptr, &shift);
    // At 72 dots to the inch a point is a pixel, so the em sizes pass through unchanged.
    if (FT_Set_Char_Size(face, width, height, 72, 72) == 0 &&
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        coverage.area = {face->glyph->bitmap_left, -face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                         static_cast<int>(bitmap.rows)};
        for (int row = 0; row < coverage.area.height; ++row) {
            // Rows lie `pitch` bytes apart, which may be more than the width; `levels` is packed
            // without gaps.
            const unsigned char* start = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
            coverage.levels.insert(coverage.levels.end(), start, start + bitmap.width);
        }
    }
    // A glyph that fails to draw is kept as an empty picture and not tried again.
    return known = std::make_shared<const Coverage>(std::move(coverage));
}

} // namespace engine
