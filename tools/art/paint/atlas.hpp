#pragma once

#include "art/paint/canvas.hpp"
#include "art/pipeline/sprites.hpp"

namespace art {

/// Collects the named frames of a packed sheet. Nothing is drawn until the sheet turns out to be needed.
class Atlas {
public:
    /// A frame of `width` by `height` points, drawn with Cairo in points.
    void draw(std::string name, double width, double height, std::function<void(cairo_t*)> drawing,
              double scale = 2);
    /// A frame made in any other way, with `scale` pixels to the point.
    void add(std::string name, std::function<Image()> make, double scale = 1);
    /// The day picture of a model.
    void add(Sprite sprite, double scale = 1);

    /// Makes `stem`.png and its table, anew whenever a model or a source file in `folders` changes.
    Plan plan(const std::string& stem, std::initializer_list<std::string_view> folders) const;

private:
    struct Entry {
        std::string name;
        std::function<Image()> make;
        double scale;
    };

    std::vector<Entry> entries;
    Digest contents;
};

} // namespace art
