#pragma once

#include "screens/common/overlay_screen.hpp"
#include "screens/settings/reset_wizard.hpp"
#include "screens/settings/settings_needs.hpp"

namespace plotmere {

class PageWriter;

/// A menu of pages. Options take effect as they are tapped, and are saved when the screen closes.
class SettingsScreen final : public OverlayScreen {
public:
    SettingsScreen(const SettingsNeeds& needs, const request::Settings& request);

    void exitScene() override;
    void takeOver(const Scene& previous) override;

private:
    using Page = request::Settings::Page;

    void build() override;
    void onClose() override;
    void createUI(Page page);
    void addMenu(PageWriter& writer);
    Bounds scrollArea() const;

    SettingsNeeds use;
    Page shown;
    Group pageGroup;
    /// Those of the screen taken over, to be opened again over its page.
    std::optional<ResetChoices> takenOverWizard;
    std::optional<std::string_view> takenOverDetails;
};

} // namespace plotmere
