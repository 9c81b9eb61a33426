/*
 * Runs a two-step dialog, first the address and then the mailed code, and supplies the address
 * test and the code maker it relies on. The step is not stored separately: an unset codeField
 * means the address is being asked for. Every edit runs check, which clears the error and switches
 * the main button on or off. The button and the submit key both go through proceed, which moves to
 * the code step or closes the dialog and reports the address.
 */
#include "screens/settings/email_entry.hpp"

#include "engine/widgets/text_field.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/modal.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/scene_manager.hpp"
#include "frame/ui/texts.hpp"
#include "state/cipher.hpp"
#include "state/data_server.hpp"

namespace plotmere {
namespace {

// Shared by makeVerificationCode and checkCode. It cannot usefully exceed ten, as the code is cut
// from the ten digits, and the note in askForCode names the number 6 in its text.
constexpr std::size_t codeLength = 6;
constexpr Colour errorColour{0.7, 0.1, 0.1};

// Letters a to z always pass, capitals only if listed. Empty text fails, which is how
// isEmailAddress rejects an address with nothing before the @.
bool consistsOf(std::string_view text, std::string_view besidesLetters) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || besidesLetters.find(c) != std::string_view::npos;
    });
}

/// Rewrites the field only when it holds a capital, since that moves the caret.
std::string lowerInPlace(const engine::TextField& field) {
    std::string lower = engine::asciiLower(field.text());
    if (lower != field.text())
        field.setText(lower);
    return lower;
}

// The handlers hold a plain this pointer, so the object must stay in place for as long as the
// dialog it is attached to can call them.
class EmailEntry {
public:
    EmailEntry(const ui::Kit& kit, const Group& dialog, DataServer& dataServer,
               std::function<void(const std::string&)> onVerified)
        : kit(kit), dialog(dialog), dataServer(dataServer), onVerified(std::move(onVerified)) {
        ui::createScreenLock(kit, dialog, 0.3);
        ui::onBackKey(kit, dialog, [this] { close(); });
        dialog.addRoundedRect({}, {600, 260}, 10).setFill(theme::UIFill);
        ui::addTextNoWidth(kit, dialog, {0, -103}, kit.translate("secure your city"), 32, Colour::grey(0.3));
        kit.getImage(dialog, "close", {270, -103}, Size{40, 40})
            .setFill(Colour::grey(0.3))
            .onTouchEnded([this] { close(); });
        // Holds only what changes between the steps. The title, error text and buttons sit on the
        // dialog itself, so clearing the page leaves them standing.
        page = dialog.addGroup();
        error = ui::addText(kit, dialog, {50, -28}, "", {.size = 14, .colour = errorColour, .width = 400});
        mainButton = ui::addButton(kit, dialog, {125, 130}, "SECURE NOW", [this] { proceed(); }, {220, 42});
        ui::addButton(kit, dialog, {-125, 130}, "NO", [this] { close(); }, {220, 42});
        // Must come last: it ends in check, which uses the error text and the main button made
        // above.
        askForAddress();
    }

private:
    engine::TextField addField(double y, double width, const std::string& label,
                               const std::string& placeholder, std::function<void()> onSubmit) {
        // The label is placed 12 units left of the field's edge: a field 400 wide begins at 50 -
        // 200 = -150, and the label is at 38 - 200 = -162.
        ui::addText(kit, page, {38 - width / 2, y}, label,
                    {.colour = theme::UIColour3, .width = 125, .align = Align::right});
        return {page,
                kit.input,
                {.centre = {50, y},
                 .size = {width, 30},
                 .placeholder = " " + placeholder,
                 .fontSize = 17,
                 .colour = Colour::grey(0.4),
                 .onChange = [this](const std::string&) { check(); },
                 .onSubmit = std::move(onSubmit)}};
    }

    // Translations differ in length, so the note is shrunk to a room of 550 by 54 to keep clear of
    // its neighbours.
    void addNote(double y, const std::string& text, Colour colour) const {
        ui::addText(kit, page, {0, y}, text, {.size = 15, .colour = colour, .width = 550})
            .shrinkToFit({550, 54});
    }

    void askForAddress() {
        confirmField = addField(2, 400, kit.translate("confirm"), kit.translate("confirm your email"),
                                [this] { proceed(); });
        // Submitting the address only moves on to the second field; submitting that one proceeds.
        addressField = addField(-56, 400, kit.translate("email"), kit.translate("enter your email"),
                                [this] { confirmField.setKeyboardFocus(true); });
        addNote(64,
                kit.translate("your email protects your city. lose your phone? switch devices? no problem - "
                              "your progress is backed up and ready to restore"),
                theme::UIColour3);
        // Both fields are empty at this point, so this leaves the button inactive.
        check();
    }

    void askForCode() {
        // Taken before the page is cleared, which removes the fields. checkAddress has already put
        // it in lower case.
        address = addressField.text();
        page.clear();
        codeField = addField(-56, 200, kit.translate("code"), kit.translate("enter your code"),
                             [this] { proceed(); });
        addNote(
            15,
            kit.translate("a 6-digit verification code has been sent to your email. please enter it above"),
            theme::UIColour3);
        addNote(66, kit.translate("warning: do not close this window until you've entered the correct code"),
                errorColour);
        mainButton.setText(kit.translate("CONFIRM"));
        // With codeField set, this now goes to checkCode, and the empty field turns the button off
        // again.
        check();
        dataServer.emailCode(address, code);
    }

    // The error is cleared first because the two checks only ever write a message and never remove
    // one.
    void check() {
        error.setText("");
        if (codeField ? checkCode() : checkAddress())
            mainButton.setActive();
        else
            mainButton.setInactive();
    }

    // Messages and result differ on purpose: while the second field is empty there is no mismatch
    // message, yet the result is still false. An address that is still being typed counts as
    // incorrect until its form is complete.
    bool checkAddress() const {
        const std::string typed = lowerInPlace(addressField);
        const std::string again = lowerInPlace(confirmField);
        if (!typed.empty() && !isEmailAddress(typed))
            return error.setText(kit.translate("email is incorrect")), false;
        if (!typed.empty() && !again.empty() && typed != again)
            error.setText(kit.translate("email does not match"));
        return !typed.empty() && typed == again;
    }

    // Spaces are ignored, so "123 456" is compared as "123456". The message waits for six
    // characters, so it does not show during typing; other lengths fail silently.
    bool checkCode() const {
        const std::string typed = engine::replaceAll(codeField.text(), " ", "");
        if (typed.size() == codeLength && typed != code)
            error.setText(kit.translate("invalid verification code"));
        return typed == code;
    }

    // The submit key reaches this even when the button is off, hence the test before anything
    // else.
    void proceed() {
        if (!mainButton.isActive())
            return;
        if (!codeField)
            return askForCode();
        close();
        onVerified(address);
    }

    // The back key, the close image, NO and a correct code all leave through here, so isUserInput
    // is cleared whichever way the dialog ends.
    void close() const {
        dialog.remove();
        kit.vistrel.isUserInput = false;
    }

    const ui::Kit& kit;
    Group dialog;
    DataServer& dataServer;
    std::function<void(const std::string&)> onVerified;
    // Made once for each dialog, so reopening the dialog makes a new code and the one mailed
    // earlier no longer fits.
    const std::string code = makeVerificationCode();
    std::string address;
    Group page;
    Text error;
    ui::Button mainButton;
    engine::TextField addressField;
    engine::TextField confirmField;
    engine::TextField codeField;
};

} // namespace

void showEmailEntry(const ui::Kit& kit, Scope& owner, DataServer& dataServer,
                    std::function<void(const std::string&)> onVerified) {
    // The dialog sits 100 units higher on iOS than elsewhere.
    const Group dialog =
        ui::addTypingGroup(kit, owner, {0, kit.platform == engine::Platform::ios ? -120.0 : -20.0});
    dialog.attach<EmailEntry>(kit, dialog, dataServer, std::move(onVerified));
}

// Splits at the first @ and the last dot. A second @ fails because the middle part does not allow
// it. The ending must be letters only and at least two long: with the last dot at index 8, the
// text needs 11 characters or more.
bool isEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    // The order matters: the searches must have succeeded, and the @ must come before the dot, or
    // the lengths given to substr below would wrap around.
    return at != std::string_view::npos && dot != std::string_view::npos && at < dot &&
           dot + 2 < text.size() && consistsOf(text.substr(0, at), "0123456789._%+-") &&
           consistsOf(text.substr(at + 1, dot - at - 1), "0123456789.-") &&
           consistsOf(text.substr(dot + 1), "");
}

// Shuffles the ten digits from the back, swapping the last open place with a random one at or
// before it, then keeps the first six. No digit can repeat, and a leading zero survives because
// the code stays text.
std::string makeVerificationCode() {
    std::string digits = "0123456789";
    for (auto count = static_cast<unsigned>(digits.size()); count > 1; --count)
        std::swap(digits[count - 1], digits[secureRandomBelow(count)]);
    return digits.substr(0, codeLength);
}

} // namespace plotmere
