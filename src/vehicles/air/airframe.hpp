#pragma once

#include "vehicles/air/flight_plans.hpp"
#include "vehicles/free_mover.hpp"
#include "vehicles/trail.hpp"

namespace plotmere {

/// An airliner or a jet as it is drawn: a shadow on the ground and, above it, the plane with its contrails.
class Airframe : public FreeMover {
protected:
    static constexpr double cruiseHeight = 6 * map::tileH;

    struct Model {
        std::string_view picture; ///< airliners add the number of their livery
        std::string_view contrail;
        int contrailCount;
        double normalScale;
        double landingScale;
        engine::Millis fastest, slowest; ///< for one tile
    };

    Airframe(const TrafficStage& stage, RunwayKind kind);

    /// For the next flight: an airliner gets a new livery. Answers its time for one tile.
    engine::Millis prepare();
    /// Fades in at cruise height, with its contrails.
    void appearAt(engine::Point start, Heading heading);
    void face(Heading heading) const;

    void startContrails();
    void stopContrails() const;
    void followZoom();

    const RunwayKind whichOne;
    const Model& model;
    /// At the point of the ground beneath the plane.
    const engine::Group graphic;
    const engine::Image shadow;
    /// Raised by the altitude.
    const engine::Group aeroplane;
    const engine::Group contrails;
    const engine::Image plane;

private:
    static const Model& modelOf(RunwayKind kind);

    Look look;
    std::vector<Trail> trails;
};

/// An airliner that crosses the map again and again.
class FlyOver final : public Airframe {
public:
    explicit FlyOver(const TrafficStage& stage);

private:
    void beginPass();
    void flyLeg(std::size_t leg);

    FlightPlan plan;
};

} // namespace plotmere
