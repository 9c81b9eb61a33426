#include "city/grid/city.hpp"
#include "city/networks/pieces.hpp"
#include "frame/core/catalogue.hpp"
#include "screens/city_map/map_fit.hpp"
#include "screens/city_map/transport_layers.hpp"

#include <gmock/gmock.h>

namespace plotmere {
namespace {

/// In world points.
constexpr engine::Size mapAlone{map::tileW * map::maxTilesX, map::tileH* map::maxTilesY};

TEST(CityMap, FitsWhatTheWorldDrawsOnTheSideThatTheMapMeetsFirst) {
    constexpr engine::Size narrow{960, 540}, wide{1280, 540}, tall{960, 720};
    /// Under the title band, and as much again above the screen's foot.
    constexpr double room = 540 - 2 * 40;
    struct Case {
        engine::Size screen;
        engine::Size world;
        /// The map's width on a screen narrower than the map, else its height.
        double side;
    };
    for (const auto [screen, world, side] : std::to_array<Case>({
             {narrow, mapAlone, 960},
             {narrow, {12312, 6000}, 960 * 12000 / 12312.0},
             {narrow, {12000, 7000}, 960},
             {tall, {12312, 6134}, 960 * 12000 / 12312.0},
             {wide, mapAlone, room},
             {wide, {12000, 6134}, room},
             {wide, {12000, 7200}, 540 * 6000 / 7200.0},
             {wide, {13000, 6000}, room},
             {narrow, {}, 960},
         })) {
        SCOPED_TRACE(testing::Message()
                     << screen.width << "x" << screen.height << " " << world.width << "x" << world.height);
        const MapFit fit(screen, world);
        const engine::Size size = fit.mapSize();
        const bool isScreenWider = screen.width / screen.height > mapAlone.width / (0.9 * mapAlone.height);
        EXPECT_NEAR(isScreenWider ? size.height : size.width, side, 1e-9);
        EXPECT_NEAR(fit.markScale(), size.width / (world.width > 0 ? world.width : mapAlone.width), 1e-12);

        EXPECT_EQ(fit.tileAt({}), (TilePos{100, 100}));
        for (const TilePos tile : {TilePos{1, 1}, {101, 100}, {200, 1}, {37, 200}})
            EXPECT_EQ(fit.tileAt(fit.pointOf(tile)), tile);
        EXPECT_EQ(fit.tileAt(fit.pointOf({-9, 210})), (TilePos{1, 200}));
        EXPECT_EQ(fit.tileAt(fit.pointOf({-10, 50})), std::nullopt);
        EXPECT_EQ(fit.tileAt({size.width / 2, size.height / 2}), std::nullopt);
    }
}

// Wider than 16:9 the map would reach under the title band; it keeps between the band and the screen's foot,
// and inside the screen's sides, at every shape, for worlds that draw as much as the map or a little more.
TEST(CityMap, LiesBetweenTheTitleBandAndTheFootOfTheScreenAtEveryShape) {
    constexpr double bandFoot = 40;
    // 16:9, 4:3, 2:1, 19.5:9, 2560x1080, 3440x1440 and 1080x1920, each as the content area that it shows.
    for (const engine::Size screen : std::to_array<engine::Size>({{960, 540},
                                                                  {960, 720},
                                                                  {1080, 540},
                                                                  {1170, 540},
                                                                  {1280, 540},
                                                                  {1290, 540},
                                                                  {960, 1920 / 1.125}}))
        for (const engine::Size world : {mapAlone, engine::Size{12113, 6010}, engine::Size{12312, 6134}}) {
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << world.width
                                            << "x" << world.height);
            const engine::Size size = MapFit(screen, world).mapSize();
            // The map's middle is the screen's.
            EXPECT_GE((screen.height - size.height) / 2, bandFoot);
            EXPECT_LE(size.width, screen.width);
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
