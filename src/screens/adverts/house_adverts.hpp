#pragma once

#include "frame/ui/kit.hpp"
#include "screens/adverts/ad_network.hpp"

namespace plotmere {

/// The game's own adverts: a picture and a tip for a few seconds, with a countdown and a close button.
class HouseAdverts final : public AdNetwork {
public:
    explicit HouseAdverts(const ui::Kit& kit) : kit(kit) {}

    void start(AdListener& newListener) override;
    void load(int) override { listener->loaded(); }
    void show(int, bool) override;

private:
    void addPoster();
    void countDown(int seconds);
    void close();

    const ui::Kit& kit;
    AdListener* listener = nullptr;
    Group advert;
    Text countdown;
    int secondsLeft = 0;
    std::size_t shownCount = 0;
};

} // namespace plotmere
