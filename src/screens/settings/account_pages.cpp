/*
 * Fills the account page and the welcome-back page, which share one email row. The row's button
 * tests the connection, opens the email entry, and hands the verified address to registerAddress,
 * which has the account link check for a saved city. Success ends in a rebuild, because the pages
 * read the email and the city name only while they are being built. Renaming the city takes a
 * shorter path: store the name, save, rebuild.
 */
#include "city/storage/account_link.hpp"
#include "frame/core/connection.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/text_entry.hpp"
#include "frame/ui/texts.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/settings/email_entry.hpp"
#include "screens/settings/pages.hpp"
#include "state/data_server.hpp"
#include "state/game_stats.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {
namespace {

// Chosen while the page is built and carried through each callback, so a page built with an email
// already stored never leads to the reward.
enum class Reward { none, promised };

// What is asked through pop-ups belongs to the screen's pop-up scope and is answered after the screen may
// have been made afresh for a new window shape, so it holds copies of the screen's needs, not the screen's
// own.

void registerAddress(const SettingsNeeds& use, Scope& scope, const std::string& address, Reward reward,
                     const std::function<void()>& rebuild) {
    // The needs are copied into the callback, but the scope is held by reference and must outlive
    // the answer.
    use.accountLink.checkAndLoadASavedCity(scope, address, [use, &scope, reward, rebuild](bool isSecured) {
        // Failure returns before the reward and the rebuild, so the page stays as it was.
        if (!isSecured) {
            ui::msgbox(use.kit, scope, "no connection", "your city could not be secured. please try again.");
            return;
        }
        if (reward == Reward::promised)
            use.overlays.setResult(result::SecuredCity{});
        rebuild();
    });
}

void addEmailRow(const SettingsPage& page, std::string_view button, Reward reward) {
    const SettingsNeeds& use = page.use;
    const std::string& email = use.gameStats.email;
    // An empty email stands for "not connected". That text is translated here because addValueRow
    // shows its value as given.
    const Text value =
        email.empty() ? page.writer.addValueRow("email", use.kit.translate("not connected"), {0.9, 0.25, 0.2})
                      : page.writer.addValueRow("email", email);
    page.writer.addValueButton(
        value, button, [&use, &scope = page.popupScope, reward, rebuild = page.rebuild] {
            // Tested at each tap and before the dialog opens, since the code has to be mailed.
            if (!use.connection.test()) {
                ui::msgbox(use.kit, scope, "no connection",
                           "you must be connected to the internet to secure your city");
                return;
            }
            showEmailEntry(use.kit, scope, use.dataServer,
                           [use, &scope, reward, rebuild](const std::string& address) {
                               // The stored address too: the last try at restoring may have failed.
                               registerAddress(use, scope, address, reward, rebuild);
                           });
        });
}

void addNameRow(const SettingsPage& page) {
    const SettingsNeeds& use = page.use;
    // A missing, empty or unchanged name does nothing: no log entry, no save, no rebuild.
    const auto rename = [use, rebuild = page.rebuild](const std::optional<std::string>& name) {
        if (!name || name->empty() || *name == use.gameStats.cityName)
            return;
        // Logged before the assignment below, which overwrites the old name.
        use.dataServer.logEvent("city name was " + use.gameStats.cityName + " now " + *name);
        use.gameStats.cityName = *name;
        use.recordKeeper.saveData();
        rebuild();
    };
    page.writer.addValueButton(
        page.writer.addValueRow("city name", use.gameStats.cityName), "rename",
        [&use, &scope = page.popupScope, rename] {
            ui::showTextEntry(use.kit, scope, {"city name", "RENAME", use.gameStats.cityName, rename});
        });
}

} // namespace

void addAccountPage(const SettingsPage& page) {
    PageWriter& writer = page.writer;
    const ui::Kit& kit = page.use.kit;
    // With an empty email this is false, so the gold note is shown and the row carries
    // Reward::promised; with an email stored the note is left out and the row carries
    // Reward::none.
    const bool isSecured = !page.use.gameStats.email.empty();
    if (!isSecured)
        writer.addNote("get 25 gold for securing your city!", 18, theme::UIColour6, Align::centre);
    writer.addHeading("secure your city");
    addEmailRow(page, "SECURE NOW", isSecured ? Reward::none : Reward::promised);
    if (isSecured) {
        const Group row = writer.addRow(44);
        kit.getImage(row, "yes1", {36, 0}, Size{30, 30}).setFill(theme::UIColour6);
        ui::addText(kit, row, {62, 0}, kit.translate("your city is secured"),
                    {.size = 17, .colour = theme::UIColour6, .align = Align::left});
    } else {
        writer.addNote("connect your email to secure your current city or restore a previous city", 17,
                       engine::white);
        writer.addNote("we only use your email to secure and restore your city");
    }
    writer.addSeparator();
    writer.addHeading("name your city");
    addNameRow(page);
}

// This page promises no gold, so its row passes Reward::none even while no email is stored.
void addWelcomeBackPage(const SettingsPage& page) {
    page.writer.addHeading("restore your city");
    addEmailRow(page, "RESTORE CITY", Reward::none);
    page.writer.addNote("enter your email to restore your previous saved city", 16);
}

} // namespace plotmere
