#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/scope.hpp"

namespace engine {

/// Calls `each` with 0 to `count` - 1 in order, then `done`. Work goes on while `budget` of work time has not
/// passed since the slice began, and each slice does at least one call: the first slice now, the others one a
/// frame. Ending `scope` ends the work, and `done` is then never called; `each` itself does not end it.
Task inSlices(Scope& scope, const Clock& clock, Millis budget, std::size_t count,
              std::function<void(std::size_t)> each, std::function<void()> done);

} // namespace engine
