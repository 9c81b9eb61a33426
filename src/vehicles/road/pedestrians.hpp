#pragma once

#include "render/world/view_state.hpp"
#include "vehicles/mover_picture.hpp"
#include "vehicles/road/traffic_lights.hpp"
#include "vehicles/routes/tables.hpp"
#include "vehicles/routes/traffic_manager.hpp"

namespace plotmere {

struct Pedestrian : RouteMover {
    /// The pavement on which it will leave its tile.
    Pavement onRoute = Pavement::none;
    /// Frames left at a traffic light.
    int pause = 0;
    /// Frames walked, which drive its legs.
    int walked = 0;
    MoverPicture picture;
};

/// The people on pavements and footpaths, who are there only when the view is close.
class Pedestrians final : public TrafficManager<Pedestrian> {
public:
    Pedestrians(const TrafficStage& stage, const TrafficLights& lights, const ViewState& view);

    /// Does nothing when they exist already.
    void enable();
    void disable();
    void stop();
    void start();
    void followZoom();

    /// Those sent out, including any who found no route.
    int totalPeople() const { return sentOut; }

private:
    Piece kindAt(const Pedestrian& person, const Way& way) const override;
    const Route* chooseRoute(Pedestrian& person, const Way& way, RouteList routes, bool isUnderWay) override;
    bool isRespawnTile(TilePos tile) const override;
    void stepMover(Pedestrian& person, const Sight& sight) override;
    Way wayOn(Pedestrian& person) override;
    void placed(Pedestrian& person) override;

    void createPeople(const std::vector<TilePos>& tiles);
    bool mustWait(const Pedestrian& person) const;
    void draw(Pedestrian& person) const;
    bool isCloseEnough() const { return stage.layers.zoom() >= map::zoomLevelForPeople; }
    bool isBarredByView() const;

    const TrafficLights& lights;
    const ViewState& view;
    const engine::Group layer;
    engine::Sheet sheet;
    /// They exist, running or not.
    bool showingPeople = false;
    int sentOut = 0;
};

} // namespace plotmere
