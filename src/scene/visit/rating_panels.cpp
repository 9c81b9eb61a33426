/*
 * Draws a panel in which the player picks a number of stars, and one that sums up the ratings of a
 * city with a bar for each row. Both start from addClosablePanel, which gives them their lock,
 * back key, close image and fades. Nothing is kept outside the panel: that a star has been picked
 * is marked on the panel's own group.
 */
#include "scene/visit/rating_panels.hpp"

#include "engine/core/text.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

#include <algorithm>

namespace plotmere {
namespace {

constexpr int mostStars = 5;

/// Empty for two and four stars.
std::string verdictOf(const ui::Kit& kit, int stars) {
    return stars == 1   ? kit.translate("good")
           : stars == 3 ? kit.translate("very good")
           : stars == 5 ? kit.translate("masterful")
                        : "";
}

Group addClosablePanel(const ui::Kit& kit, const Group& parent, Point centre, Size size, Millis fadeTime) {
    const Group panel = parent.addGroup(centre);
    // Shared by the lock and the back key. It holds the panel by value, so it works after the
    // function has returned.
    const auto close = [panel, fadeTime] { panel.to(fadeTime).alpha(0).removeAtEnd(); };
    ui::createScreenLock(kit, panel, 0).onTouchEnded(close);
    ui::onBackKey(kit, panel, close);
    panel.addRoundedRect({}, size, 10).setFill(theme::UIColour3);
    // The image has no handler of its own. In a panel of 360 by 150 it is centred at (155, -50),
    // near the upper right corner.
    kit.getImage(panel, "close", {size.width / 2 - 25, 25 - size.height / 2}, Size{40, 40});
    panel.from(100ms).alpha(0);
    return panel;
}

// Star 3 stands in the middle, star 1 at -120 and star 5 at 120.
Point starPlace(int star) {
    return {60.0 * (star - 3), 5};
}

} // namespace

Group showRatingPopup(const ui::Kit& kit, const Group& parent, Point centre,
                      std::function<void(int)> onRated) {
    struct Rated {};
    const Group panel = addClosablePanel(kit, parent, centre, {360, 150}, 100ms);
    const Text title =
        ui::addTextNoWidth(kit, panel, {0, -50}, kit.translate("rate this city?"), 24, theme::UIColour2);
    // Divided by the text's scale to turn a width in the panel into the text's own units: at a
    // scale of 0.5, 260 becomes 520.
    title.shrinkToFit({260 / title.xScale(), 34});
    // Holds `kit` by reference, and the stars' touch handlers keep a copy of this lambda, so the
    // kit must outlive the panel.
    const auto addStar = [&kit, panel](int star, Colour colour) {
        const Group group = panel.addGroup(starPlace(star));
        kit.getImage(group, "blackstar", {}, Size{55, 55}).setFill(colour);
        group.addText({.text = std::to_string(star), .position = {0, 2}, .size = 15});
        return group;
    };
    const auto rate = [panel, addStar, onRated = std::move(onRated)](int stars) {
        // The panel stays up for 750 ms after the first tap. The mark makes further taps in that
        // time do nothing, which keeps onRated to a single call.
        if (panel.attached<Rated>())
            return;
        panel.attach<Rated>();
        // Coloured stars are laid over the grey ones, one after another. The fifth starts after
        // 250 ms and is full at 375 ms, before the panel begins to fade at 500 ms.
        for (int star = 1; star <= stars; ++star)
            addStar(star, theme::UIColour5).setAlpha(0).to(125ms).delay(50ms * star).alpha(1);
        panel.to(250ms).delay(500ms).alpha(0).removeAtEnd();
        onRated(stars);
    };
    for (int star = 1; star <= mostStars; ++star) {
        addStar(star, Colour::grey(0.5)).onTouchEnded([rate, star] { rate(star); });
        ui::addText(kit, panel, starPlace(star) + Point{0, 46}, verdictOf(kit, star),
                    {.size = 12, .width = 110});
    }
    return panel;
}

void showRatingsPanel(const ui::Kit& kit, const Group& parent, Point centre,
                      const std::optional<Ratings>& answered) {
    const Group panel = addClosablePanel(kit, parent, centre, {640, 340}, 200ms);
    // A request that failed is shown as one that found no ratings.
    const Ratings ratings = answered.value_or(noRatings);
    // `most` is the largest single count, against which the bars are measured.
    double total = 0, most = 0;
    for (const RatingCount& row : ratings) {
        total += row.number;
        most = std::max(most, row.number);
    }
    // Rounded to one decimal: a mean of 4.26 becomes 42.6, then 43, and is shown as 4.3.
    ui::addTextNoWidth(kit, panel, {-225, -130},
                       engine::numberText(roundHalfUp(meanRating(ratings) * 10) / 10), 40);
    const std::string count = kit.commaValue(total);
    ui::addText(kit, panel, {-135, -128},
                total == 1 ? kit.translate("<> rating", count) : kit.translate("<> ratings", count),
                {.size = 18, .width = 300, .align = Align::left});

    double y = -78;
    for (const RatingCount& row : ratings) {
        ui::get5StarRatingImage(kit, panel, row.rating, {150, 30}).setPosition({-225, y});
        ui::addText(kit, panel, {-225, y + 22}, verdictOf(kit, row.rating),
                    {.size = 14, .colour = theme::UIColour2, .width = 170});
        // Bars are relative to the largest count and not to the total: counts of 8 and 2 give 1
        // and 0.25. Without ratings `most` is 0, hence divideOr.
        ui::newCoverageBar({.group = panel,
                            .position = {-135, y},
                            .dimensions = {450, 22},
                            .scale = divideOr(row.number, most),
                            .text = kit.commaValue(row.number),
                            .color = theme::UIColour2});
        y += 50;
    }
}

} // namespace plotmere
