#pragma once

#include "city/grid/city.hpp"
#include "render/tiles/heat_map.hpp"

namespace plotmere {

class Kernel;
struct PollutionKernels;

/// The tabs of the grid view, row by row.
enum class GridTab {
    ecology,
    happiness,
    landValue,
    police,
    fire,
    health,
    education,
    money,
    residents,
    employment,
    upgrades,
    power,
    water,
    trash,
};

inline constexpr int gridTabCount = 14;

/// A translation key.
std::string_view captionOf(GridTab tab);
/// The tab's values are shares of a whole, not of the city's highest.
bool showsPercentage(GridTab tab);

/// The figures of the grid view as they stood when it opened, spread so that they show areas.
class CitySurvey {
public:
    CitySurvey(const City& city, const PollutionKernels& kernels);

    Grid<Heat> heat(GridTab tab) const;

private:
    /// One tile's figure for each tab.
    struct Figures {
        std::array<double, gridTabCount> values{};

        double& operator[](GridTab tab) { return values[static_cast<std::size_t>(tab)]; }
        double operator[](GridTab tab) const { return values[static_cast<std::size_t>(tab)]; }
    };

    void spread(TilePos base, const PollutionKernels& kernels);
    void spreadGridValue(TilePos base, double amount, const Kernel& kernel, GridTab tab);
    void averageFootprint(TilePos base, int size);
    void findExtremes();
    Heat heatOf(GridTab tab, TilePos at) const;

    const City& city;
    Grid<Figures> gridViewTiles;
    Figures highest;
    Figures lowest;
    double highestAbsolutePollution = 0;
};

} // namespace plotmere
