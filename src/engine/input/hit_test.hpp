#pragma once

#include "engine/graphics/node.hpp"

namespace engine {

/// The objects with listeners that lie under a point of the screen: from the top down, each group after
/// whatever in it was hit.
std::vector<Node> listenersUnder(Display& display, Point point);

} // namespace engine
