#pragma once

#include "vehicles/rail/rail_traffic.hpp"

namespace plotmere {

/// Passenger and freight trains: each station sends one out in either direction.
class Trains final : public RailTraffic {
public:
    explicit Trains(const TrafficStage& stage);

private:
    std::vector<Spawn> planTrains() const override;
    std::vector<std::string> formation(const Spawn& spawn) const override;
    bool isPlatform(const Train& train, const Way& way) const override;
};

/// One train for each station that stands on the line.
class Monorail final : public RailTraffic {
public:
    explicit Monorail(const TrafficStage& stage);

private:
    std::vector<Spawn> planTrains() const override;
    std::vector<std::string> formation(const Spawn& spawn) const override;
    bool isPlatform(const Train& train, const Way& way) const override;
};

} // namespace plotmere
