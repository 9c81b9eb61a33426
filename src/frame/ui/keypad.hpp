#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// Asks for a whole amount up to `largestValue`. With the prefix "$" the amount is millions. The callback
/// is called only by the done key, and not after `owner` has ended.
Group showKeypad(const Kit& kit, Scope& owner, double largestValue, std::string_view prefix,
                 std::function<void(double)> callback);

} // namespace plotmere::ui
