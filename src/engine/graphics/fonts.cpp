/*
 * Turns UTF-8 text into placed glyphs, and those into pixels. A paragraph is decoded, split into
 * runs by the face that has its characters, shaped, and broken into lines; once the longest line
 * is known, the lines are shifted to their alignment. Layouts refer to faces by their index in the
 * library, so rasterise must be called on the same Fonts that made the layout. Both stages take
 * letter sizes from emIn, which keeps the drawn letters in step with their spacing.
 */
#include "engine/graphics/fonts.hpp"

#include "engine/core/text.hpp"
#include "engine/graphics/line_breaks.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/graphics/typeface.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Tried in this order; the first that has the character wins.
constexpr std::string_view fallbackFonts[] = {Fonts::systemBold, "fonts/fallback.ttc"};

/// A glyph of a paragraph that is not yet broken into lines.
struct RunGlyph {
    std::uint16_t face;
    Typeface::Shaped shaped;
};

} // namespace

struct Fonts::Library {
    struct Entry {
        std::string name;
        std::unique_ptr<Typeface> typeface;
        FontProportions proportions;
    };

    // Entries are added but not removed, so an index stays good. A font that fails to open still
    // gets an entry, with a null typeface, so it is neither opened nor reported again at the next
    // lookup.
    std::uint16_t find(std::string_view name) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].name == name)
                return static_cast<std::uint16_t>(i);
        faces.push_back({std::string(name), Typeface::open(freeType, files.path(Folder::resources, name))});
        if (!faces.back().typeface)
            textures.reportMissing(name);
        return static_cast<std::uint16_t>(faces.size() - 1);
    }

    bool has(std::uint16_t face, char32_t character) const {
        return faces[face].typeface && faces[face].typeface->has(character);
    }

    std::uint16_t faceFor(std::uint16_t font, char32_t character) {
        if (has(font, character))
            return font;
        for (const std::string_view name : fallbackFonts)
            if (const std::uint16_t face = find(name); has(face, character))
                return face;
        // With no face for the character, the asked-for font keeps it and shapes it as it can.
        textures.reportMissing(fmt::format("glyph U+{:04X}", static_cast<std::uint32_t>(character)));
        return font;
    }

    /// The width and height of a face's em in points.
    Size em(std::uint16_t face, double fontSize) const {
        const FontProportions& proportions = faces[face].proportions;
        return {fontSize * proportions.size * proportions.width, fontSize * proportions.size};
    }

    /// Advances and offsets come back in points.
    std::vector<RunGlyph> shape(std::u32string_view paragraph, std::uint16_t font, double fontSize) {
        std::vector<RunGlyph> glyphs;
        for (std::size_t start = 0, end = 0; start < paragraph.size(); start = end) {
            const std::uint16_t face = faceFor(font, paragraph[start]);
            // The first pass tests the character at `start` itself, so a run holds at least one
            // character and the outer loop moves on.
            while (end < paragraph.size() && faceFor(font, paragraph[end]) == face)
                ++end;
            // Happens when the font did not open and no fallback has the character. Skipping the
            // run means that no glyph ever refers to a null typeface, on which rasterise relies.
            if (!faces[face].typeface)
                continue;
            const Size size = emIn(font, face, fontSize);
            for (Typeface::Shaped glyph : faces[face].typeface->shape(paragraph.substr(start, end - start))) {
                // The shaper counts from the start of the run; layOut looks the character up in
                // the whole paragraph.
                glyph.character += start;
                glyph.advance *= size.width;
                glyph.offset = {glyph.offset.x * size.width, glyph.offset.y * size.height};
                glyphs.push_back({face, glyph});
            }
        }
        return glyphs;
    }

    /// Borrowed letters take the proportions of the font that they stand in for.
    Size emIn(std::uint16_t font, std::uint16_t face, double fontSize) const {
        // With a size of 20 and a width of 0.8 the font's em is 16 by 20, and a borrowed letter
        // gets 18 by 20.
        const Size size = em(font, fontSize);
        // Square letters bear less narrowing than Latin ones.
        return face == font ? size : Size{(size.width + size.height) / 2, size.height};
    }

    const Files& files;
    Textures& textures;
    // Declared before `faces` so that it is destroyed after the typefaces opened with it.
    Typeface::FreeType freeType = Typeface::startFreeType();
    std::vector<Entry> faces;
};

Fonts::Fonts(const Files& files, Textures& textures) : library(new Library{files, textures}) {}

Fonts::~Fonts() = default;

// Set these before laying text out: an existing layout keeps its positions, while rasterise reads
// the proportions afresh.
void Fonts::setProportions(std::string_view font, FontProportions proportions) {
    const std::uint16_t face = library->find(font);
    library->faces[face].proportions = proportions;
}

TextLayout Fonts::layOut(std::string_view text, std::string_view font, double size, double width, Align align,
                         Size room) {
    // Counts of letters and lines are taken from the room, so it must be a number within bounds.
    const auto bound = [](double extent, double largest) {
        // Clamping would let NaN through, hence the test ahead of it.
        return std::isnan(extent) ? 0 : std::clamp(extent, 0.0, largest);
    };
    room = {bound(room.width, largestTextRoom.width), bound(room.height, largestTextRoom.height)};
    TextLayout layout{.font = library->find(font.empty() ? systemBold : font), .fontSize = size};
    // Shaping may add fallback faces and move the entries, but the typeface itself stays put on
    // the heap, so this pointer holds.
    const Typeface* typeface = library->faces[layout.font].typeface.get();
    const Size em = library->em(layout.font, size);
    const double ascent = em.height * (typeface ? typeface->ascent() : 1);
    const double lineHeight = em.height * (typeface ? typeface->lineHeight() : 1.2);
    // No letter is narrower than this, but for marks that sit on another: a line holds no more letters.
    const double narrowest = std::fmax(0.1 * em.width, 0.01);
    // With an em 20 wide the narrowest letter is 2, so a width of 300 allows 151 letters.
    const double lettersPerLine = std::floor((width > 0 ? width : room.width) / narrowest) + 1;
    const auto hasRoomForLine = [&](std::size_t line) {
        // The first line is let in however small the room. With lines of 20 in a room of 50, a
        // second needs 40 and fits; a third needs 60 and does not.
        return line == 0 || lineHeight * static_cast<double>(line + 1) <= room.height;
    };

    struct Line {
        std::size_t endGlyph;
        double width;
    };
    std::vector<Line> lines;
    // The end is tested at the bottom, so empty text still makes one pass and a closing line break
    // yields a last, empty paragraph.
    for (std::size_t start = 0, end = 0;; start = end + 1) {
        if (!hasRoomForLine(lines.size())) {
            layout.isCut = true;
            break;
        }
        end = std::min(text.find('\n', start), text.size());
        const std::string_view bytes = text.substr(start, end - start);
        // Without a width a paragraph cannot wrap, so one line's worth of letters is enough. This
        // spares decoding and shaping text that would be cut anyway.
        const double linesLeft =
            width > 0
                ? std::max(1.0, std::floor(room.height / lineHeight) - static_cast<double>(lines.size()))
                : 1;
        const auto mostLetters = static_cast<std::size_t>(std::min(linesLeft * lettersPerLine, 1e9));
        // One letter more than can fit is asked for, to tell a text that just fits from one that
        // is too long.
        std::u32string paragraph = utf8::decode(bytes, mostLetters + 1);
        if (paragraph.size() > mostLetters) {
            paragraph.resize(mostLetters);
            layout.isCut = true;
        }
        // Tabs and other control characters become spaces one for one, which keeps the indices
        // intact.
        std::replace_if(
            paragraph.begin(), paragraph.end(), [](char32_t c) { return c < U' '; }, U' ');
        const std::vector<RunGlyph> glyphs = library->shape(paragraph, layout.font, size);
        std::vector<LineItem> items;
        items.reserve(glyphs.size());
        // One item for each glyph, in the same order, so a span of items is also a span of glyphs.
        for (const RunGlyph& glyph : glyphs)
            items.push_back({paragraph[glyph.shaped.character], glyph.shaped.advance});

        for (const LineSpan span :
             breakLines(items, width > 0 ? width : std::numeric_limits<double>::infinity())) {
            if (!hasRoomForLine(lines.size())) {
                layout.isCut = true;
                break;
            }
            layout.splitsWord = layout.splitsWord || span.splitsWord;
            // Lines are counted across paragraphs. With ascent 16 and line height 24, the third
            // baseline lies at 64.
            Point pen{0, ascent + lineHeight * static_cast<double>(lines.size())};
            for (std::size_t i = span.first; i < span.end; ++i) {
                if (pen.x + glyphs[i].shaped.advance > room.width) {
                    layout.isCut = true;
                    break;
                }
                layout.glyphs.push_back(
                    {glyphs[i].face, glyphs[i].shaped.glyph, pen + glyphs[i].shaped.offset});
                pen.x += glyphs[i].shaped.advance;
            }
            // The end is a running total over the whole layout, which lets the alignment loop
            // below walk the glyphs once.
            lines.push_back({layout.glyphs.size(), pen.x});
        }
        if (end == text.size())
            break;
    }

    const double longest =
        std::max_element(lines.begin(), lines.end(), [](Line a, Line b) { return a.width < b.width; })->width;
    layout.lineCount = static_cast<int>(lines.size());
    layout.box = {width > 0 ? width : longest, lineHeight * layout.lineCount};
    // The share of the spare width that goes to the left: a line of 120 centred in a box of 200
    // moves by 40.
    const double share = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    layout.inkLeft = (layout.box.width - longest) * share;
    layout.inkRight = layout.inkLeft + longest;
    std::size_t glyph = 0;
    for (const Line& line : lines)
        for (; glyph < line.endGlyph; ++glyph)
            layout.glyphs[glyph].origin.x += (layout.box.width - line.width) * share;
    return layout;
}

Fonts::Raster Fonts::rasterise(const TextLayout& layout, double xScale, double yScale) {
    struct Stamp {
        std::shared_ptr<const Typeface::Coverage> coverage;
        int x;
        int y;
    };
    std::vector<Stamp> stamps;
    std::optional<Bounds> ink;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Size em = library->emIn(layout.font, glyph.face, layout.fontSize);
        // Baselines lie on whole pixels, for crispness; letters on quarters, for even spacing.
        const auto quarters = static_cast<int>(std::lround(glyph.origin.x * xScale * 4));
        auto coverage = library->faces[glyph.face].typeface->render(
            glyph.glyph, {em.width * xScale, em.height * yScale}, quarters & 3);
        // Glyphs without ink, such as spaces, must not stretch the bounds.
        if (coverage->levels.empty())
            continue;
        const int x = (quarters >> 2) + coverage->area.x;
        const int y = static_cast<int>(std::lround(glyph.origin.y * yScale)) + coverage->area.y;
        const Bounds box{1.0 * x, 1.0 * y, 1.0 * x + coverage->area.width, 1.0 * y + coverage->area.height};
        ink = ink ? ink->united(box) : box;
        stamps.push_back({std::move(coverage), x, y});
    }
    if (!ink)
        return {};

    // A clear border lets the letters' edges fade when the text is drawn between pixels.
    Raster raster{Pixels(static_cast<int>(ink->width()) + 2, static_cast<int>(ink->height()) + 2),
                  static_cast<int>(ink->xMin) - 1, static_cast<int>(ink->yMin) - 1};
    for (const Stamp& stamp : stamps) {
        // The levels are packed row after row without gaps, so one pointer runs through them all.
        const std::uint8_t* level = stamp.coverage->levels.data();
        for (int y = 0; y < stamp.coverage->area.height; ++y) {
            Rgba* pixel = &raster.pixels.at(stamp.x - raster.left, stamp.y - raster.top + y);
            for (int x = 0; x < stamp.coverage->area.width; ++x, ++pixel) {
                // Where letters overlap their coverage adds up, and 200 + 100 stops at 255 instead
                // of wrapping round. Four equal channels make premultiplied white.
                const auto sum = static_cast<std::uint8_t>(std::min(pixel->a + *level++, 255));
                *pixel = {sum, sum, sum, sum};
            }
        }
    }
    return raster;
}

} // namespace engine
