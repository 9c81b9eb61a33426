#pragma once

#include "engine/graphics/group.hpp"
#include "engine/input/events.hpp"

// The engine's vocabulary, for everything in the game that draws.
namespace plotmere {

using engine::Align;
using engine::Blend;
using engine::Bounds;
using engine::Colour;
using engine::Emitter;
using engine::Gradient;
using engine::Group;
using engine::Image;
using engine::Millis;
using engine::Node;
using engine::Picture;
using engine::Point;
using engine::Scope;
using engine::Shape;
using engine::Size;
using engine::Sprite;
using engine::Task;
using engine::Text;
using engine::TouchEvent;
using engine::TouchPhase;

namespace ease = engine::ease;

} // namespace plotmere
