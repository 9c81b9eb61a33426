#pragma once

#include "engine/core/geometry.hpp"
#include "engine/graphics/pixels.hpp"

#include <map>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// One font file: HarfBuzz shapes with it and FreeType draws it. Lengths are in ems.
class Typeface {
public:
    using FreeType = std::shared_ptr<FT_LibraryRec_>;

    struct Shaped {
        std::uint32_t glyph;
        /// Which character of the text it stands for.
        std::size_t character;
        double advance;
        Point offset;
    };

    struct Coverage {
        /// From the start of the baseline, in pixels.
        PixelRect area;
        std::vector<std::uint8_t> levels;
    };

    static FreeType startFreeType();
    /// Null when the file is no font.
    static std::unique_ptr<Typeface> open(const FreeType& freeType, const std::string& path);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool has(char32_t character) const;
    double ascent() const;
    double lineHeight() const;

    std::vector<Shaped> shape(std::u32string_view text) const;
    /// At an em of that many pixels, moved right by some quarters of a pixel.
    std::shared_ptr<const Coverage> render(std::uint32_t glyph, Size em, int quarters);

private:
    Typeface(FreeType freeType, FT_FaceRec_* face, hb_font_t* font)
        : freeType(std::move(freeType)), face(face), font(font) {}

    FreeType freeType;
    FT_FaceRec_* face;
    hb_font_t* font;
    std::map<std::tuple<long, long, std::uint32_t, int>, std::shared_ptr<const Coverage>> rendered;
};

} // namespace engine
