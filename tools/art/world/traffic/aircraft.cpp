/*
 * Lists the flying movers as names, drawing scales, middle heights and functions that model them
 * later, when the sheet is drawn. Helicopters pass through a helper that derives the middle height
 * from the place of the rotor, while the other entries state it outright. The stored functions run
 * after this code has returned, so they hold copies of the sizes and colours they need.
 */
#include "art/kit/craft.hpp"
#include "art/world/traffic/traffic.hpp"

#include <fmt/core.h>

// The game makes the shadow of an aircraft from its frame, so none is drawn here.
namespace art {
namespace {

/// A helicopter whose hub lies `hubPixels` above the middle of its frame, where the game draws the rotor.
Mover anyHelicopter(std::string name, double scale, double size, double hubPixels,
                    std::function<void(Model&)> build) {
    constexpr double hubHeight = 3.35;
    // The middle ends up below the hub, because project gives a negative y for a step upwards. The
    // factor 2 * scale undoes the zoom of 0.5 / scale used by spriteOf, so hubPixels counts pixels
    // of the picture itself.
    const double middle = hubHeight * size + hubPixels * 2 * scale / project({0, 0, 1}).y;
    return {std::move(name), scale, middle,
            [size, build = std::move(build)](Model& m) {
                // The scale holds for as long as this object lives, so it must exist before build
                // runs.
                const auto frame = m.at({.scale = size});
                build(m);
            },
            false};
}

void gunship(Model& m) {
    constexpr Hex olive = 0x5a6a44;
    const auto slim = m.stretched({1.05, 0.8, 1});
    helicopter(m, {}, olive, 0, darker(olive));
    wings(m, {0.3, 0, 1.4}, 1.2, {0.1, 2.7, 1.25}, 0.9, olive);
    for (const double y : {-2.3, 2.3})
        m.rod({-0.9, y, 0.95}, {0.9, y, 0.95}, 0.32, 0x33382c);
    m.rod({2, 0, 0.6}, {3.4, 0, 0.55}, 0.1, 0x24262a);
}

} // namespace

Movers aircraft() {
    Movers movers{
        {"f22", 0.6, 1.2, [](Model& m) { fighterJet(m, {.scale = 1.15}); }, false, 4},
        {"f35", 0.4, 1, [](Model& m) { fighterJet(m, {.scale = 0.85}, 0x68737f); }, false, 4},
        {"aircraft1", 0.3, 2, [](Model& m) { lightPlane(m, {}, 0xdf3029); }, false},
        {"aircraft2", 0.3, 2, [](Model& m) { lightPlane(m, {}, 0xf8c020); }, false},
        anyHelicopter("helicopter", 0.3, 1, 8.5, [](Model& m) { helicopter(m, {}, 0x2a72d8, 0); }),
        anyHelicopter("helicopter1", 0.4, 1.4, 5, [](Model& m) { helicopter(m, {}, 0xdf3a29, 0); }),
        anyHelicopter("attackhelicopter", 0.4, 1.25, 8.5, gunship),
    };
    int number = 1;
    for (const Hex livery : {0x1f62c4, 0xdf3029, 0xf58a1f, 0x23a065, 0x7a4a2c, 0x8447c4}) {
        // Planes 1 and 5 get four engines and the other four get two. The count is read here,
        // before the name below raises it.
        const int engines = number % 4 == 1 ? 4 : 2;
        movers.push_back({fmt::format("plane{}", number++), 0.45, 1.6,
                          [=](Model& m) { airliner(m, {}, livery, engines); }, false});
    }
    return movers;
}

} // namespace art
