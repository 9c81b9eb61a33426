#pragma once

#include "city/terrain/terrain.hpp"
#include "screens/settings/settings_needs.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

/// A translation key.
std::string_view nameOf(ResetMode mode);

/// What the player has chosen in the wizard, and how far it has gone.
struct ResetChoices {
    ResetMode mode;
    /// From 1.
    int step = 1;
    Landscape landscape = Landscape::normal;
    /// Percentages.
    int water = 10;
    int trees = 50;
    /// A frame of the ground sheet.
    int ground = 0;
    /// Of the ground swatches, as step 2 was left.
    Point groundStripPosition;
    /// That of the preview, once step 3 has been reached.
    std::shared_ptr<const Terrain> terrain;
    /// Once the preview has been shown long enough.
    bool canConfirm = false;
};

/// Three steps: the landscape, its water, trees and ground, and a preview to confirm. Confirming closes the
/// overlay with the very terrain that was shown. It opens on `choices` as they stand.
void showResetWizard(const SettingsNeeds& use, const Group& parent, ResetChoices choices);

/// Those of the wizard that is up within `parent`, unless there is none or it is going.
std::optional<ResetChoices> shownResetWizard(const Group& parent);

} // namespace plotmere
