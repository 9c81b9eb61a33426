#pragma once

#include "frame/core/building_spec.hpp"

#include <nlohmann/json_fwd.hpp>

#include <variant>

namespace plotmere {

struct RowFault {
    std::string reason;
};

/// An authored row with its defaults and derived fields (all but `index`), or the rule that it breaks.
std::variant<BuildingSpec, RowFault> completeRow(const nlohmann::json& authored);

} // namespace plotmere
