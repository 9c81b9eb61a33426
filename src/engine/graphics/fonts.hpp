#pragma once

#include "engine/graphics/text.hpp"

namespace engine {

class Files;
class Textures;

/// A font's letters may be drawn narrower or smaller than its file has them, to suit a layout.
struct FontProportions {
    double size = 1;
    double width = 1;
};

struct PlacedGlyph {
    std::uint16_t face;
    std::uint32_t glyph;
    /// Where its baseline starts, from the top left of the box.
    Point origin;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::uint16_t font = 0;
    double fontSize = 0;
    Size box;
    /// Where the longest line starts and ends.
    double inkLeft = 0;
    double inkRight = 0;
    int lineCount = 1;
    /// A word was wider than the line, and goes on on the next.
    bool splitsWord = false;
    /// Some of the text lay outside the room, and was left out.
    bool isCut = false;
};

/// Measures, wraps and rasterises text. Characters that a font lacks come from the fall-back fonts.
class Fonts {
public:
    static constexpr std::string_view systemBold = "fonts/system-bold.ttf";

    Fonts(const Files& files, Textures& textures);
    ~Fonts();

    void setProportions(std::string_view font, FontProportions proportions);

    /// Lays out only the lines, and the letters of a line, that lie within `room`, apart from the first line,
    /// which is there however low the room; so the work is bound by the room, not by the length of the text.
    /// The room is at most `largestTextRoom`; one that is not a number is none.
    TextLayout layOut(std::string_view text, std::string_view font, double size, double width = 0,
                      Align align = Align::left, Size room = largestTextRoom);
    /// The width of a text on one line.
    double measure(std::string_view text, std::string_view font, double size) {
        return layOut(text, font, size).box.width;
    }

    struct Raster {
        Pixels pixels;
        /// Of the pixels' top left corner from the box's, in pixels.
        int left = 0;
        int top = 0;
    };
    /// White letters, at so many pixels a point across and down.
    Raster rasterise(const TextLayout& layout, double xScale, double yScale);

private:
    struct Library;
    std::unique_ptr<Library> library;
};

} // namespace engine
