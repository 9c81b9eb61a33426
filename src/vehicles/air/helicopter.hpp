#pragma once

#include "vehicles/air/local_flier.hpp"

namespace plotmere {

/// Stands on a heliport with its rotor turning, and now and then flies a round trip.
class Helicopter final : public LocalFlier {
public:
    /// The port's building is one for which there is a `helicopterKindOf`.
    Helicopter(const TrafficStage& stage, const Port& home);

    const Port home;

private:
    void addRotor() const;
    void rise();
    void flyLeg(std::size_t leg);
    void land();

    engine::Point pad;
    Heading startDirection = 1;
};

} // namespace plotmere
