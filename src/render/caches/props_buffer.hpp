#pragma once

#include "city/grid/direction.hpp"
#include "engine/core/geometry.hpp"
#include "engine/graphics/texture.hpp"

#include <compare>
#include <map>
#include <vector>

namespace engine {
class Display;
class Log;
} // namespace engine

namespace plotmere {

class AssetsManager;
struct GameStats;

/// What decides the trees and the bench beside an upgraded road or path.
struct RoadsideProps {
    /// In the road numbering, also for a path.
    int piece = 0;
    int level = 0;
    bool isRoad = false;
    /// A pedestrian crossing takes up half of a straight road's sides.
    bool hasCrossing = false;
    Sides freeSides = allSides;

    auto operator<=>(const RoadsideProps&) const = default;
};

/// Where the trees stand, in pixels from the centre of the picture.
std::vector<engine::Point> treeSpots(const RoadsideProps& props);

/// One composed picture for each kind of roadside, shared by all tiles of that kind.
class PropsBuffer {
public:
    PropsBuffer(engine::Display& display, const AssetsManager& assetsManager, const GameStats& gameStats,
                const engine::Log& log)
        : display(display), assetsManager(assetsManager), gameStats(gameStats), log(log) {}

    /// 120 by 80 pixels.
    engine::Picture getTexture(const RoadsideProps& props);
    void destroy() { pictures.clear(); }
    void debug() const;

private:
    engine::Picture compose(const RoadsideProps& props) const;

    engine::Display& display;
    const AssetsManager& assetsManager;
    const GameStats& gameStats;
    const engine::Log& log;
    std::map<RoadsideProps, engine::Picture> pictures;
};

} // namespace plotmere
