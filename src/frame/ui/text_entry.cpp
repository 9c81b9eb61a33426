/*
 * Shows a dialog with one text field and hands the outcome to a callback. The button and the
 * field's own submit pass on the cleaned text, while a touch outside and the back key pass on no
 * value. Each way out runs through `close`, which takes the dialog down before it calls back.
 */
#include "frame/ui/text_entry.hpp"

#include "engine/widgets/text_field.hpp"
#include "frame/core/limits.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {

std::string cleanEnteredText(std::string_view typed) {
    std::u32string characters = engine::utf8::decode(typed);
    // Filtered as whole characters rather than bytes, so nothing is left of one that is dropped.
    std::erase_if(characters, [](char32_t character) { return character > 0xFFFF; });
    std::string kept = limits::cutToEntry(engine::utf8::encode(characters));
    // Working on bytes is enough here, as neither value occurs inside a multi-byte UTF-8
    // character. It follows the cut, so the result can be shorter than the limit.
    std::erase_if(kept, [](char byte) { return byte == '\n' || byte == '&'; });
    return engine::utf8::lower(engine::trim(kept));
}

void showTextEntry(const Kit& kit, Scope& owner, TextEntryOptions options) {
    // High enough to stay clear of an on-screen keyboard.
    const Group dialog =
        addTypingGroup(kit, owner, {0, kit.platform == engine::Platform::ios ? -120.0 : -20.0});
    const auto close = [&vistrel = kit.vistrel, dialog,
                        callback = std::move(options.callback)](const std::optional<std::string>& result) {
        dialog.remove();
        // Before the callback, which may well open the next entry.
        vistrel.isUserInput = false;
        if (callback)
            callback(result);
    };
    const auto cancel = [close] { close({}); };

    createScreenLock(kit, dialog, options.notDismissable ? 0.5 : 0.3)
        .onTouchEnded(options.notDismissable ? std::function<void()>() : cancel);
    // Even an entry that a touch cannot dismiss gives way to the back key.
    onBackKey(kit, dialog, cancel);
    dialog.addRoundedRect({}, {500, 200}, 10).setFill(theme::UIFill);
    addText(kit, dialog, {0, -75}, kit.translate(options.title),
            {.size = 30, .colour = theme::UIColour3, .width = 500, .font = theme::headingFont});
    kit.getImage(dialog, "close", {220, -75}, Size{40, 40}).setFill(Colour::grey(0.3));

    // Attached empty and filled in below, because the field's options need submit and submit needs
    // the field.
    auto& field = dialog.attach<engine::TextField>();
    // The text is read before close removes the dialog that the field belongs to.
    const auto submit = [close, &field] { close(cleanEnteredText(field.text())); };
    field = engine::TextField(dialog, kit.input,
                              {.size = {400, 30},
                               .text = options.firstText,
                               .fontSize = 18,
                               .colour = Colour::grey(0.4),
                               .onSubmit = submit});
    addButton(kit, dialog, {0, 100}, options.button, submit, {200, 42});
}

} // namespace plotmere::ui
