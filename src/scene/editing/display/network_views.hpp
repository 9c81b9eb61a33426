#pragma once

#include "render/world/view_state.hpp"

// How the city is dimmed so that the network being edited can be seen.
namespace plotmere {

struct EditingNeeds;

/// Gives this opacity to what would hide the mode's network: the overpasses, and for paths all other
/// networks.
void dimOtherNetworks(const EditingNeeds& use, UiMode mode, double alpha);

/// A grey, still city with the subway, the tunnels and the stations showing through.
void showSubwayView(const EditingNeeds& use);
void hideSubwayView(const EditingNeeds& use);

} // namespace plotmere
