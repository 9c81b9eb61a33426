/*
 * Places pop-up groups on the stage and ties their resize handlers, keyboard listeners and typing
 * flag to the life of a node or an owner. `addModalGroup` sets its position once, while groups
 * that use `followScreen` are laid out again on each resize.
 */
#include "frame/ui/modal.hpp"

#include "engine/input/input.hpp"
#include "frame/ui/scene_manager.hpp"

namespace plotmere::ui {

Group addModalGroup(const Kit& kit, Point offset) {
    return kit.display.stage().addGroup(kit.screen.centre() + offset);
}

Group addCentredGroup(const Kit& kit, const Group& parent) {
    const Group group = parent.addGroup();
    // The handler keeps a reference to `kit`, which must therefore outlast the group.
    followScreen(kit, group, [&kit, group] { group.setPosition(kit.screen.centre()); });
    return group;
}

void followScreen(const Kit& kit, const Node& node, std::function<void()> layOut) {
    // This call has to come before the next line, which moves `layOut` away.
    layOut();
    kit.display.resized.connect(node.scope(), std::move(layOut));
}

Group addTypingGroup(const Kit& kit, Scope& owner, Point offset) {
    const Group group = addModalGroup(kit, offset);
    kit.vistrel.isUserInput = true;
    group.endWith(owner, [&vistrel = kit.vistrel] { vistrel.isUserInput = false; });
    return group;
}

void onBackKey(const Kit& kit, const Group& popup, std::function<void()> callback) {
    kit.input.takeKeyboard(popup.scope(),
                           {.onKey = [callback = std::move(callback)](const engine::KeyEvent& event) {
                               if (event.key == engine::Key::back && !event.isDown && callback)
                                   callback();
                               // The back key is claimed on its way down as well as up; other keys
                               // are passed on.
                               return event.key == engine::Key::back;
                           }});
}

} // namespace plotmere::ui
