#pragma once

#include "screens/settings/page_writer.hpp"
#include "screens/settings/settings_needs.hpp"

namespace plotmere {

/// What a page is built with.
struct SettingsPage {
    const SettingsNeeds& use;
    PageWriter& writer;
    /// The screen's pop-up scope, for answers that may come when another page is shown, or the screen has
    /// been made afresh for a new window shape.
    Scope& popupScope;
    /// The whole screen as it fades, and what stays above it.
    Group popup;
    Group above;
    /// Builds the page again on the screen that is shown.
    std::function<void()> rebuild;
};

void addAccountPage(const SettingsPage& page);
void addWelcomeBackPage(const SettingsPage& page);
void addGameplayPage(const SettingsPage& page);
void addVisualPage(const SettingsPage& page);
void addLanguagePage(const SettingsPage& page);
void addResetPage(const SettingsPage& page);
/// The details of a kind of reset, over all else in `parent`, as the page's info icons show them; `details`
/// is a translation key.
void showResetDetails(const ui::Kit& kit, const Group& parent, std::string_view details);
/// Those that are up in `parent`, unless they are going.
std::optional<std::string_view> shownResetDetails(const Group& parent);
void addHelpPage(const SettingsPage& page);

/// While it is dragged, the screen gives way to the live city.
void addPerspectiveSlider(const SettingsPage& page);

} // namespace plotmere
