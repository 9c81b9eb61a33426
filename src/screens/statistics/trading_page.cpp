/*
 * Fills the trading page with a table of resources, each with a button that opens its trade
 * dialog, and a footer for the stored food, the income and the cost. The figures are worked out
 * once, from the game's stats as the page is built, so a later trade shows only after a rebuild.
 * onTraded is handed down through addResource() to the dialog, which calls it once the trade is
 * stored.
 */
#include "city/grid/city.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/common/picture_list.hpp"
#include "screens/statistics/trade_dialog.hpp"
#include "state/game_stats.hpp"

namespace plotmere::stats {
namespace {

struct ResourceLook {
    std::string_view icon;
    // Serves both as the picture in the row and as the building shown in the trade dialog.
    std::string_view building;
};

/// In the order of the rows.
constexpr auto looks = std::to_array<ResourceLook>(
    {{"buildinginfo2", "u7"}, {"buildinginfo3", "u8"}, {"buildinginfo5", "u16"}, {"buildinginfo6", "f19"}});

// The cells follow the columns set up in buildTradingPage(), so the two must change together. The
// first stays empty because addResource() draws the icon and the building there.
std::vector<TableCell> cellsOf(const Page& page, const TradeRow& row) {
    const Colour colour = row.runsShort() ? warningRed : theme::UIColour1;
    // Leaves the cell blank instead of showing a zero with its percentage. The last column is
    // tested by its percentage, the others by their amount.
    const auto share = [&](bool isShown, double amount, double percent) {
        return isShown ? TableCell(page.number(amount, colour), {percentText(percent), theme::UIColour6})
                       : TableCell();
    };
    return {{},
            page.number(row.cityHas, colour),
            share(row.buying > 0, row.buying, row.buyingPercent()),
            share(row.cityUsing > 0, row.cityUsing, row.usingPercent()),
            share(row.selling > 0, row.selling, row.sellingPercent()),
            share(row.availablePercent() > 0, row.available(), row.availablePercent())};
}

// Leaves the group, the position and the action to the caller, who has to set them before the
// button is made.
ui::ButtonOptions smallButton(const Page& page, std::string_view key, Size size, bool isDisabled) {
    const ui::Kit& kit = page.use.kit;
    return {.dimensions = size,
            .text = kit.translate(key),
            .font = kit.textFont(),
            .size = 13,
            .disabled = isDisabled};
}

void addResource(const Page& page, ReportTable& table, const TradeRow& row, const ResourceLook& look,
                 const std::function<void()>& onTraded) {
    const ui::Kit& kit = page.use.kit;
    const Group line = table.addRow(cellsOf(page, row));
    kit.getImage(line, look.icon, {32, 0}, Size{38, 38});
    if (const BuildingSpec* building = page.use.city.catalogue.getBuilding(look.building))
        addFittedPicture(page.use.pictures, line, *building, {105, 33}, {90, 68}, {.noEmitter = true});
    // The hourly rate stands under the total of the food row, and is left out while no food comes
    // in.
    if (const double perHour = page.use.gameStats.foodPerHour; row.isFood() && perHour > 0)
        addValueText(kit, line, {table.figureEdge(1), 20},
                     {kit.commaValue(perHour) + " " + kit.translate("per hour"), theme::UIColour2},
                     {15, 105});

    // Food can be sold but not bought, so without any in stock its dialog would have nothing to
    // set. The other resources can be bought from nothing and keep their button enabled.
    ui::ButtonOptions change = smallButton(page, "CHANGE", {150, 39}, row.isFood() && row.cityHas == 0);
    change.group = line;
    change.position = {page.size.width - 90, 0};
    // The closure holds its own copies of the page, the row and the callback, as the references
    // passed in do not last until the button is released.
    change.onRelease = [=] { showTradeDialog(page, row, look.building, onTraded); };
    ui::newButton(kit, change);
}

// Returns the panel so that the caller can put its button or figure under the caption, in the
// panel's own coordinates.
Group addFooterPanel(const Page& page, Point centre, double width, const std::string& caption) {
    const Group panel = page.group.addGroup(centre);
    ui::addPanel(panel, {width, 80}).setFill(Colour::grey(0.15));
    addValueText(page.use.kit, panel, {0, -23}, {caption, theme::UIColour2}, {16, width - 20, Align::centre});
    return panel;
}

void addFoodStore(const Page& page, Point centre) {
    const double stored = page.use.gameStats.totalFoodCollected;
    ui::ButtonOptions exchange = smallButton(page, "EXCHANGE NOW", {220, 40}, stored == 0);
    exchange.group = addFooterPanel(
        page, centre, 340, page.use.kit.translate("food in storage") + " = " + page.numberOrNone(stored));
    exchange.position = {0, 13};
    // Takes the overlays alone, by reference, so they must outlive the button; the page itself is
    // not needed.
    exchange.onRelease = [&overlays = page.use.overlays] {
        overlays.handOver(request::CityExchange{Currency::diamonds}, result::None{});
    };
    ui::newButton(page.use.kit, exchange);
}

// An amount below 1 is shown as a plain $0, whatever the prefix, so a cost of 0.6 does not read as
// a negative sum. A cost of 500 gives -$500.
void addMoneyPanel(const Page& page, Point centre, std::string_view caption, double amount,
                   std::string_view prefix) {
    const ui::Kit& kit = page.use.kit;
    addValueText(kit, addFooterPanel(page, centre, 240, kit.translate(caption)), {0, 12},
                 amount < 1 ? ValueText("$0")
                            : ValueText(std::string(prefix) + kit.commaValue(amount), gainGreen),
                 {25, 220, Align::centre});
}

} // namespace

void buildTradingPage(const Page& page, const std::function<void()>& onTraded) {
    TableLayout layout = page.fullTable(26, 73);
    // Keeps the columns clear of the CHANGE buttons at the right end of the rows.
    layout.endRoom = 168;
    ReportTable table(page.use.kit, page.group, layout,
                      {{"resource", 1.2},
                       {"total", 0.9},
                       {"buying", 1, true},
                       {"using", 1, true},
                       {"selling", 1, true},
                       {"available", 1, true}});
    const Trading trading = tradingOf(page.use.gameStats);
    // Rows and looks are paired by index alone: a new resource needs its look at the same place,
    // and `rows` must hold at least as many entries as `looks`.
    for (std::size_t index = 0; index < looks.size(); ++index)
        addResource(page, table, trading.rows[index], looks[index], onTraded);

    // The middle of the room left below the table: with the table ending at 400 on a page 600
    // high, the panels are centred at 500.
    const double y = (table.bottom() + page.size.height) / 2;
    addFoodStore(page, {186, y});
    // Both money panels are 240 wide. Centred 394 and 136 from the right edge, they leave 18
    // between them and 16 at the edge, the same margin as the food store has on the left: 186 -
    // 340 / 2 = 16.
    addMoneyPanel(page, {page.size.width - 394, y}, "income / 5 mins", trading.income, "$");
    addMoneyPanel(page, {page.size.width - 136, y}, "cost / 5 mins", trading.cost, "-$");
}

} // namespace plotmere::stats
