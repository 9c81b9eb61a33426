/*
 * Lays building pictures out in a scrolling table, in bands that each begin with a heading.
 * addPictureList flattens the bands into a list of rows, inserts table rows with matching heights,
 * and the table then asks ListContent to draw a row by its id. The render handler shares ownership
 * of that content, so the bands and options live as long as the handler. Table rows must be
 * inserted in the order of `rows`, since the id is what links the two.
 */
#include "screens/common/picture_list.hpp"

#include "engine/widgets/table_view.hpp"
#include "frame/core/building_spec.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr double headingHeight = 35;
constexpr double pictureRowHeight = 80;
// Counted upwards from baseY, so with the default base of 65 a picture of full height reaches 15
// points above the top of its row.
constexpr double maxPictureHeight = 80;

struct ListContent {
    struct Row {
        // An index into `bands`, which therefore must not be reordered once the rows are built.
        std::size_t band;
        /// The first entry shown; nothing in a heading.
        std::optional<std::size_t> first;
    };

    void draw(const engine::TableRow& row) const {
        // Row ids count from 1. The spacer inserted last has no entry in `rows`, so its index
        // equals rows.size() and it stays blank.
        const auto index = static_cast<std::size_t>(row.id - 1);
        if (index >= rows.size())
            return;
        const PictureBand& band = bands[rows[index].band];
        // This tests whether `first` holds a value, not whether it is above zero: a band's first
        // row of pictures holds 0.
        rows[index].first ? drawPictures(row, band, *rows[index].first) : drawHeading(row, band);
    }

    void drawHeading(const engine::TableRow& row, const PictureBand& band) const {
        constexpr Colour strip{0.4, 0.4, 0.5, 0.4};
        const double y = row.size.height / 2;
        row.group.addRect({row.size.width / 2, y}, row.size)
            .setFill(Gradient{strip, strip.withAlpha(0), engine::Towards::right});
        const Text heading = ui::addText(kit, row.group, {10, y}, band.heading,
                                         {.size = options.headingSize,
                                          .colour = theme::UIColour1,
                                          .width = options.headingWidth,
                                          .align = Align::left});
        ui::addText(kit, row.group, {20 + heading.textWidth(), y + 1}, band.note,
                    {.size = 12,
                     .colour = theme::UIColour6,
                     .width = 250,
                     .align = Align::left,
                     .font = theme::systemBoldFont});
    }

    void drawPictures(const engine::TableRow& row, const PictureBand& band, std::size_t first) const {
        const double cellWidth = row.size.width / static_cast<double>(options.columns);
        const Size room{60 * kit.screen.W / contentSize.width, maxPictureHeight};
        // A band's last row may be short: 30 entries in 12 columns start rows at 0, 12 and 24, and
        // the last draws 6. `first` is always below the entry count, so the subtraction cannot
        // wrap.
        for (std::size_t column = 0; column < std::min(options.columns, band.entries.size() - first);
             ++column) {
            const PictureEntry& entry = band.entries[first + column];
            const Group cell =
                row.group.addGroup({(static_cast<double>(column) + 0.5) * cellWidth, options.baseY});
            const BuildingPicture picture =
                addFittedPicture(pictures, cell, *entry.building, {}, room,
                                 {.imageKey = entry.textureReference, .tile = entry.tile});
            // It gets the cell, not the picture's group, so a bar or badge is not scaled along
            // with the picture.
            if (entry.decorate)
                entry.decorate(cell);
            if (entry.onTap)
                picture.group.onTap([onTap = entry.onTap](const engine::TapEvent&) { return onTap(), true; });
        }
    }

    const ui::Kit& kit;
    const BuildingPictures& pictures;
    PictureListOptions options;
    std::vector<PictureBand> bands;
    std::vector<Row> rows;
};

} // namespace

BuildingPicture addFittedPicture(const BuildingPictures& pictures, const Group& parent,
                                 const BuildingSpec& row, Point base, Size room,
                                 const BuildingImageOptions& options) {
    BuildingPicture picture = pictures.getBuildingImage(row, parent, options);
    // The smaller ratio wins, so the picture fits both ways: in a room of 60 by 80, a width of 120
    // and a height of 200 give 0.5 and 0.4, hence 0.4. The lower bound of 1 keeps a zero size from
    // dividing by zero.
    const double scale =
        std::min(room.width / std::max(row.width, 1.0), room.height / std::max(picture.scaledHeight, 1.0));
    // Multiplies the scale that the picture came with, which would otherwise be lost.
    picture.group.setPosition(base).setScale(scale * picture.group.xScale(), scale * picture.group.yScale());
    return picture;
}

Shape addFadeStrip(const Group& parent, Point bottomCentre, double width) {
    // A rectangle is placed by its centre, so raising this one by half its height puts its lower
    // edge on bottomCentre.
    return parent.addRect(bottomCentre - Point{0, 20}, {width, 40})
        .setFill(Gradient{theme::UIColour3Transparent, theme::UIColour3});
}

Node addPictureList(const ui::Kit& kit, const BuildingPictures& pictures, const Group& parent,
                    const PictureListOptions& options, std::vector<PictureBand> bands) {
    const auto content =
        std::make_shared<ListContent>(ListContent{kit, pictures, options, std::move(bands), {}});
    for (std::size_t band = 0; band < content->bands.size(); ++band) {
        const std::size_t count = content->bands[band].entries.size();
        if (count > 0)
            content->rows.push_back({band, std::nullopt});
        // Needs `columns` above zero, since that step is what ends the loop.
        for (std::size_t first = 0; first < count; first += options.columns)
            content->rows.push_back({band, first});
    }

    const engine::TableView list(
        parent, {.topLeft = options.topLeft,
                 .size = options.size,
                 .onRowRender = [content](const engine::TableRow& row) { content->draw(row); }});
    for (const ListContent::Row& row : content->rows)
        list.insertRow(row.first ? pictureRowHeight : headingHeight);
    list.insertRow(options.endSpace);
    return list;
}

} // namespace plotmere
