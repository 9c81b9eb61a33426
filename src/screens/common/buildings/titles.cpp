/*
 * Draws the top row of a building's card and carries out what its marks do. Renaming runs from a
 * touch on the name through `toggleName` to `rename`, which updates the saved names and the
 * catalogue and then emits `renamed`; the title rows listening for that building redraw themselves
 * in answer. The favourite mark changes the player's list directly and redraws itself. Handlers
 * keep references to the building's row and to `popups`, so both must outlive the card.
 */
#include "screens/common/buildings/titles.hpp"

#include "city/grid/building_kinds.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/run_state.hpp"
#include "frame/ui/text_entry.hpp"
#include "frame/ui/texts.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {
namespace {

constexpr int levelForWebPages = 5;
constexpr double markPitch = 46;

// The toast is a child of the mark's group and disappears when that group is cleared.
void announceFavourite(const ui::Kit& kit, const Group& mark) {
    const Group toast = mark.addGroup({-30, 42});
    toast.addRoundedRect({}, {190, 32}, 10).setFill(Colour::grey(0.05, 0.92));
    cards::addLabel(kit, toast, {}, kit.translate("added to favourites"),
                    {.align = Align::centre, .room = 176});
    cards::flash(toast);
}

} // namespace

// Marks are placed leftwards from the close mark, 46 apart. The caller gets the close mark back
// and attaches its action.
Group BuildingTitles::addTitleRow(const Group& card, Bounds cardBox, const BuildingSpec& row, Scope& popups,
                                  const std::function<void()>& onRenamed) const {
    const Point close{cardBox.xMax - 28, cardBox.yMin + 26};
    const Group name = card.addGroup({cardBox.centre().x, close.y});
    // The name is centred, so the room for marks is taken off both sides: a card 690 wide leaves
    // it 322.
    const double room = cardBox.width() - 8 * markPitch;
    drawName(name, room, row, popups);
    // Rows are told apart by address, so this must be the same object that `rename` emits. The
    // connection is tied to the name's group, and `onRenamed` may be empty.
    renamed.connect(name.scope(), [=, this, &row, &popups](const BuildingSpec& renamedRow) {
        if (&renamedRow != &row)
            return;
        drawName(name, room, row, popups);
        if (onRenamed)
            onRenamed();
    });
    drawFavouriteMark(card.addGroup(close - Point{markPitch, 0}), row);
    if (needs.gameStats.level >= levelForWebPages && needs.run.gameOnline && !row.url.empty())
        cards::onPressed(cards::addMark(needs.kit, card, "viewurl", close - Point{2 * markPitch, 0}),
                         [this, &row] { needs.device.openUrl(row.url); });
    return cards::addMark(needs.kit, card, "close", close, 36);
}

void BuildingTitles::drawName(const Group& slot, double room, const BuildingSpec& row, Scope& popups) const {
    const ui::Kit& kit = needs.kit;
    slot.clear();
    const Group title = slot.addGroup();
    const Text name = ui::addTextNoWidth(kit, title, {}, shownName(kit.language, row), 30, theme::UIColour1);
    // The limit is in the text's own units, hence the division by its scale. Shrinking comes
    // before the mark is added, because the mark's place depends on the final width.
    name.shrinkToFit({room / name.xScale(), 44});
    if (!canRenameBuilding(row.name))
        return;
    cards::addMark(kit, title, row.displayName == row.originalName ? "renameoff" : "renameon",
                   {ui::scaledWidth(name) / 2 + 25, 0}, 24);
    title.onTouchEnded([this, &row, &popups] { toggleName(popups, row); });
}

// A building that has the player's name goes straight back to its original one; otherwise a new
// name is asked for.
void BuildingTitles::toggleName(Scope& popups, const BuildingSpec& row) const {
    if (row.displayName != row.originalName)
        return rename(row, std::nullopt);
    const std::string current = shownName(needs.kit.language, row);
    // The entry outlasts the card that opened it when the screen is made afresh for a new window shape, so it
    // holds nothing of the card.
    const auto accept = [=, this, &row](const std::optional<std::string>& name) {
        if (name && !name->empty() && *name != current)
            rename(row, name);
    };
    ui::showTextEntry(
        needs.kit, popups,
        {.title = "building name", .button = "RENAME", .firstText = current, .callback = accept});
}

// Without a name the original returns. The old entry is erased first, so a building has at most
// one, and none once its name is restored.
void BuildingTitles::rename(const BuildingSpec& row, const std::optional<std::string>& name) const {
    std::vector<BuildingName>& names = needs.gameStats.buildingNames;
    std::erase_if(names, [&](const BuildingName& entry) { return entry.building == row.name; });
    if (name)
        names.push_back({row.name, *name});
    // The catalogue is updated before the log line and the listeners, which read `displayName`
    // from the row.
    needs.catalogue.setDisplayName(row.name, name.value_or(row.originalName));
    needs.dataServer.logEvent(row.name + " was renamed to " + row.displayName);
    needs.recordKeeper.saveData();
    renamed.emit(row);
}

void BuildingTitles::drawFavouriteMark(const Group& slot, const BuildingSpec& row) const {
    std::vector<std::string>& favourites = needs.gameStats.favouriteBuildings;
    const bool isFavourite = std::ranges::count(favourites, row.name) > 0;
    slot.clear();
    // The handler goes by the state that was drawn, not by the list at the time of the touch.
    cards::addMark(needs.kit, slot, isFavourite ? "favouriteon" : "favouriteoff", {})
        .onTouchEnded([=, this, &row, &favourites] {
            if (!isFavourite)
                favourites.push_back(row.name);
            // The list may have changed since the mark was drawn.
            else if (const auto first = std::ranges::find(favourites, row.name); first != favourites.end())
                favourites.erase(first);
            // Redrawing clears the slot, so the toast has to come afterwards or it would be
            // removed at once.
            drawFavouriteMark(slot, row);
            if (!isFavourite)
                announceFavourite(needs.kit, slot);
        });
}

} // namespace plotmere
