#include "screens/common/drop_down.hpp"

#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr Size fieldSize{220, 35};
constexpr double lineHeight = 35;
/// The list stands 10 right of the field and reaches 20 above its middle.
constexpr Point listCorner{-100, -20};
constexpr Millis quietAfterClosing = 500ms;

class DropDown {
public:
    DropDown(const ui::Kit& kit, const Group& group, DropDownOptions chosenOptions)
        : kit(kit), group(group), options(std::move(chosenOptions)) {
        group.addRoundedRect({}, fieldSize, 10)
            .setFill(theme::UIColour4.withAlpha(0.5))
            .onTouch([this](const TouchEvent& event) {
                setBusy(true);
                if (event.phase == TouchPhase::began)
                    open();
                return true;
            });
        kit.getImage(group, "dropdownarrow", {-80, 0}, Size{40, 20});
        label = ui::addText(kit, group, {options.labelX, 0}, "",
                            {.size = options.fontSize, .width = options.labelWidth});
        showChoice();
    }

private:
    void showChoice() const {
        label.setText(options.choices.at(options.chosen))
            .setFontSize(options.fontSize)
            .shrinkToFit({options.labelWidth, 30});
    }

    void setBusy(bool isBusy) const {
        if (options.onBusy)
            options.onBusy(isBusy);
    }

    void open() {
        list.remove();
        group.toFront();
        list = group.addGroup(listCorner);
        ui::createScreenLock(kit, list, 0, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began)
                dismiss();
        });

        // Lines stand closer than the field is high where the screen would cut the last ones off.
        const auto count = static_cast<double>(options.choices.size());
        const double room = kit.screen.bounds().yMax - list.localToContent().y - 20;
        const double pitch = std::min(lineHeight, room / count);
        list.addRoundedRect({fieldSize.width / 2, count * pitch / 2 + 5},
                            {fieldSize.width, count * pitch + 10}, 10)
            .setFill(theme::UIFill);
        const engine::Sheet marks = kit.display.textures().gridSheet("images/settings.png", 80, 70);
        for (std::size_t choice = 0; choice < options.choices.size(); ++choice) {
            const Group line = list.addGroup({0, 5 + (static_cast<double>(choice) + 0.5) * pitch});
            line.addImage(marks->frame(choice == options.chosen ? 1 : 2)).setX(20).setScale(0.45);
            ui::addText(kit, line, {50, 0}, options.choices[choice],
                        {options.fontSize, Colour::grey(0.2), 150, Align::left})
                .shrinkToFit({150, pitch - 5});
            line.addRect({fieldSize.width / 2, 0}, {fieldSize.width, pitch})
                .setVisible(false)
                .setHitTestable(true)
                .onTouch([this, choice](const TouchEvent& event) {
                    if (event.phase == TouchPhase::began)
                        choose(choice);
                    return true;
                });
        }
        list.setAlpha(0).to(100ms).alpha(1);
    }

    void dismiss() const {
        // At alpha 0 the list takes no more touches, even while it is still there.
        list.cancelTweens();
        list.to(options.dismissFade).alpha(0).removeAtEnd();
        group.scope().after(quietAfterClosing, [this] { setBusy(false); });
    }

    void choose(std::size_t choice) {
        list.remove();
        options.chosen = choice;
        showChoice();
        // What is chosen when the timer runs, so that quick choices all draw the last.
        group.scope().after(options.delayAfterChoice, [this] { options.onChosen(options.chosen); });
        group.scope().after(quietAfterClosing, [this] { setBusy(false); });
    }

    const ui::Kit& kit;
    Group group;
    DropDownOptions options;
    Text label;
    Group list;
};

} // namespace

Group addDropDown(const ui::Kit& kit, const Group& parent, DropDownOptions options) {
    const Group group = parent.addGroup(options.centre);
    if (group)
        group.attach<DropDown>(kit, group, std::move(options));
    return group;
}

} // namespace plotmere
