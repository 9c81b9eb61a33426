/*
 * Gives the statistics screens one set of colours: the bars of the pop-ups take them by type of
 * building, for income or for health coverage, and the bar of green power takes the last one.
 */
#pragma once

#include "engine/core/colour.hpp"
#include "frame/core/building_spec.hpp"

namespace plotmere::stats {

/// What stands for a type of building in bars and pies.
constexpr engine::Colour colourOf(BuildingType type) {
    switch (type) {
    case BuildingType::residential: return {0, 0.8, 0};
    case BuildingType::commercial: return {0.3, 0.6, 0.9};
    case BuildingType::industrial: return {0.8, 0.8, 0};
    case BuildingType::community: return {1, 0.4, 0};
    case BuildingType::sports: return {0.7, 0.4, 0.8};
    case BuildingType::decorations: return {0, 0.3, 0};
    case BuildingType::utilities: return {0.5, 0, 0.5};
    case BuildingType::transport: return {0.8, 0, 0};
    case BuildingType::military: return {0.5, 0.25, 0};
    case BuildingType::farming: return {0.5, 0.5, 1};
    // A type without a case here turns out white, so a new type needs its own.
    default: return engine::white;
    }
}

constexpr engine::Colour incomeColour{0, 0.8, 0.8};
constexpr engine::Colour barGreen{0, 0.6, 0};

} // namespace plotmere::stats
