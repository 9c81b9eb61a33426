/*
 * Maps each tool mode to the two keys that the tool's bar passes to `translate`, one for the hint
 * on the bar and one for the help box. It is a plain lookup without state. As the English wording
 * itself is the key, a change to a single letter, space or line break makes a different key, and
 * the translations have to follow.
 */
#include "scene/editing/display/mode_texts.hpp"

namespace plotmere {

// The views point at string literals, which last as long as the program, so callers may keep them.
ModeTexts textsOf(UiMode mode) {
    switch (mode) {
    // Both road modes share one pair of texts.
    case UiMode::road:
    case UiMode::road2:
        // Adjacent literals join into one string with nothing between them, so the space before a
        // closing quote is needed: without it "on the " and "road" would run together. The double
        // spaces and the blank lines between paragraphs are part of the key too.
        return {"add or remove roads by tapping on the grid",
                "tap on the grid where you want to build your roads.  to remove roads, simply tap on the "
                "road.\n\nto build a road bridge you need to place a road on a ground/water boundary and a "
                "bridge will automatically be built.\n\nroads will add minor pollution to your city."};
    // Has the bridge paragraph of the roads but none about pollution or ecology.
    case UiMode::path:
        return {"add or remove paths by tapping on the grid",
                "tap on the grid where you want to build your paths.  to remove paths, simply tap on the "
                "path.\n\nto build a path bridge you need to place a path on a ground/water boundary and a "
                "bridge will automatically be built."};
    case UiMode::monorail:
        return {
            "add or remove monorail by tapping on the grid",
            "tap on the grid where you want to build your monorail.  to remove monorail, simply tap on the "
            "monorail.\n\nto build a monorail bridge you need to place monorail on a ground/water boundary "
            "and a bridge will automatically be built.\n\nmonorails will add ecology to your city."};
    case UiMode::railway:
        return {
            "add or remove railway by tapping on the grid",
            "tap on the grid where you want to build your railways.  to remove railway, simply tap on the "
            "railway.\n\nto build a railway bridge you need to place railway on a ground/water boundary and "
            "a bridge will automatically be built.\n\nrailways will add ecology to your city."};
    // The help has no bridge paragraph, unlike that of the other line modes.
    case UiMode::subway:
        return {"add or remove subway by tapping on the grid",
                "tap on the grid where you want to build your subway.  to remove subway, simply tap on the "
                "subway.\n\nsubways will add ecology to your city."};
    // The hint comes back as the first sentence of the help, but the two are separate keys. A new
    // wording has to be made in both.
    case UiMode::water:
        return {"add or remove rivers by tapping on the grid",
                "add or remove rivers by tapping on the grid.\n\nyou can enable block mode to change an "
                "entire area at once."};
    // Also covers a mode that `openTool` does not open, so a case is needed here even where that
    // function has nothing to do.
    case UiMode::remove:
        return {"select the buildings you want to remove",
                "to delete buildings you need to select them.\n\nyou can select multiple buildings to be "
                "removed.\n\ndeletion is permanent and cannot be undone."};
    // Names the outline's colours, white for a place that will do and red for one that will not,
    // so the text depends on how the outline is drawn. `UiMode::move` is not listed beside it and
    // gets empty texts.
    case UiMode::building:
        return {"position your building by dragging it or tap where you want it to go",
                "you can 'tap and drag' or simply tap an empty tile to place your building.  most buildings "
                "will need to be placed by roads (or other transportation).\n\nif the building has a white "
                "outline you can place it.  if the outline goes red then the building cannot be placed "
                "there.\n\ncity services provide an area of effect so space them out evenly (and upgrade "
                "them) for the most efficient coverage."};
    // Road and railway tunnels share a text that speaks only of "a tunnel". A text naming either
    // kind would need a case of its own.
    case UiMode::roadTunnel:
    case UiMode::railwayTunnel:
        return {"add or remove a tunnel by tapping on the grid",
                "tunnels must start and end on clear ground tiles and must be straight.\n\ntap where you "
                "want to start your tunnel and then tap where you want it to end."};
    // Follows the tunnels' wording, two taps for start and end, but needs its own keys because the
    // noun differs.
    case UiMode::overpass:
        return {"add or remove an overpass by tapping on the grid",
                "overpasses must start and end on clear ground tiles and must be straight.\n\ntap where you "
                "want to start your overpass and then tap where you want it to end."};
    // The help describes an up and a down button, so it has to stay in step with the controls on
    // that tool's bar.
    case UiMode::roadUpgrade:
        return {"select the roads or paths you want to upgrade",
                "tap on a road or path to upgrade it. tap again to downgrade it if it was previously "
                "upgraded.\n\nuse the up button to upgrade all roads and paths, and the down button to "
                "remove all upgrades."};
    // The counterpart of `remove`: this text promises that buildings stay, while that one is about
    // buildings alone.
    case UiMode::bulldoze:
        return {"select the area you want to remove",
                "select the area you want to bulldoze.\n\nthis will remove everything apart from "
                "buildings.\n\ndeletion is permanent and cannot be undone."};
    // Differs from `remove` in that the number of buildings is bound by the warehouse's capacity.
    case UiMode::warehouse:
        return {"select the buildings you want to store in your warehouse",
                "to store buildings in your warehouse you need to select them.\n\nyou can select multiple "
                "buildings to be stored as long as you have enough warehouse capacity."};
    // Shares its closing words about block mode with `water`, though the whole string is the key,
    // so each help is translated separately.
    case UiMode::texture:
        return {"add or remove ground textures by tapping on the grid",
                "tap on the land to change the ground texture.\n\ntextures can be added and removed.\n\nyou "
                "can enable block mode to change an entire area at once."};
    // Mentions the refresh button and three densities, which ties the text to the forest tool's
    // controls.
    case UiMode::trees:
        return {"select the area you want to place trees",
                "select the area you want to place a forest.  this will place trees on all empty "
                "tiles.\n\nuse the refresh button to generate a new random forest.\n\nyou can create low, "
                "medium or high density forests."};
    // Reached by `none`, `move` and `heatmap`, among others. A new mode gets two empty views until
    // it has a case here.
    default: return {};
    }
}

} // namespace plotmere
