#pragma once

#include "frame/ui/kit.hpp"
#include "state/server_records.hpp"

#include <functional>

// The two panels of the visit bar. A tap beside one closes it.
namespace plotmere {

/// Asks for one to five stars, and calls back at most once.
Group showRatingPopup(const ui::Kit& kit, const Group& parent, Point centre,
                      std::function<void(int)> onRated);

/// How a city has been rated; without ratings, it says that they could not be fetched.
void showRatingsPanel(const ui::Kit& kit, const Group& parent, Point centre,
                      const std::optional<Ratings>& ratings);

} // namespace plotmere
