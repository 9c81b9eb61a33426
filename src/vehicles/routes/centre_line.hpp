#pragma once

#include "vehicles/routes/route_table.hpp"

// The lane along the middle of a tile, which boats and the walkers of footpaths share.
namespace plotmere {

/// The middles of the north, south, west and east edges, four points within them, the centre and four bends.
inline constexpr auto centreLineVertices = std::to_array<engine::Point>({{53, 7},
                                                                         {17, 25},
                                                                         {18, 7},
                                                                         {54, 25},
                                                                         {48, 9},
                                                                         {23, 22},
                                                                         {23, 9},
                                                                         {48, 22},
                                                                         {36, 16},
                                                                         {36, 10},
                                                                         {24, 16},
                                                                         {36, 21},
                                                                         {47, 16}});

/// For a table in which so many other vertices come first.
inline Lane centreLine(int verticesBefore = 0) {
    Lane lane{{{1, 9, 1},
               {4, 9, 4},
               {2, 9, 2},
               {3, 9, 3}, // back
               {1, 5, 10, 7, 3},
               {4, 8, 13, 5, 1},
               {2, 6, 12, 8, 4},
               {3, 7, 11, 6, 2}, // right
               {1, 5, 13, 8, 4},
               {4, 8, 12, 6, 2},
               {2, 6, 11, 7, 3},
               {3, 7, 10, 5, 1}, // left
               {1, 2},
               {4, 3},
               {2, 1},
               {3, 4}}};
    for (std::vector<int>& line : lane)
        for (int& vertex : line)
            vertex += verticesBefore;
    return lane;
}

} // namespace plotmere
