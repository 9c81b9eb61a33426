/*
 * Lets the player choose tiles, shows in red what would go, and clears it on YES. Taps and blocks
 * both end in highlightBulldozeArea, which keeps selection, marks and tint in step. commit then
 * either clears the marks or reports that nothing was selected, and ends the edit. Traffic is
 * stopped before networks are cut and started again once they are rebuilt.
 */
#include "scene/editing/tools/bulldoze_tool.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/sfx.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/building_outline.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/tools/network_traits.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

namespace {

/// A tunnel's mark colours the tile's road, railway and portal; any other, every network with its lights and
/// props.
std::vector<Node> markedPieces(const TileGraphics& drawn, bool isTunnel) {
    if (isTunnel)
        return {drawn.roadGraphic, drawn.trackGraphic, drawn.tunnelTopGraphic};
    return {drawn.roadGraphic,   drawn.pathGraphic,     drawn.railwayGraphic,     drawn.trackGraphic,
            drawn.bridgeGraphic, drawn.overpassGraphic, drawn.streetLightGraphic, drawn.roadPropsGraphic};
}

} // namespace

BulldozeTool::BulldozeTool(Workbench& use) : BlockTool(use, UiMode::bulldoze, {}) {
    blockLimit = maxBulldozeChanges;
}

void BulldozeTool::addControls(const Group& group) {
    ModeBar(use.kit, group, mode).addYesNo([this] { commit(); }, [this] { cancelEdits(); });
}

bool BulldozeTool::tapTile(TilePos tile) {
    // A tap while something is selected clears the selection; otherwise it selects that one tile.
    // The return value is read afterwards, so it tells whether a selection exists now.
    highlightBulldozeArea(selection ? std::nullopt : std::optional(TileArea{tile, tile}));
    return selection.has_value();
}

void BulldozeTool::highlightBulldozeArea(std::optional<TileArea> area) {
    // The old tint must go before marks is replaced, because tintMarked finds its tiles through
    // marks. In the other order the former tiles would stay red.
    tintMarked(false);
    selection = area;
    marks = area ? markForBulldozing(use.city, *area) : std::vector<BulldozeMark>();
    tintMarked(true);

    const Group layer = use.world.layers.landHighlightDisplayGroup;
    layer.clear();
    // A colour effect rides in the vertices, so the pulsing marks still draw as one batch.
    for (const BulldozeMark& mark : marks)
        addTileMark(use.kit, layer, mark.tile)
            .setFill(Colour{0.5, 0, 0})
            .setAlpha(0.6)
            .setEffect(effects::brightness(0))
            .to(2000ms)
            .alpha(0.8)
            .effect("intensity", 0.4)
            .easing(ease::continuousLoop)
            .repeat();
}

void BulldozeTool::tintMarked(bool isRed) const {
    const auto effect = isRed ? std::optional(effects::colouriseflat(0.5)) : std::nullopt;
    for (const BulldozeMark& mark : marks) {
        const TileGraphics& drawn = use.world.graphics[mark.tile];
        const bool isTunnel = mark.type == BulldozeMark::Type::tunnel;
        for (const Node& piece : markedPieces(drawn, isTunnel))
            setEffectWithin(piece, effect);
        // Trees are drawn in the tile's image and not in a network piece, so they need a tint of
        // their own. A tunnel mark leaves the tree above it uncoloured.
        if (!isTunnel && holdsOrdinaryTree(use.city.buildings[mark.tile]))
            addTint(drawn.image, isRed ? Tint::red : Tint::clear);
    }
}

// Marks can exist with nothing on them to clear, hence the test of their contents. commitEdits
// runs whatever the outcome.
void BulldozeTool::commit() {
    if (std::ranges::any_of(marks,
                            [this](const BulldozeMark& mark) { return hasAnythingToClear(use.city, mark); }))
        clearMarked();
    else if (selection)
        use.showRefusal("nothing selected", middleOf(*selection));
    commitEdits();
}

void BulldozeTool::clearMarked() {
    int order = 0;
    std::vector<NetworkKind> cut;
    bool strandsTrain = false;
    // Gathers what the cut will hit while the tiles still hold their networks; bulldoze comes
    // later. The order starts at 1 and skips marks with nothing to clear.
    for (const BulldozeMark& mark : marks) {
        if (!hasAnythingToClear(use.city, mark))
            continue;
        use.world.effects.animate(mark.tile, TileAnimation::destroy, {.singleCell = true, .order = ++order});
        const Tile& tile = use.city.buildings[mark.tile];
        for (NetworkKind kind :
             {NetworkKind::path, NetworkKind::road, NetworkKind::monorail, NetworkKind::railway})
            if (carries(tile, kind) || (kind == NetworkKind::road && tile.isOverpass))
                cut.push_back(kind);
        // isRailway goes with the monorail, isTrack with the train.
        strandsTrain = strandsTrain || (tile.isRailway && use.traffic.isAMonorailHere(mark.tile)) ||
                       (tile.isTrack && use.traffic.isATrainHere(mark.tile));
    }

    // Felling trees alone leaves the traffic running.
    constexpr std::array stopped{NetworkKind::road, NetworkKind::monorail, NetworkKind::railway};
    if (!cut.empty())
        for (NetworkKind kind : stopped)
            std::invoke(traitsOf(kind).stop, use.traffic);
    // The selection can be dereferenced: marks is filled only together with it, and commit comes
    // here only when a mark has something to clear.
    use.gameStats.totalBuildingsDestroyed += bulldoze(use.city, use.cache, marks, *selection);
    rebuildNetworks();
    if (!cut.empty())
        for (NetworkKind kind : stopped) {
            const NetworkTraits& network = traitsOf(kind);
            // A network is restarted only if it offers a restart, was cut itself and a train or
            // monorail stood on a marked tile. Otherwise it just starts again, as do networks that
            // were stopped but not cut.
            const bool isRemade = network.restart && strandsTrain && std::ranges::count(cut, kind) > 0;
            std::invoke(isRemade ? network.restart : network.start, use.traffic);
        }
    use.sfx.play(SoundEffect::remove);
}

} // namespace plotmere
