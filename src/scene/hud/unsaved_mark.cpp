#include "scene/hud/unsaved_mark.hpp"

#include "frame/ui/modal.hpp"
#include "frame/ui/texts.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/top_bar.hpp"

#include <algorithm>

namespace plotmere {
namespace {

constexpr Size markSize{104, 30};
/// Below the ring, which reaches no lower than 80 points from the top; the side icons and the pop-up columns
/// rise no higher than 260 points from the foot of a screen that is at least 540 high.
constexpr double gapBelowRing = 12;
constexpr double textSize = 15;
/// Right of the text, and the widest the mark grows to: it stays clear of the top bar's statistics.
constexpr double textMargin = 10;
constexpr double maxWidth = 190;
constexpr Colour markRed{0.62, 0.08, 0.06};
/// Told for as long as any notice on the bar.
constexpr Millis toldFor = 5000ms;

} // namespace

UnsavedMark::UnsavedMark(const ui::Kit& kit, const Group& topMarks, MessageBar& messages)
    : kit(kit), messages(messages), layer(topMarks.addGroup()) {}

UnsavedMark::~UnsavedMark() {
    layer.remove();
}

void UnsavedMark::show(std::string reason) {
    this->reason = std::move(reason);
    if (!mark.isLive())
        build();
}

void UnsavedMark::rewrite() {
    if (!mark.isLive())
        return;
    mark.remove();
    build();
}

void UnsavedMark::build() {
    mark = layer.addGroup();
    const Shape background = mark.addRoundedRect({}, markSize, markSize.height / 2)
                                 .setFill(markRed.withAlpha(0.9))
                                 .setStroke(2, engine::white.withAlpha(0.85))
                                 .setHitTestable(true);
    const double left = -markSize.width / 2;
    const Image warning = kit.getImage(mark, "warning", {left + 16, 0}, Size{20, 20});
    const double textLeft = warning.contentBounds().xMax + 4;
    label = ui::addText(kit, mark, {}, kit.translate("not saved"),
                        {.size = textSize, .colour = engine::white, .width = 0, .font = theme::headingFont});
    // The mark grows to the right with a longer translation, so that its text keeps a size that can be read;
    // only one longer still than the room beside the ring is made smaller.
    const double room = maxWidth - (textLeft - left) - textMargin;
    label.shrinkToFit({room / label.xScale(), markSize.height});
    const double textWidth = label.textWidth() * label.xScale();
    const double width = std::max(markSize.width, textLeft - left + textWidth + textMargin);
    label.setPosition({textLeft + textWidth / 2, -1});
    background.setSize({width, markSize.height}).setPosition({left + width / 2, 0});
    // Told again each time, but logged only as the failure came.
    mark.onTouchEnded([this] { messages.addMessage({describeSaveFailure(kit, reason), toldFor, false}); });
    ui::followScreen(kit, mark, [this] { layOut(); });
}

void UnsavedMark::hide() {
    mark.remove();
}

Bounds UnsavedMark::bounds() const {
    return mark.isLive() ? mark.contentBounds() : Bounds{};
}

void UnsavedMark::layOut() const {
    const Bounds ring = TopBar::ringBounds(kit.screen);
    // The ring's tap area is smaller than its picture by some five points. In the points of the marks' group,
    // whose origin is the top of the screen while the top bar is shown.
    mark.setPosition(
        {ring.centre().x, ring.yMax + 5 + gapBelowRing + markSize.height / 2 - kit.screen.originY});
}

std::string describeSaveFailure(const ui::Kit& kit, std::string_view reason) {
    return kit.translate("the city could not be saved: <>", reason);
}

} // namespace plotmere
