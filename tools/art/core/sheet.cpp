/*
 * Packs named frames into one picture with a JSON table of their places, and cuts them out again
 * from the two. `shelve` first decides where each frame goes, then `packedSheet` draws and lists
 * them; `unpackSheet` reads the same keys, so the two must change together. `gridSheet` stands
 * apart and needs no table, as its cells are equal.
 */
#include "art/core/sheet.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <numeric>
#include <set>

namespace art {
namespace {

// `corners` follows the order of the frames passed in, not the order in which they were placed.
struct Layout {
    glm::ivec2 size{0};
    std::vector<glm::ivec2> corners;
};

/// Shelves, tallest frames first, on a sheet that comes out roughly square.
Layout shelve(const std::vector<Frame>& frames) {
    Layout layout{.corners = std::vector<glm::ivec2>(frames.size())};
    double area = 0;
    for (const Frame& frame : frames) {
        area += frame.image.width() * frame.image.height();
        layout.size.x = std::max(layout.size.x, frame.image.width());
    }
    // The 1.15 leaves room for gaps, and the widest frame must fit. Ten frames of 100 by 100 give
    // a width of 339: three to a shelf, four shelves, 400 high.
    layout.size.x = std::max(layout.size.x, int(std::sqrt(area * 1.15)));

    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so frames of equal height keep their order and the same input gives the same sheet.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return frames[i].image.height(); });
    glm::ivec2 next(0);
    for (const std::size_t i : order) {
        const Image& image = frames[i].image;
        // A new shelf starts below everything placed so far. As heights only fall, its first frame
        // is its tallest.
        if (next.x + image.width() > layout.size.x)
            next = {0, layout.size.y};
        layout.corners[i] = next;
        next.x += image.width();
        layout.size.y = std::max(layout.size.y, next.y + image.height());
    }
    return layout;
}

} // namespace

Files packedSheet(const std::string& stem, const std::vector<Frame>& frames) {
    const Layout layout = shelve(frames);
    Image sheet(layout.size.x, layout.size.y);
    auto table = nlohmann::ordered_json::array();
    std::set<std::string> names;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, image, scale] = frames[i];
        // Checked here because the table identifies a frame by its name.
        if (!names.insert(name).second)
            throw std::runtime_error(fmt::format("{} has two frames named {}", stem, name));
        const glm::ivec2 corner = layout.corners[i];
        sheet.draw(image, corner.x, corner.y);
        table.push_back({{"name", name},
                         {"x", corner.x},
                         {"y", corner.y},
                         {"width", image.width()},
                         {"height", image.height()}});
        // Left out when it is 1, the value `unpackSheet` falls back to.
        if (scale != 1)
            table.back()["scale"] = scale;
    }
    return {pngFile(stem + ".png", sheet),
            {stem + ".json", nlohmann::ordered_json{{"frames", table}}.dump()}};
}

std::vector<Frame> unpackSheet(const std::string& png, const std::string& table) {
    const Image sheet = decodePng(png);
    const auto parsed = nlohmann::json::parse(table);
    std::vector<Frame> frames;
    for (const auto& row : parsed.at("frames"))
        frames.push_back({row.at("name"),
                          sheet.cropped(row.at("x"), row.at("y"), row.at("width"), row.at("height")),
                          row.value("scale", 1.0)});
    return frames;
}

Image gridSheet(const std::vector<Image>& cells, int columns) {
    glm::ivec2 cell(0);
    for (const Image& image : cells)
        cell = glm::max(cell, {image.width(), image.height()});
    const int count = int(cells.size());
    // The rows are rounded up: 7 images in 3 columns need 3 rows. Smaller images sit at the top
    // left of their cell.
    Image sheet(cell.x * columns, cell.y * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        sheet.draw(cells[i], i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

} // namespace art
