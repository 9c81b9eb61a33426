#pragma once

#include "city/grid/city.hpp"

namespace plotmere {

/// The runway that an aeroplane or an aircraft flies from, and whether it keeps others off it. Only the
/// holder ever frees a runway. The city's list is rebuilt after every edit, so this holds a copy of its
/// entry.
class RunwayClaim {
public:
    RunwayClaim(City& city, const Runway& runway) : city(city) { take(runway); }
    RunwayClaim(const RunwayClaim&) = delete;
    RunwayClaim& operator=(const RunwayClaim&) = delete;
    ~RunwayClaim() { release(); }

    const Runway& runway() const { return claimed; }

    void take(const Runway& runway) {
        release();
        claimed = runway;
        isHeld = true;
        renew();
    }

    void release() {
        if (Runway* entry = listed(); std::exchange(isHeld, false) && entry)
            entry->inUse = false;
    }

    /// Marks the rebuilt entry. False when the runway is gone, or has become another.
    bool renew() {
        Runway* entry = listed();
        if (entry)
            entry->inUse |= isHeld;
        return entry != nullptr;
    }

private:
    Runway* listed() const {
        const auto entry = std::ranges::find_if(city.validRunways, [this](const Runway& runway) {
            return runway.tile == claimed.tile && runway.whichOne == claimed.whichOne &&
                   runway.axis == claimed.axis;
        });
        return entry == city.validRunways.end() ? nullptr : &*entry;
    }

    City& city;
    Runway claimed;
    bool isHeld = false;
};

} // namespace plotmere
