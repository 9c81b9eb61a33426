/*
 * Turns the movers into sprite sheets and offers them as jobs. Cars and other vehicles take the
 * same path: a mover is modelled once per heading, framed around its middle and packed by name.
 * People and rotor blades go into grids instead, where a frame is found by its position, so the
 * order and number of those frames matter. The rotor is painted flat with cairo, while the rest
 * comes from models.
 */
#include "art/world/traffic/traffic.hpp"

#include "art/kit/spacecraft.hpp"
#include "art/kit/street.hpp"
#include "art/paint/canvas.hpp"

#include <array>

namespace art {
namespace {

// The zoom of 0.5 / scale cancels the scale at which the game draws the frame, so movers keep
// their relative sizes. A truck at 0.28 is rendered at about 1.79 and a car at 0.35 at about 1.43,
// and both products are 0.5.
Sprite spriteOf(const Mover& mover, std::string name, double turn) {
    Model m(mover.name);
    {
        // The turn ends with this block, so the disc below that catches the shadow is laid in the
        // model's own axes.
        const auto frame = m.at({0, 0, 0, turn});
        mover.build(m);
    }
    if (mover.grounded) {
        const auto catcher = m.as(Role::ShadowCatcher);
        m.disc({0, 0}, 60, {}, -0.05);
    }
    // The world's pictures have two pixels to the point.
    View view = viewAround(m.mesh(), {0, 0, mover.middle}, 0.5 / mover.scale, mover.grounded ? 6 : 3);
    view.shadowFade = 5;
    view.samplesAcross = 5;
    return {std::move(name), m.mesh(), view};
}

// Frame names count from 1 and end at the mover's own number of headings. An aircraft with four
// headings turns 90 degrees between frames, and one with eight turns 45.
void addHeadings(std::vector<Sprite>& frames, const Movers& movers) {
    for (const Mover& mover : movers)
        for (int heading = 1; heading <= mover.headings; ++heading)
            frames.push_back(spriteOf(mover, mover.name + std::to_string(heading),
                                      turnOfHeading(heading, mover.headings)));
}

Plan carSheet() {
    std::vector<Sprite> frames;
    addHeadings(frames, roadVehicles());
    return packedPlan(std::move(frames), "images/assets/cars");
}

Plan vehicleSheet() {
    std::vector<Sprite> frames;
    for (const Movers& movers : {trains(), vessels(), aircraft()})
        addHeadings(frames, movers);
    // Stills have one frame, named without a heading number. The functions given here may refer to
    // the loop variables, because spriteOf runs them before the loop moves on.
    const auto addStill = [&](const std::string& name, double middle,
                              const std::function<void(Model&)>& build) {
        frames.push_back(spriteOf({name, 0.5, middle, build, false}, name, 0));
    };
    for (int pattern = 1; pattern <= 3; ++pattern)
        addStill("balloon" + std::to_string(pattern), balloonMiddle, [&](Model& m) {
            hotAirBalloon(m, {0, 0, 0}, pattern);
        });
    for (const char* site : {"m28", "m29", "m152"})
        addStill(site, 0, [&](Model& m) { spacecraft(m, site); });
    return packedPlan(std::move(frames), "images/assets/day/vehicles", "images/assets/night/vehicles");
}

/// Four people, each with twenty frames of a walk for every heading and then ten empty ones.
Plan peopleSheet() {
    constexpr std::array<Outfit, 4> outfits{{{0xe2483d, 0x2f4468, 0xf3c9a5, 0x5d3c22},
                                             {0x2f8fe0, 0x33363b, 0x8a5a3a, 0x1e1815},
                                             {0xf7c93c, 0x4a6fa5, 0xdba77c, 0x2a211c},
                                             {0xfafafa, 0x8a3f8f, 0xf3c9a5, 0xd8a84a}}};
    std::vector<Sprite> frames;
    for (const Outfit& outfit : outfits) {
        // The 160 frames are 8 headings of 20. Frame 37 is number 17 of heading 2, and its stride
        // is sin(16 * pi / 5), about -0.59. A stride cycle takes ten frames, so a heading holds
        // two of them.
        for (int frame = 0; frame < 160; ++frame) {
            // The legs are together in the second and the seventh frame, on which people wait.
            const double stride = std::sin((frame % 20 - 1) * pi / 5);
            Model m;
            person(m, {0, 0, 0, turnOfHeading(frame / 20 + 1)}, outfit, stride);
            const auto catcher = m.as(Role::ShadowCatcher);
            m.disc({0, 0}, 2, {}, -0.05);
            // The view is fixed rather than fitted to the mesh, so that the cells of the grid are
            // equal and the feet keep their place.
            frames.push_back(
                {"",
                 m.mesh(),
                 {.width = 15, .height = 25, .origin = {7.5, 21.5}, .zoom = 2.7, .shadowFade = 3}});
        }
        // The empty frames bring a person to 170, so the second one starts at frame 170. Together
        // the 680 frames fill a grid of 34 by 20 exactly.
        frames.resize(frames.size() + 10);
    }
    return gridPlan(std::move(frames), 34, "images/assets/animations/people.png");
}

/// Four blades, which turn a quarter in the seven frames that are played.
Files rotorSheet() {
    std::vector<Image> frames;
    frames.reserve(8);
    // Frame 7 has turned a full quarter and so looks like frame 0 again. It fills the last cell of
    // the grid.
    for (int frame = 0; frame < 8; ++frame)
        frames.push_back(drawn(100, 50, 1, [&](cairo_t* cr) {
            cairo_translate(cr, 50, 25);
            // Halving y flattens the circle of radius 48 to an ellipse 24 high, which fits the 50
            // pixels of the frame.
            cairo_scale(cr, 1, 0.5);
            for (int blade = 0; blade < 4; ++blade)
                for (const double trail : {0.09, 0.13, 0.2, 0.45, 0.9}) {
                    // The wedges of a blade share this leading edge and trail behind it by
                    // different angles. Where all five overlap, their opacities add up to about
                    // 0.73, and the widest one fades out behind at 0.09. The divisor must stay a
                    // floating-point number, or the frames before the last would not turn.
                    const double angle = (blade + frame / 7.0) * pi / 2;
                    cairo_move_to(cr, 0, 0);
                    cairo_arc(cr, 0, 0, 48, angle - trail, angle);
                    setColour(cr, 0x2c3036, trail < 0.15 ? 0.4 : 0.09);
                    cairo_fill(cr);
                }
        }));
    return {pngFile("images/assets/animations/helicopter.png", gridSheet(frames, 4))};
}

} // namespace

// The sheets are passed as functions, so listing the jobs draws nothing.
Jobs trafficJobs() {
    return {{"vehicles", "traffic", vehicleSheet},
            {"cars", "traffic", carSheet},
            {"people", "traffic", peopleSheet},
            paintedJob("rotor", "traffic", "world/traffic", rotorSheet)};
}

} // namespace art
