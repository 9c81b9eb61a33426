#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"
#include "frame/core/catalogue.hpp"
#include "screens/city_map/map_fit.hpp"
#include "screens/city_map/transport_layers.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

TEST(CityMap, FitsEveryScreenAndATapFindsItsTile) {
    for (const engine::Size screen : {engine::Size{960, 540}, {1280, 540}, {960, 720}}) {
        const MapFit fit(screen);
        const engine::Size size = fit.mapSize();
        EXPECT_NEAR(std::max(size.width / screen.width, size.height / screen.height), 0.99, 0.01);

        EXPECT_EQ(fit.tileAt({}), (TilePos{100, 100}));
        for (const TilePos tile : {TilePos{1, 1}, {101, 100}, {200, 1}, {37, 200}})
            EXPECT_EQ(fit.tileAt(fit.pointOf(tile)), tile);
        EXPECT_EQ(fit.tileAt(fit.pointOf({-9, 210})), (TilePos{1, 200}));
        EXPECT_EQ(fit.tileAt(fit.pointOf({-10, 50})), std::nullopt);
        EXPECT_EQ(fit.tileAt({size.width / 2, size.height / 2}), std::nullopt);
    }
}

TEST(CityMap, LayersShowPlainWaysAndLetTunnelsShowThroughTheirMouths) {
    using enum TransportLayer;
    const Catalogue catalogue;
    City city(catalogue);
    constexpr TilePos bridge{1, 1}, station{2, 1}, mouth{3, 1};
    city.buildings[bridge].networks() = {.isRoad = true, .isPath = true};
    city.tileStats[bridge].traffic() = {.roadTile = 21, .pathTile = 29};
    city.buildings[station].networks() = {.isRailway = true, .isTrack = true, .isOverpass = true};
    city.tileStats[station].traffic() = {.railwayTile = 31, .monorailTile = 25};
    city.buildings[mouth].networks() = {.isRoad = true, .isTunnel = true, .indexTunnel = span::westEnd};
    city.tileStats[mouth].roadTile = 13;

    EXPECT_THAT(transportMarks(city, LayerSwitches().set()),
                testing::ElementsAre(TransportMark{paths, bridge, 13}, TransportMark{roads, bridge, 14},
                                     TransportMark{monorail, station, 10},
                                     TransportMark{railway, station, 11}, TransportMark{tunnels, mouth},
                                     TransportMark{roads, mouth, 13, true}));
    EXPECT_THAT(transportMarks(city, LayerSwitches().set(indexOf(railway))), testing::SizeIs(1));
}

} // namespace
} // namespace plotmere
