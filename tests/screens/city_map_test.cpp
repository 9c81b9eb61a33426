#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"
#include "frame/core/catalogue.hpp"
#include "screens/city_map/map_fit.hpp"
#include "screens/city_map/transport_layers.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

TEST(CityMap, FitsWhatTheWorldDrawsOnTheSideThatTheMapMeetsFirst) {
    constexpr engine::Size map{map::tileW * map::maxTilesX, map::tileH * map::maxTilesY};
    constexpr engine::Size narrow{960, 540}, wide{1280, 540}, tall{960, 720};
    struct Case {
        engine::Size screen;
        engine::Size world;
        /// The map's width on a screen narrower than the map, else its height.
        double side;
    };
    for (const auto [screen, world, side] : std::to_array<Case>({
             {narrow, map, 960},
             {narrow, {12312, 6000}, 960 * 12000 / 12312.0},
             {narrow, {12000, 7000}, 960},
             {tall, {12312, 6134}, 960 * 12000 / 12312.0},
             {wide, map, 540},
             {wide, {12000, 6134}, 540 * 6000 / 6134.0},
             {wide, {13000, 6000}, 540},
             {narrow, {}, 960},
         })) {
        SCOPED_TRACE(testing::Message()
                     << screen.width << "x" << screen.height << " " << world.width << "x" << world.height);
        const MapFit fit(screen, world);
        const engine::Size size = fit.mapSize();
        const bool isScreenWider = screen.width / screen.height > map.width / (0.9 * map.height);
        EXPECT_NEAR(isScreenWider ? size.height : size.width, side, 1e-9);
        EXPECT_NEAR(fit.markScale(), size.width / (world.width > 0 ? world.width : map.width), 1e-12);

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
