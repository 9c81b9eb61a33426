/*
 * Lays finished pictures out on pages to be looked over. `picturesOf` reads them from disk, and
 * `contactSheets` gives each a caption, fills rows from left to right and stacks the rows into
 * pages. Both fillings are greedy and keep the order of the input, so a picture stays next to its
 * neighbours in the list.
 */
#include "art/review/contact_sheet.hpp"

#include "art/paint/canvas.hpp"

#include <filesystem>

namespace art {
namespace {

constexpr int pageWidth = 1560;
constexpr int pageHeight = 1100;
constexpr int gap = 8;
constexpr int captionHeight = 16;

Image captioned(const Frame& frame, int zoom) {
    const Image picture = frame.image.enlarged(zoom);
    // Leaves a narrow picture room for its caption: one 20 wide is drawn 22 from the left of a
    // card 64 wide.
    const int width = std::max(picture.width(), 64);
    Image card = drawn(width, picture.height() + captionHeight, 1, [&](cairo_t* cr) {
        setColour(cr, 0xffffff);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, 2, picture.height() + 12);
        cairo_show_text(cr, frame.name.c_str());
    });
    card.draw(picture, (width - picture.width()) / 2, 0);
    return card;
}

/// Cards side by side, standing on one line.
std::vector<Image> shelves(const std::vector<Frame>& pictures, int zoom) {
    std::vector<Image> rows;
    int used = 0;
    for (const Frame& picture : pictures) {
        const Image card = captioned(picture, zoom);
        // With 1500 used, a card of 100 would end at 1600 and starts a new row.
        if (rows.empty() || used + card.width() > pageWidth) {
            // A card wider than the page widens its row instead of being cut. The height grows
            // with the cards.
            rows.emplace_back(std::max(pageWidth, card.width()), 0);
            used = 0;
        }
        Image& row = rows.back();
        if (card.height() > row.height())
            row = row.cropped(0, row.height() - card.height(), row.width(), card.height());
        row.draw(card, used, row.height() - card.height());
        used += card.width() + gap;
    }
    return rows;
}

} // namespace

std::vector<Frame> picturesOf(const std::string& assets, const std::vector<std::string>& paths) {
    std::vector<Frame> pictures;
    for (const std::string& path : paths) {
        if (!path.ends_with(".png") || path.find("/masks/") != std::string::npos)
            continue;
        const std::filesystem::path file = std::filesystem::path(assets) / path;
        const auto table = std::filesystem::path(file).replace_extension(".json");
        // A particle file may share its picture's name, so only a table that was made with it counts.
        if (std::ranges::count(paths, std::filesystem::path(path).replace_extension(".json").string()) > 0)
            std::ranges::move(unpackSheet(readFile(file), readFile(table)), std::back_inserter(pictures));
        else
            pictures.push_back({file.stem(), decodePng(readFile(file))});
    }
    return pictures;
}

std::vector<Image> contactSheets(const std::vector<Frame>& pictures, Hex background, int zoom) {
    std::vector<Image> pages;
    for (const Image& row : shelves(pictures, zoom)) {
        // A row taller than the page still gets one, to itself.
        if (pages.empty() || pages.back().height() + row.height() > pageHeight)
            pages.emplace_back();
        const Image& page = pages.back();
        // The page is redrawn on a longer image for each row. Rows of 300 and 400 make it 308
        // high, then 716.
        Image longer(std::max(page.width(), row.width()), page.height() + gap + row.height(),
                     pixel(channels(background)));
        longer.draw(page, 0, 0);
        longer.draw(row, 0, page.height() + gap);
        pages.back() = std::move(longer);
    }
    return pages;
}

} // namespace art
