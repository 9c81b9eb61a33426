/*
 * Lists the road traffic, with a modelling function for each vehicle that runs later, once per
 * heading. Two helpers set the scale and middle height for small and large vehicles, and further
 * helpers wrap the shared car, bus and truck models with colours and a body or load. The
 * ambulance, police car and fire engine start from those same models and lay extra parts over
 * them. The 24 entries have eight headings each, which gives 192 frames.
 */
#include "art/kit/vehicles.hpp"
#include "art/world/traffic/traffic.hpp"

namespace art {
namespace {

constexpr Motion driving = Motion::Driving;
constexpr Place enlarged{.scale = 1.12};

Mover light(std::string name, std::function<void(Model&)> build) {
    // The last two fields keep their defaults, so these vehicles have eight headings and a shadow
    // in their frames.
    return {std::move(name), 0.35, 0.3, std::move(build)};
}

/// The game draws buses and trucks smaller, and a point higher.
Mover heavy(std::string name, std::function<void(Model&)> build) {
    return {std::move(name), 0.28, 0.85, std::move(build)};
}

Mover privateCar(const std::string& name, Hex colour, Body body) {
    // The prefix belongs to the name, so "black" becomes "carblack" and its first frame
    // "carblack1". The colour and body are copied, as the function outlives this call.
    return light("car" + name, [=](Model& m) { car(m, enlarged, colour, body, driving); });
}

Mover anyBus(const std::string& name, Hex colour) {
    return heavy(name, [=](Model& m) { bus(m, {.scale = 0.95}, colour, driving); });
}

Mover anyTruck(const std::string& name, Hex cab, Hex colour, Load load) {
    return heavy(name, [=](Model& m) { truck(m, {}, cab, colour, load, driving); });
}

void ambulance(Model& m) {
    const auto frame = m.at({.scale = 1.25});
    car(m, {}, 0xfafaf6, Body::Van, driving);
    m.box({-2.2, -0.99, 0.85, 3.2, 1.98, 0.3}, 0xe0342c);
    // The two bars form a cross on the roof. Their heights of 0.03 and 0.04 differ so that their
    // tops do not coincide where they overlap.
    m.box(centred({-0.9, 0, 2.1}, 1.3, 0.4, 0.03), 0xe0342c);
    m.box(centred({-0.9, 0, 2.1}, 0.4, 1.3, 0.04), 0xe0342c);
    lightBar(m, {0.7, 0, 2.05});
}

void policeCar(Model& m) {
    const auto frame = m.at(enlarged);
    car(m, {}, 0x1f2f55, Body::Saloon, driving);
    m.box({-1, -0.99, 0.35, 1.9, 1.98, 0.55}, 0xfafafa);
    // The white roof panel reaches 1.5 + 0.1 = 1.6, the height at which the light bar stands.
    m.box({-1.05, -0.78, 1.5, 1.5, 1.56, 0.1}, 0xfafafa);
    lightBar(m, {-0.25, 0, 1.6});
}

void fireEngine(Model& m) {
    // This truck is listed through light, so it gets the scale and middle of a car, and the factor
    // 0.92 shrinks the model itself.
    const auto frame = m.at({.scale = 0.92});
    truck(m, {}, 0xdc2a22, 0xdc2a22, Load::Ladder, driving);
    lightBar(m, {3, 0, 2.7}, 0x2f6bff, 0x2f6bff);
}

} // namespace

Movers roadVehicles() {
    return {
        light("ambulance", ambulance),
        anyBus("citybus", 0xd8382e),
        anyBus("busblue", 0x2a78d0),
        anyBus("schoolbus", 0xf7bb1c),
        anyBus("busgreen", 0x2fa060),
        anyBus("buswhite", 0xeef0f2),
        privateCar("black", 0x2a2d33, Body::Estate),
        privateCar("blue", 0x2a72d8, Body::Saloon),
        privateCar("green", 0x2f9e5c, Body::Pickup),
        privateCar("orange", 0xf08426, Body::Hatchback),
        privateCar("purple", 0x8a52c4, Body::Hatchback),
        privateCar("red", 0xdf3029, Body::Sports),
        privateCar("white", 0xf4f4f0, Body::Saloon),
        privateCar("yellow", 0xf8c826, Body::Saloon),
        light("fireengine", fireEngine),
        light("police", policeCar),
        anyTruck("truckwhite", 0x2a6cc9, 0xf2f2ee, Load::Box),
        anyTruck("truckred", 0xf2f2ee, 0xd8382e, Load::Box),
        anyTruck("truckgreen", 0x2f7a4c, 0x58b070, Load::Box),
        anyTruck("truckyellow", 0xd8382e, 0xf5c63c, Load::Box),
        anyTruck("tanker", 0xd8382e, 0xd4d9dd, Load::Tank),
        anyTruck("milktanker", 0x3aa0d8, 0xfafafa, Load::Tank),
        anyTruck("tipper", 0xf0922a, 0xe08424, Load::Tipper),
        anyTruck("logtruck", 0x3d6b45, 0x9a6b3f, Load::Logs),
    };
}

} // namespace art
