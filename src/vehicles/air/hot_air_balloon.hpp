#pragma once

#include "vehicles/balloon_rewards.hpp"
#include "vehicles/free_mover.hpp"

namespace plotmere {

class Language;
class Sfx;

/// One crossing of the map. The first tap on it pays a gold.
class HotAirBalloon final : public FreeMover {
public:
    /// `rewards` is read at the tap, and is never null.
    HotAirBalloon(const TrafficStage& stage, BalloonRewards* const& rewards, const Language& language,
                  Sfx& sfx);

private:
    void cross();
    void flareAfter(int frames);
    bool collect();

    BalloonRewards* const& rewards;
    const Language& language;
    Sfx& sfx;
    /// At the point of the ground beneath it.
    const engine::Group graphic;
    engine::Image image;
    bool isActive = true;
};

} // namespace plotmere
