#pragma once

#include "frame/ui/kit.hpp"
#include "state/server_records.hpp"

namespace plotmere {

/// The band across the screen that describes a city while it loads. It takes all touches.
Group addLoadingCard(const ui::Kit& kit, const CityRow& city);

/// The first 30 characters.
std::string shortNameOf(const CityRow& city);

} // namespace plotmere
