/*
 * Holds the tools that paint the ground: one turns tiles into water and back, the other lays
 * textures chosen from a scrolling palette. Both inherit the tap logic of BlockTool, which calls
 * tapTile for a single tile or first corner and tapBlock for the rectangle that a second tap
 * completes. Edits collect in the undo cache until YES, so totals are taken from it before
 * commitEdits clears it. The chosen texture is kept in the workbench's memory, where both tap
 * methods read it and the next texture tool finds it.
 */
#include "scene/editing/tools/ground_tools.hpp"

#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/panels.hpp"
#include "render/world_rendering.hpp"
#include "state/game_stats.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

constexpr std::array palette{0,  38, 35, 52, 53, 54, 13, 24, 51, 56, 55, 32, 58, 57, 27, 33,
                             34, 14, 23, 12, 25, 30, 37, 17, 1,  2,  10, 11, 42, 20, 59, 22,
                             36, 4,  29, 16, 15, 21, 31, 46, 47, 36, 44, 3,  9,  28, 5,  40,
                             7,  43, 44, 41, 26, 19, 18, 45, 48, 49, 50, 6,  8};
constexpr double cardPitch = 90;
constexpr double firstCardX = 55;

// Centre of a card: position 0 lies at 55, position 3 at 55 + 270 = 325.
double cardX(std::ptrdiff_t position) {
    return firstCardX + cardPitch * static_cast<double>(position);
}

/// A tap turns one page, and a long press goes to the end.
void addChevron(const ui::Kit& kit, const Group& strip, const engine::ScrollView& view,
                ui::Chevron direction) {
    const double side = direction == ui::Chevron::left ? -1 : 1;
    const double screenWidth = kit.screen.W;
    // A page is a whole number of cards, so none is skipped: a screen 1024 wide leaves 924, which
    // holds 10 cards, or 900.
    const double page = std::floor((screenWidth - 100) / cardPitch) * cardPitch;
    ui::getChevron(kit, strip, {side * (screenWidth / 2 - 28), 0}, {50, 24}, direction, true)
        .onTouch([=, pressed = std::optional<Millis>()](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::began)
                pressed = event.time;
            // A release counts only after a press seen here, and the exchange below uses that
            // press up.
            if (event.phase != TouchPhase::ended || !pressed)
                return true;
            const double end = view.endPosition().x;
            const double from = view.getContentPosition().x;
            const bool isLong = event.time - *std::exchange(pressed, {}) > 250ms;
            // Content positions run from 0 at the left end down to a negative `end`. A long press
            // moves by the full range, and the clamp stops it at the end in question: going right
            // from -200 with an end of -4000 gives -4200, cut to -4000.
            const double to = std::clamp(from - side * (isLong ? -end : page), end, 0.0);
            view.scrollToPosition({to, 0},
                                  Millis(std::clamp(std::abs(to - from) / screenWidth * 250, 150.0, 1000.0)));
            return true;
        });
}

} // namespace

// Boats stop for as long as the tool is open. resumeCity starts them again on closing, after YES
// as after NO.
WaterTool::WaterTool(Workbench& use)
    : BlockTool(use, UiMode::water, {.network = NetworkKind::water, .givesTreesBack = false}) {
    use.traffic.disableBoats();
    revealGround();
}

void WaterTool::addControls(const Group& group) {
    const auto yes = [this] {
        use.gameStats.totalWaterPlaced += countAdded();
        rebuildNetworks();
        commitEdits();
    };
    ModeBar bar(use.kit, group, mode);
    bar.addYesNo(yes, [this] { cancelEdits(); });
    bar.addSwitchAtLeft(blockModeSwitch());
}

bool WaterTool::tapTile(TilePos tile) {
    // Three answers: true if the tile became water, false if water was taken away, and nothing if
    // the tile was refused. A refused tile does not become a first corner.
    const std::optional<bool> isWater = toggleWater(use.city, editor, tile);
    if (!isWater)
        use.showRefusal("can't add water here", tile);
    addingWater = isWater.value_or(false);
    return isWater.has_value();
}

void WaterTool::resumeCity() {
    use.traffic.enableBoats();
}

TextureTool::TextureTool(Workbench& use) : BlockTool(use, UiMode::texture, {.givesTreesBack = false}) {
    select(use.memory.lastTextureSelected);
    use.fadeGrid(0.2);
    use.setBuildingTransparency(0.4, true);
}

void TextureTool::addControls(const Group& group) {
    const auto yes = [this] {
        countTextures();
        commitEdits();
    };
    addPalette(group);
    ModeBar bar(use.kit, group, mode);
    bar.addYesNo(yes, [this] { cancelEdits(); });
    bar.addSwitchAtLeft(blockModeSwitch());
}

void TextureTool::addPalette(const Group& group) {
    const ui::Kit& kit = use.kit;
    const Group strip = addPaletteStrip(kit, group);
    const Size size{kit.screen.W - 100, 60};
    const engine::ScrollView view(strip, {.topLeft = {-size.width / 2, -size.height / 2},
                                          .size = size,
                                          .scrolling = engine::Scrolling::horizontal});
    view.setMask({kit.display.textures().picture("images/assets/addtransportmask.png"), {}, size});
    // The margin after the last card equals the one before the first. With 61 entries the last
    // centre is 55 + 60 * 90 = 5455, so the content is 5510 wide.
    view.setScrollSize({cardX(std::ssize(palette) - 1) + firstCardX, size.height});

    const Shape marker = addChoiceMarker(view.content(), 55, 70);
    for (std::ptrdiff_t position = 0; const int id : palette) {
        const double x = cardX(position++);
        kit.getImage(view.content(), "texture" + std::to_string(id), {x, 28},
                     Size{1.4 * map::tileW, 1.4 * map::tileH})
            .setYScale(use.gameStats.yScaleOffset)
            .setFill(Colour::grey(use.gameStats.isNight ? 0.7 : 1))
            .onTap([=, this](const engine::TapEvent&) {
                marker.setX(x);
                select(id);
                return true;
            });
        if (id == use.memory.lastTextureSelected)
            marker.setX(x);
    }
    // Scrolls only if the chosen card's centre lies beyond the first screenful. The 0.7 is half a
    // card's width of 1.4 tiles, which keeps the card from being cut in the middle.
    if (marker.x() > size.width)
        view.scrollToPosition({0.7 * map::tileW - marker.x(), 0});
    addChevron(kit, strip, view, ui::Chevron::left);
    addChevron(kit, strip, view, ui::Chevron::right);
}

void TextureTool::select(int groundType) {
    use.memory.lastTextureSelected = use.world.view.uiModeNumber = groundType;
    // A corner tapped with the former texture must not begin a rectangle in the new one.
    lastTap.reset();
}

bool TextureTool::tapTile(TilePos tile) {
    toggleTexture(use.city, use.cache, tile, use.memory.lastTextureSelected);
    return true;
}

void TextureTool::tapBlock(const Block& block) {
    paintTexture(use.city, use.cache, block, use.memory.lastTextureSelected);
}

} // namespace plotmere
