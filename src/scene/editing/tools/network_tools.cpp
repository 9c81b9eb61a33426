/*
 * Lays the lines of every network tile by tile and plans tunnels and overpasses as whole spans.
 * LineTool changes the map at each tap and marks the tiles that a straight line could reach next;
 * YES settles all its edits together. SpanningTool passes taps to a SpanTool and redraws its
 * preview after each step, and it stays open from one confirmed span to the next. Both take their
 * network's traffic functions from the traits table, stopping that traffic on opening and starting
 * it again in resumeCity, except for the subway, which has none.
 */
#include "scene/editing/tools/network_tools.hpp"

#include "city/networks/auto_extension.hpp"
#include "city/networks/overpass_tool.hpp"
#include "city/networks/tunnel_tool.hpp"
#include "frame/ui/effects.hpp"
#include "render/world_rendering.hpp"
#include "scene/editing/display/highlights.hpp"
#include "scene/editing/display/network_views.hpp"
#include "scene/editing/tools/network_traits.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {
namespace {

// Dirt roads, road tunnels and overpasses all fall to the default and count as road.
NetworkKind networkOf(UiMode mode) {
    switch (mode) {
    case UiMode::path: return NetworkKind::path;
    case UiMode::monorail: return NetworkKind::monorail;
    case UiMode::railway:
    case UiMode::railwayTunnel: return NetworkKind::railway;
    case UiMode::subway: return NetworkKind::subway;
    default: return NetworkKind::road;
    }
}

// Not for the subway, whose traits have no stop function to invoke.
void pauseNetwork(const Workbench& use, const NetworkTraits& network) {
    std::invoke(network.stop, use.traffic);
    if (network.isStation)
        markStations(use, use.world.layers.tunnelHighlightDisplayGroup, network.isStation);
}

std::unique_ptr<SpanTool> makeSpanTool(Workbench& use, UiMode mode) {
    if (mode == UiMode::overpass)
        return std::make_unique<OverpassTool>(use.city, use.cache, use);
    return std::make_unique<TunnelTool>(use.city, use.cache, use, networkOf(mode));
}

} // namespace

LineTool::LineTool(Workbench& use, UiMode mode)
    : MapTool(use, mode, {.network = networkOf(mode), .givesTreesBack = mode != UiMode::subway}),
      network(traitsOf(networkOf(mode))),
      surface(mode == UiMode::road2 ? Surface::dirt : Surface::paved) {
    if (mode == UiMode::subway) {
        use.fadeGrid(0.15);
        showSubwayView(use);
    } else {
        revealGround();
        dimOtherNetworks(use, mode, 0.4);
        pauseNetwork(use, network);
    }
}

void LineTool::addControls(const Group& group) {
    ModeBar(use.kit, group, mode).addYesNo([this] { commit(); }, [this] { cancelEdits(); });
}

// Marks left by the previous tap decide what this one means: on a marked target it lays the line,
// elsewhere it toggles the tile if the rules allow. New marks are then worked out from the tile's
// state after the change.
void LineTool::tap(TilePos at) {
    const Tile& tile = use.city.buildings[at];
    const bool endsLine =
        std::ranges::any_of(marks, [at](const ReachMark& mark) { return mark.isTarget && mark.tile == at; });
    const bool isAccepted = endsLine || mayTap(use.city, network.kind, at);
    if (endsLine)
        layLine(*lastTap, at);
    else if (isAccepted)
        editor.toggle(network.kind, at, surface);
    else if (!network.refusal.empty())
        use.showRefusal(network.refusal, at);

    // `tile` refers to the map, so this sees the edit just made: a tile whose network was removed
    // leads nowhere. Nor does a bridge tile, except for the subway.
    const bool leadsOn =
        isAccepted && carries(tile, network.kind) && (tile.indexBridge == 0 || mode == UiMode::subway);
    marks = leadsOn ? reachFrom(use.city, network.kind, at) : std::vector<ReachMark>();
    highlightGround(use, marks);
    // Set even for a refused tile. That starts no line, because its marks are empty.
    lastTap = at;
}

void LineTool::layLine(TilePos from, TilePos to) {
    // Valid only while `marks` still holds the targets reached from `from`, so tap() replaces them
    // afterwards.
    const Direction heading = *std::ranges::find(marks, to, &ReachMark::tile)->arrow;
    for (TilePos at = from; at != to;) {
        at = step(at, heading);
        // Toggling a tile that already carries the network would remove it, so such tiles are
        // passed over. From (2, 5) to (5, 5) with track on (3, 5), only (4, 5) and (5, 5) are
        // toggled.
        if (!carries(use.city.buildings[at], network.kind))
            editor.toggle(network.kind, at, surface);
    }
    use.playPlaceSound();
}

void LineTool::commit() {
    const std::vector<TileEdit>& edits = use.cache.uiMoves();
    // Asked before the rebuild and acted on after it, so that the restart finds the finished
    // network. Only monorail and railway have trains to ask about.
    const bool strandsTrain =
        network.isTrainHere && std::ranges::any_of(edits, [this](const TileEdit& edit) {
            return !edit.added && std::invoke(network.isTrainHere, use.traffic, edit.tile);
        });
    use.gameStats.*network.placed += countAdded();
    if (!edits.empty()) {
        if (mode != UiMode::subway)
            checkNetwork(use.city, use.cache, network.kind);
        rebuildNetworks();
    }
    if (strandsTrain)
        std::invoke(network.restart, use.traffic);
    commitEdits();
}

void LineTool::resumeCity() {
    if (mode == UiMode::subway)
        hideSubwayView(use);
    else
        std::invoke(network.start, use.traffic);
}

SpanningTool::SpanningTool(Workbench& use, UiMode mode)
    : MapTool(use, mode, {.network = networkOf(mode)}),
      network(traitsOf(networkOf(mode))),
      span(makeSpanTool(use, mode)),
      uiOverlay(addUprightGroup(use.world.layers, use.world.layers.overlayUIDisplayGroup)) {
    // Confirming leaves the tool open. The fresh preview then shows or hides these buttons for the
    // next span.
    const auto yes = [this] {
        span->confirm();
        rebuildNetworks();
        showPreview();
    };
    const auto no = [this] {
        span->cancel();
        showPreview();
    };
    addToolButton(use.kit, uiOverlay, Icon::yes, {-36, 64}, yes,
                  [this] { return span->preview().canConfirm; });
    addToolButton(use.kit, uiOverlay, Icon::no, {36, 64}, no);
    revealGround();
    pauseNetwork(use, network);
    showPreview();
}

// This NO ends the tool, whereas the one in the world drops only the span being planned.
void SpanningTool::addControls(const Group& group) {
    ModeBar(use.kit, group, mode).addButton(Icon::no, [this] { cancel(); });
}

void SpanningTool::tap(TilePos tile) {
    // An overpass cannot begin or end on a tunnel exit, so such a tap changes nothing.
    if (mode == UiMode::overpass && isTunnelExit(use.city.buildings[tile]))
        return;
    span->tap(tile);
    showPreview();
}

// What was confirmed before stays, and is saved now.
void SpanningTool::cancel() {
    span->cancel();
    showPreview();
    rebuildNetworks();
    commitEdits();
}

void SpanningTool::resumeCity() {
    std::invoke(network.start, use.traffic);
}

void SpanningTool::showPreview() {
    const SpanPreview& preview = span->preview();
    std::vector<ReachMark> marks;
    for (const SpanMark& mark : preview.marks)
        marks.push_back({mark.tile, mark.number, mark.arrow});
    const Colour numberColour = mode == UiMode::overpass ? Colour{0.35, 0.35, 0.5} : Colour{0.25, 0.25, 0.25};
    highlightGround(use, marks,
                    {.alpha = 0.35,
                     .font = use.kit.textFont(),
                     .numberSize = 8,
                     .numberWidth = 50,
                     .numberColour = numberColour,
                     .arrowSize = {20, 10},
                     .arrowLead = 0});

    // The old tint goes first: the new line may be shorter or elsewhere, and clearing it later
    // could wipe the new tint where the two overlap.
    if (redLine)
        tintLine(*redLine, false);
    redLine = preview.isRed ? preview.line : std::nullopt;
    if (redLine)
        tintLine(*redLine, true);

    const Group course = use.world.layers.overlayDisplayGroup;
    // Cleared for every preview, so no deck of a former course remains when there is no line.
    course.clear();
    if (preview.line && mode != UiMode::overpass)
        for (TilePos at : *preview.line)
            addCourseMarker(course, at,
                            preview.line->low.x == preview.line->high.x ? Axis::alongY : Axis::alongX,
                            preview.isRed);

    uiOverlay.setVisible(preview.popUp.has_value());
    if (preview.popUp)
        uiOverlay.setPosition(tileCentre(*preview.popUp));
}

// A faint deck over each tile of the tunnel, drawn from the network's own sheet.
void SpanningTool::addCourseMarker(const Group& course, TilePos at, Axis axis, bool isRed) const {
    const bool isRoad = mode == UiMode::roadTunnel;
    const engine::Picture& deck =
        use.world.sheets.frame(isRoad ? WorldSheet::roads : WorldSheet::transport, isRoad ? 55 : 45);
    if (!deck)
        return;
    // Anchored at its bottom centre, half a tile below the tile's centre, so a picture taller than
    // the tile rises above it. The sheet's single drawing is mirrored for the other axis.
    course.addImage(deck, Size{map::tileW, isRoad ? map::roadH : map::tileH})
        .setAnchor(0.5, 1)
        .setPosition(tileCentre(at) + Point{0, map::tileH / 2.0})
        .setXScale(axis == Axis::alongX ? -1 : 1)
        .setFill(isRed ? Colour{0.8, 0, 0} : engine::white)
        .setAlpha(0.25);
}

void SpanningTool::tintLine(TileArea line, bool isRed) const {
    // No effect means the tint is taken away, so the same loop serves both to colour and to
    // restore.
    const auto effect = isRed ? std::optional(effects::colouriseflat(0.5)) : std::nullopt;
    for (TilePos at : line) {
        const TileGraphics& drawn = use.world.graphics[at];
        if (mode == UiMode::overpass) {
            setEffectWithin(drawn.overpassGraphic, effect);
            setEffectWithin(drawn.streetLightGraphic, effect);
        } else {
            setEffectWithin(drawn.tunnelTopGraphic, effect);
        }
    }
}

} // namespace plotmere
