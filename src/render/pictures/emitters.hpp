#pragma once

#include "engine/graphics/group.hpp"

#include <array>
#include <string_view>

namespace plotmere {

struct BuildingSpec;

/// An emitter of the particle file "effects/NAME.json". It remembers the file's particle sizes.
engine::Emitter addEffect(const engine::Group& group, std::string_view name, engine::Point position = {});

/// Particles are sized in screen points, so those of the world are scaled with its zoom. For emitters from
/// `addEffect`; it may be repeated.
engine::Emitter scaleEmitterToZoom(const engine::Emitter& emitter, double zoom);
/// After the zoom has changed: the sizes in whole points, the variances as they were made.
void refitToZoom(const engine::Emitter& emitter, double zoom);

/// On, it runs and is seen; off, it is frozen and hidden.
void switchEmitter(const engine::Emitter& emitter, bool isOn);

/// Removes the object after the delay, and never before the caller has returned.
void killEmitter(const engine::Node& object, engine::Millis delay = {});

struct BuildingEmitterOptions {
    bool isMirrored = false;
    bool isNight = false;
    /// Leaves out geysers and volcanoes, which in the world only erupt now and then.
    bool skipBursts = false;
    double sizeFactor = 1;
};

/// A building's smoke, steam, fire or water, placed from the bottom centre of its picture and emitting.
/// Either handle may be empty.
std::array<engine::Emitter, 2> getBuildingEmitter(const BuildingSpec& row, const engine::Group& group,
                                                  const BuildingEmitterOptions& options);

} // namespace plotmere
