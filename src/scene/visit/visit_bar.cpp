/*
 * Draws the bar at the foot of the screen for a visited city, and carries out what its buttons do.
 * build clears the bar and draws it again from the current state, so like and addFriend change
 * that state first and then call it. Pop-ups hang on the group instead of the bar, and so outlast
 * a rebuild. Other buttons send a control to the HUD or call goHome. Callbacks are tied to the
 * group's scope or to `request`, because they use this object.
 */
#include "scene/visit/visit_bar.hpp"

#include "frame/ui/effects.hpp"
#include "frame/ui/panels.hpp"
#include "scene/hud/hud.hpp"
#include "scene/play/loading_card.hpp"
#include "scene/visit/rating_panels.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"

namespace plotmere {

VisitBar::VisitBar(const Needs& needs, const Group& group, CityRow row, std::function<void()> goHome)
    : use(needs), group(group), city(std::move(row)), goHome(std::move(goHome)) {
    build();
    use.kit.display.resized.connect(group.scope(), [this] {
        build();
        // It stays beside the like button, at the bar's left end.
        if (ratingPopup.isLive())
            ratingPopup.setX(ratingPopupX());
    });
    // The bar is already up with an active like button when the answer comes. Only a definite yes
    // greys it, and the exchange skips the rebuild if the player has liked the city in the
    // meantime.
    use.dataServer.hasLikedCity(group.scope(), city.deviceID, [this](std::optional<bool> answer) {
        if (answer == true && !std::exchange(isLiked, true))
            build();
    });
}

void VisitBar::build() {
    const ui::Kit& kit = use.kit;
    const ScreenMetrics& screen = kit.screen;
    group.setPosition({screen.centre().x, screen.originY + screen.H - 35});
    bar.clear();
    // Its top edge 30 above the bar's centre, and down to the edge of the screen, which 30 below would miss.
    bar.addRect({0, 2.5}, {screen.W + 2, 65}).setFill(theme::UIFill).swallowTouches();
    // Measured from the bar's centre, which lies 35 above the foot of the screen, this comes to 25
    // below the top.
    const Point banner{0, 60 - screen.H};
    ui::addFadedBar(bar, banner, {500, 40}, Colour::grey(0.1), 0.7);
    const Text name = ui::addTextNoWidth(kit, bar, banner, shortNameOf(city), 28);
    name.shrinkToFit({440 / name.xScale(), 40});
    addFigure(-100, kit.translate("population"), city.residential);
    addFigure(100, kit.translate("likes"), city.likes);

    const double edge = screen.W / 2;
    // An empty action gives a grey button without a handler.
    const auto addButton = [&](double x, Icon icon, const std::function<void()>& action) {
        const Image button = addIcon(kit, bar, icon, {x, 0});
        if (action)
            onControlTap(button, [action](const TouchEvent&) { action(); });
        else
            button.setEffect(effects::grayscale());
        return button;
    };
    // The null turns into an empty function, by which addButton knows that the button is spent.
    const auto unless = [](bool isDone, std::function<void()> action) {
        return isDone ? nullptr : std::move(action);
    };
    const auto report = [this](HudControl control) {
        return [this, control] { use.hud.tapped.emit(control); };
    };
    const bool isFriend = use.gameStats.isFriend(city.deviceID);

    // Once isLiked is set, the rebuilt button has no handler, so a city is liked at most once from
    // this bar.
    addButton(60 - edge, Icon::yes, unless(isLiked, [this] { like(); }));
    addButton(120 - edge, isFriend ? Icon::isFriend : Icon::addFriend,
              unless(isFriend, [this] { addFriend(); }));
    addButton(180 - edge, Icon::grid, report(HudControl::grid));
    addButton(240 - edge, Icon::ratings, [this] { openRatings(); });
    addButton(edge - 180, Icon::cityMap, report(HudControl::cityMap));
    setLeaderboardIcon(kit, addButton(edge - 120, Icon::leaderboard, report(HudControl::leaderboard)),
                       use.dataServer.isOnline());
    addButton(edge - 60, Icon::home, goHome);
}

void VisitBar::addFigure(double x, std::string_view label, double value) const {
    const Text heading = ui::addTextNoWidth(use.kit, bar, {x, -15}, label, 22, theme::UIColour3);
    heading.shrinkToFit({180 / heading.xScale(), 30});
    ui::addTextNoWidth(use.kit, bar, {x, 12}, use.kit.commaValue(value), 24);
}

void VisitBar::like() {
    isLiked = true;
    // Raised here so that the rebuilt bar counts the new like without waiting for the server.
    ++city.likes;
    use.dataServer.likeMap(city.deviceID);
    build();
    // The handle is kept so that a change of the window can move the pop-up.
    ratingPopup = showRatingPopup(use.kit, group, {ratingPopupX(), -115}, [this](int stars) { rate(stars); });
}

double VisitBar::ratingPopupX() const {
    // The centre is 210 from the left edge of the screen, so a pop-up 360 wide reaches from 30 to
    // 390.
    return 210 - use.kit.screen.W / 2;
}

void VisitBar::rate(int stars) {
    // Ratings already fetched are reused by openRatings, so the player's own is added to the
    // matching row here; otherwise the panel would show the old count.
    if (visitRatings)
        for (RatingCount& row : *visitRatings)
            row.number += row.rating == stars ? 1 : 0;
    use.dataServer.rateMap(city.deviceID, stars);
}

void VisitBar::addFriend() {
    // Not saved here: during a visit the record's city figures are the visited city's, so the record is
    // written only once the own city is back, friend included.
    use.gameStats.addFriend(city.deviceID);
    build();
}

void VisitBar::openRatings() {
    const auto show = [this] { showRatingsPanel(use.kit, group, {0, -215}, visitRatings); };
    // An answer is kept as long as the bar lives. A failed request leaves visitRatings empty, so
    // the next tap asks again.
    if (visitRatings)
        return show();
    // Drops a request still under way, so that two quick taps do not open two panels.
    request.cancelAll();
    use.dataServer.getRatings(request, city.deviceID, [this, show](const std::optional<Ratings>& ratings) {
        visitRatings = ratings;
        show();
    });
}

} // namespace plotmere
