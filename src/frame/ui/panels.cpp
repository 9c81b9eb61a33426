/*
 * Draws the panels, bars, chevrons and star rows that screens are built from, and the lock that
 * keeps input from what lies beneath a pop-up. What must fit the window registers its layout with
 * `followScreen`, which runs it at once and after each resize. Those layouts hold `kit` by
 * reference, so it must outlast the shapes.
 */
#include "frame/ui/panels.hpp"

#include "frame/core/numbers.hpp"
#include "frame/ui/modal.hpp"

namespace plotmere::ui {

Shape addPanel(const Group& group, Size size, Point centre, double strokeWidth, double cornerRadius) {
    return group.addRoundedRect(centre, size, cornerRadius)
        .setFill(Colour::grey(0.1))
        .setStroke(strokeWidth, Colour::grey(0.25));
}

// The border is the larger rectangle showing 2 points around the smaller one, so the order of the
// two matters.
void addFolderPanel(const Group& group, Point centre, Size size) {
    group.addRect(centre, size).setFill(theme::UIColour4);
    group.addRect(centre, {size.width - 4, size.height - 4}).setFill(theme::UIColour3);
}

// The width includes both fades: 600 gives a middle of 520 and two ends of 40, centred at 280
// either side. A width below 80 would make the middle negative.
Group addFadedBar(const Group& group, Point centre, Size size, Colour colour, double alpha) {
    constexpr double fadeWidth = 40;
    const Group bar = group.addGroup(centre);
    const double middle = size.width - 2 * fadeWidth;
    bar.addRect({}, {middle, size.height}).setFill(colour.withAlpha(alpha));
    for (const auto& [side, direction] : {std::pair{-1, engine::Towards::left}, {1, engine::Towards::right}})
        bar.addRect({side * (middle + fadeWidth) / 2, 0}, {fadeWidth, size.height})
            .setFill(Gradient{colour.withAlpha(alpha), colour.withAlpha(0), direction});
    return bar;
}

Group addScreenWideBar(const Kit& kit, const Group& group, Point centre, double height, Colour colour,
                       double alpha, double overhang) {
    const Group holder = group.addGroup(centre);
    // The bar is rebuilt inside a lasting holder, so the group that the caller was given stays
    // valid when the window changes.
    followScreen(kit, holder, [&kit, holder, height, colour, alpha, overhang] {
        holder.clear();
        addFadedBar(holder, {}, {kit.screen.W + 2 * overhang, height}, colour, alpha);
    });
    return holder;
}

Shape createScreenLock(const Kit& kit, const Group& group, double alpha,
                       std::function<void(const TouchEvent&)> handler) {
    // The size is left empty here because `followScreen` sets it straight away. Being hit testable
    // is set apart from the alpha, so a lock can be fully transparent and still take touches.
    const Shape lock = group.addRect({}, {}).setFill(Colour::grey(0.1)).setAlpha(alpha).setHitTestable(true);
    // Centred on the screen wherever the group stands, now and when the screen changes; large enough for the
    // group to be moved later.
    followScreen(kit, lock, [&kit, group, lock] {
        lock.setPosition(group.contentToLocal(kit.screen.centre()))
            .setSize({3 * kit.screen.W, 3 * kit.screen.H});
    });
    engine::blockInput(lock);
    if (handler)
        lock.onTouch(
            [handler = std::move(handler)](const TouchEvent& event) { return handler(event), true; });
    return lock;
}

void centrePopup(const Kit& kit, const Group& group) {
    // A screen 300 wider than the content puts the group 150 to the right of the screen's origin.
    // The height plays no part.
    group.setPosition({kit.screen.originX + (kit.screen.W - contentSize.width) / 2, kit.screen.originY});
}

Group getChevron(const Kit& kit, const Group& group, Point centre, Size size, Chevron direction,
                 bool noBackground) {
    const Group chevron = group.addGroup(centre);
    // An unseen touch area, 15 points larger above and below than the chevron, which makes a flat
    // shape easier to hit. It turns with the group.
    chevron.addRect({}, {size.width, size.height + 30}).setVisible(false).setHitTestable(true);
    if (!noBackground)
        chevron.addRoundedRect({}, size, size.height / 2).setFill(theme::UIColour3.withAlpha(0.5));
    kit.getImage(chevron, "chevrondown").setScale(0.45 * size.width / 200, 0.3 * size.height / 30);
    // A sideways chevron is the downward one turned, so `size.width` then runs from top to bottom.
    return chevron.setRotation(direction == Chevron::left ? 90 : direction == Chevron::right ? -90 : 0);
}

// Lays a coloured row of stars over a black one and masks the coloured row. A rating of 3.5 is a
// share of 0.7, which moves the mask (0.7 - 0.5) * 300 = 60 to the right. A rating that is not a
// number counts as 0, and a full one needs no mask.
Group get5StarRatingImage(const Kit& kit, const Group& group, double rating, Size size) {
    constexpr Size frame{300, 60};
    const Group stars = group.addGroup().setScale(size.width / frame.width, size.height / frame.height);
    kit.getImage(stars, "5star-0").setFill(engine::black);
    const Image full = kit.getImage(stars, "5star-5").setFill(theme::UIColour6);
    const double share = (std::isnan(rating) ? 0 : mclamp(rating, 0, 5)) / 5;
    if (share < 1)
        full.setMask({kit.display.textures().picture("images/assets/5starmask.png"),
                      {(share - 0.5) * frame.width, 0}});
    return stars;
}

} // namespace plotmere::ui
