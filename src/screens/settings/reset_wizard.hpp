#pragma once

#include "screens/settings/settings_needs.hpp"
#include "state/record_keeper.hpp"

namespace plotmere {

/// A translation key.
std::string_view nameOf(ResetMode mode);

/// Three steps: the landscape, its water, trees and ground, and a preview to confirm. Confirming closes the
/// overlay with the very terrain that was shown.
void showResetWizard(const SettingsNeeds& use, const Group& parent, ResetMode mode);

} // namespace plotmere
