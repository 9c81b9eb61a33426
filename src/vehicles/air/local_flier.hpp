#pragma once

#include "vehicles/air/flight_plans.hpp"
#include "vehicles/free_mover.hpp"

namespace plotmere {

/// What an airfield's aircraft and a helicopter share: round trips from one building, low enough to pass in
/// front of and behind the others.
class LocalFlier : public FreeMover {
protected:
    struct Manner {
        /// Up to this far behind its home it is still drawn in front of it.
        double homeReach;
        /// It takes a new depth whenever the old one is this far out.
        double depthStep;
        bool hasSoftShadow;
    };

    LocalFlier(const TrafficStage& stage, TilePos home, Look look, Manner manner);

    void face(Heading heading) const;
    /// Puts it just in front of its home.
    void park() const;
    /// From now until `everyFrame` is cleared, its depth follows its shadow.
    void startOrdering();

    /// The body, and whatever turns on it.
    const engine::Group graphic;
    const engine::Image shadow;
    FlightPlan plan;
    /// It stays in front of its home wherever it is.
    bool takingOff = false;

private:
    bool isOrdered() const { return stage.hasFrameRate(15); }
    void raiseAboveAll() const;
    void keepDepth() const;

    const Look look;
    const Manner manner;
    const engine::Image body;
    const double minZ;
};

} // namespace plotmere
