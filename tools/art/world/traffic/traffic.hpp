#pragma once

#include "art/model/model.hpp"
#include "art/pipeline/sprites.hpp"

namespace art {

/// Something that moves through the city, modelled around the origin and facing east.
struct Mover {
    std::string name; ///< Its frames are named by this and their heading.
    double scale;     ///< At which the game draws it.
    double middle;    ///< The height of the point that the game puts on the mover's route.
    std::function<void(Model&)> build;
    bool grounded = true; ///< Its frames include its shadow.
    int headings = 8;
};

using Movers = std::vector<Mover>;

/// Headings go clockwise on the screen from 1, which faces west: up and to the left.
inline double turnOfHeading(int heading, int headings = 8) {
    return 180 + (heading - 1) * 360.0 / headings;
}

/// In the order of the game's vehicle kinds.
Movers roadVehicles();
Movers trains();
Movers vessels();
Movers aircraft();

// For scenes.
void locomotive(Model& m, int livery);
void coach(Model& m, int livery);
void monorailCar(Model& m, bool leading);
void yacht(Model& m, int kind);
void cruiseShip(Model& m);

Jobs trafficJobs();

} // namespace art
