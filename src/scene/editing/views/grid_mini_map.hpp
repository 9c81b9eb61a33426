#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

struct EditingNeeds;

/// The whole map in small, with a frame around what is in view. A tap on it moves the view there.
/// Returns the image that is to show `drawGridMiniMap`.
Image addGridMiniMap(const EditingNeeds& use, const Group& parent, Point topLeft);

/// The colours of the heat map on show.
Picture drawGridMiniMap(const EditingNeeds& use);

} // namespace plotmere
