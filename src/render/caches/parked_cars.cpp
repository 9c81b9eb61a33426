/*
 * Paints randomly chosen cars onto the picture of a building with a car park. The tables give each
 * such building its canvas size and parking tiles, and each tile has one or two rows of six bays.
 * `composeParkedCars` draws afresh on every call, so a caller that wants the same cars again has
 * to keep the picture.
 */
#include "render/caches/parked_cars.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/canvas.hpp"
#include "render/caches/world_sheets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace plotmere {

namespace {

using engine::Point;

/// Six bays along one side of a tile, in pixels from its centre.
struct BayRow {
    /// The last digit of a car's frame.
    int heading;
    std::array<Point, 6> bays;
};

constexpr BayRow backRow{1, {{{6, -23}, {-5, -18}, {-14, -13}, {-25, -8}, {-34, -4}, {-44, 2}}}};
constexpr BayRow frontRow{5, {{{44, -3}, {34, 2}, {25, 7}, {15, 11}, {5, 16}, {-5.5, 21}}}};

struct ParkingTile {
    Point centre;
    bool hasBackRow = true;
};

constexpr ParkingTile oneTile[]{{{0, 0}}};
constexpr ParkingTile fourTiles[]{{{0, -30}}, {{60, 0}}, {{-60, 0}}, {{0, 30}}};
// The canvas is 33 pixels higher than that of four plain tiles, which moves the tiles down by half
// of that, 16.5, from the centre: -30 becomes -13.5.
constexpr ParkingTile besideShowroom[]{{{0, -13.5}, false}, {{60, 16.5}}, {{-60, 16.5}, false}, {{0, 46.5}}};

struct CarPark {
    std::string_view id;
    engine::Size size;
    std::span<const ParkingTile> tiles;
};

constexpr auto carParks = std::to_array<CarPark>({
    {"g45", {120, 60}, oneTile},
    {"g46", {240, 120}, fourTiles},
    {"c45", {240, 153}, besideShowroom},
});

constexpr std::array carColours{"carblack",  "carblue", "cargreen", "carorange",
                                "carpurple", "carred",  "carwhite", "caryellow"};

} // namespace

// Matches the bare id only; one with a variant number behind it is not found.
bool hasParkedCars(std::string_view id) {
    return std::ranges::find(carParks, id, &CarPark::id) != carParks.end();
}

engine::Picture composeParkedCars(std::string_view id, const engine::Picture& building,
                                  engine::Display& display, WorldSheets& sheets, engine::Random& random) {
    // Relies on `hasParkedCars(id)`, as the search result is used unchecked.
    const CarPark& park = *std::ranges::find(carParks, id, &CarPark::id);
    engine::Canvas canvas(display, park.size);
    canvas.content().addImage(building, park.size);

    const auto fill = [&](const BayRow& row, Point centre) {
        for (const Point bay : row.bays) {
            if (random.between(1, 4) == 4)
                continue;
            const std::string car = fmt::format("{}{}", random.pick(carColours), row.heading);
            canvas.content()
                .addImage(sheets.frame(WorldSheet::cars, car))
                .setScale(0.7)
                .setPosition(centre + bay);
        }
    };
    // Tiles, rows and bays are listed from the back forwards, so that nearer cars are painted over
    // those behind.
    for (const ParkingTile& tile : park.tiles) {
        if (tile.hasBackRow)
            fill(backRow, tile.centre);
        fill(frontRow, tile.centre);
    }
    return canvas.still();
}

} // namespace plotmere
