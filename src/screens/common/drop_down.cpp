#include "screens/common/drop_down.hpp"

#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr Size fieldSize{220, 35};

class DropDown {
public:
    DropDown(const ui::Kit& kit, const Group& group, DropDownOptions chosenOptions)
        : kit(kit), group(group), options(std::move(chosenOptions)) {
        group.addRoundedRect({}, fieldSize, 10).setFill(theme::UIColour4.withAlpha(0.5)).onTouchEnded([this] {
            open();
        });
        kit.getImage(group, "dropdownarrow", {-80, 0}, Size{40, 40});
        label = ui::addText(kit, group, {20, 0}, "", {.size = options.fontSize, .width = 160});
        showChoice();
    }

private:
    void showChoice() const {
        label.setText(options.choices.at(options.chosen))
            .setFontSize(options.fontSize)
            .shrinkToFit({160, 30});
    }

    void open() {
        list.remove();
        group.toFront();
        list = group.addGroup({0, -fieldSize.height / 2});
        ui::createScreenLock(kit, list, 0, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended)
                list.to(50ms).alpha(0).removeAtEnd();
        });

        // Lines stand closer than the field is high where the screen would cut the last ones off.
        const auto count = static_cast<double>(options.choices.size());
        const double room = kit.screen.bounds().yMax - list.localToContent().y - 20;
        const double pitch = std::min(fieldSize.height, room / count);
        list.addRoundedRect({0, count * pitch / 2 + 5}, {fieldSize.width, count * pitch + 10}, 10)
            .setFill(theme::UIFill);
        const engine::Sheet marks = kit.display.textures().gridSheet("images/settings.png", 80, 70);
        for (std::size_t choice = 0; choice < options.choices.size(); ++choice) {
            const Group line = list.addGroup({0, 5 + (static_cast<double>(choice) + 0.5) * pitch});
            line.addImage(marks->frame(choice == options.chosen ? 1 : 2)).setX(-88).setScale(0.45);
            ui::addText(kit, line, {-60, 0}, options.choices[choice],
                        {options.fontSize, Colour::grey(0.2), 160, Align::left})
                .shrinkToFit({160, pitch - 5});
            line.addRect({}, {fieldSize.width, pitch})
                .setVisible(false)
                .setHitTestable(true)
                .onTouchEnded([this, choice] { choose(choice); });
        }
        list.setAlpha(0).to(100ms).alpha(1);
    }

    void choose(std::size_t choice) {
        // Not removed at once: the tap that follows this touch must still find the list in its way.
        list.cancelTweens();
        list.to(50ms).alpha(0).removeAtEnd();
        options.chosen = choice;
        showChoice();
        group.scope().after(1ms, [this, choice] { options.onChosen(choice); });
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
