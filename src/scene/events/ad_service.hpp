#pragma once

#include <functional>

namespace plotmere {

/// Whoever shows rewarded adverts; by itself it never has one.
class AdService {
public:
    virtual ~AdService() = default;

    /// Called whenever play starts, once the tutorial is over.
    virtual void init() {}
    virtual bool isAdAvailable() const { return false; }
    virtual void play() {}
    /// What to call when an advert has earned its reward.
    // A sink: an override keeps the callback, so it is taken by value.
    virtual void setCallback(std::function<void()>) {} // NOLINT(performance-unnecessary-value-param)
};

} // namespace plotmere
