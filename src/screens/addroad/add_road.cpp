/*
 * Shows the panel from which the player picks a tool for roads, rails or paths, and closes with
 * the `result::AddRoad` of the tool touched. `build` draws from back to front: the lock, the card,
 * the bands, the tools and, on a first load, a spotlight over them all. The table `tools` drives
 * both the look and the result of the buttons. `gameStats` decides between day and night pictures
 * and, on a first load, which tools can be used.
 */
#include "screens/addroad/add_road.hpp"

#include "engine/graphics/textures.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"
#include "screens/common/buildings/widgets.hpp"
#include "state/game_stats.hpp"

#include <fmt/format.h>

namespace plotmere {
namespace {

struct TransportTool {
    std::string_view picture;
    std::string_view label;
    result::AddRoad choice;
};

// The order is that on the panel, row by row: the first five fill the upper band, the rest the
// lower. `rowY` has two rows of five places, so an eleventh tool would need a third entry there.
constexpr auto tools = std::to_array<TransportTool>({
    {"dirtroad", "road", {UiMode::road2}},
    {"road", "road", {UiMode::road}},
    {"overpass", "overpass", {UiMode::overpass}},
    {"roadtunnel", "tunnel", {UiMode::roadTunnel}},
    {"upgrade", "upgrade", {UiMode::roadUpgrade}},
    {"path", "path", {UiMode::path}},
    {"monorail", "monorail", {UiMode::monorail}},
    {"track", "railway", {UiMode::railway}},
    {"tracktunnel", "tunnel", {UiMode::railwayTunnel}},
    {"subway", "subway", {UiMode::subway}},
});

constexpr std::size_t toolsPerRow = 5;
constexpr Bounds box{-412, -200, 412, 200};
constexpr Size cell{160, 130};
constexpr std::array rowY{-80.0, 90.0};
constexpr Colour nightDimming = Colour::grey(0.7);

// Column 2 is the middle one, at x = 0. Place 7 has column 7 % 5 = 2 and row 7 / 5 = 1, which
// gives (0, 90).
Point centreOf(std::size_t place) {
    return {(static_cast<double>(place % toolsPerRow) - 2) * cell.width, rowY[place / toolsPerRow]};
}

} // namespace

AddRoadScreen::AddRoadScreen(const ui::Kit& kit, Overlays& overlays, const GameStats& gameStats)
    : OverlayScreen(kit, overlays, ActiveScene::addRoad), gameStats(gameStats) {}

void AddRoadScreen::build() {
    const Shape lock = ui::createScreenLock(kit, view, 0);
    // On the first load a touch beside the panel is held back but does not close it.
    if (!gameStats.firstLoad)
        lock.onTouchEnded([this] { onClose(); });

    const Group panel = view.addGroup(kit.screen.centre());
    cards::addCard(panel, box).swallowTouches();
    ui::addTextNoWidth(kit, panel, {0, box.yMin + 28}, kit.translate("transport"), 32, theme::UIColour1);
    cards::addMark(kit, panel, "close", {box.xMax - 28, box.yMin + 28}, 36).onTouchEnded([this] {
        onClose();
    });
    // The bands must precede the tools, or they would cover them.
    for (const double y : rowY)
        addBand(panel, y);
    for (std::size_t place = 0; place < tools.size(); ++place)
        addTool(panel, place);
    if (gameStats.firstLoad)
        addSpotlight();
    panel.from(150ms).alpha(0);
}

void AddRoadScreen::addBand(const Group& panel, double y) const {
    panel.addRoundedRect({0, y}, {toolsPerRow * cell.width, cell.height}, 8)
        .setPattern(
            kit.display.textures().picture("images/assets/addroad/bg.png", engine::Sampling::repeating),
            {64, cell.height + 2})
        .setFill(gameStats.isNight ? nightDimming : engine::white);
}

void AddRoadScreen::addTool(const Group& panel, std::size_t place) const {
    const TransportTool& tool = tools[place];
    const Group button = panel.addGroup(centreOf(place));
    // At night the stem gets a suffix, so `track` loads `tracknight.png`; each tool needs both
    // pictures.
    const Image picture = button
                              .addImage(fmt::format("images/assets/addroad/{}{}.png", tool.picture,
                                                    gameStats.isNight ? "night" : ""))
                              .setScale(0.5, 0.5 * gameStats.yScaleOffset);
    if (gameStats.isNight && tool.choice.tool == UiMode::subway)
        picture.setFill(nightDimming);
    cards::addLabel(kit, button, {0, cell.height / 2 + 17}, kit.translate(tool.label),
                    {.size = 19, .align = Align::centre, .room = cell.width - 10});

    // On the first load only the two road tools work. The others are greyed and return before they
    // get a hit area or a handler.
    if (gameStats.firstLoad && tool.choice.tool != UiMode::road && tool.choice.tool != UiMode::road2) {
        picture.setEffect(effects::grayscale());
        button.setAlpha(0.5);
        return;
    }
    // The extra 34 takes in the label below the picture. The upper row's areas then run from y =
    // -145 to 19 and the lower from 25 to 189, so they do not overlap.
    cards::addHitArea(button, {-cell.width / 2, -cell.height / 2, cell.width / 2, cell.height / 2 + 34});
    button.onTouchEnded([this, &tool] { overlays.close(tool.choice); });
}

void AddRoadScreen::addSpotlight() const {
    const ScreenMetrics& screen = kit.screen;
    view.addRect(screen.centre(), screen.size())
        .setFill(Colour::grey(0, 0.4))
        // Round on a screen 0.6 times as high as it is wide; the effect takes width over height.
        .setEffect(effects::iris(0.2, 0.4, 1, 1 / 0.6, 0.15))
        .to(250ms)
        .effect("aperture", 0.2);
}

} // namespace plotmere
