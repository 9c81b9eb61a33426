#pragma once

#include "frame/core/building_spec.hpp"

namespace plotmere {

/// The place of a road vehicle on the cars' sheet, from 1.
using CarType = int;

namespace carType {
inline constexpr CarType ambulance = 1;
inline constexpr CarType cityBus = 2;
inline constexpr CarType firstCoach = 3, schoolBus = 4, lastCoach = 6;
inline constexpr CarType firstCar = 7, lastCar = 14;
inline constexpr CarType fireEngine = 15;
inline constexpr CarType policeCar = 16;
inline constexpr CarType firstTruck = 17, lastTruck = 24;
} // namespace carType

constexpr bool isBus(CarType type) {
    return type >= carType::cityBus && type <= carType::lastCoach;
}

constexpr bool isTruck(CarType type) {
    return type >= carType::firstTruck;
}

/// Whether the vehicle always stops at a building with that service.
constexpr bool serves(CarType type, CityService service) {
    switch (service) {
    case CityService::police: return type == carType::policeCar;
    case CityService::fire: return type == carType::fireEngine;
    case CityService::health: return type == carType::ambulance;
    case CityService::emergency:
        return type == carType::policeCar || type == carType::fireEngine || type == carType::ambulance;
    case CityService::education: return isBus(type) && type != carType::cityBus;
    case CityService::none: break;
    }
    return false;
}

/// Whether it sometimes stops at an ordinary building of that type.
constexpr bool callsAt(CarType type, BuildingType building) {
    using enum BuildingType;
    if (building == decorations || type == carType::cityBus)
        return false;
    return isTruck(type) == (building == industrial || building == utilities || building == transport ||
                             building == military || building == farming);
}

} // namespace plotmere
