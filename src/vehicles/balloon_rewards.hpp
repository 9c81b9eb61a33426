#pragma once

#include "engine/core/time.hpp"

#include <string>

namespace plotmere {

/// Whoever shows the balloon's reward, which has been credited already; by itself it shows nothing.
class BalloonRewards {
public:
    virtual ~BalloonRewards() = default;

    /// In the message bar; the text comes translated.
    virtual void addMessage(const std::string& /*text*/, engine::Millis /*time*/) {}
    /// That many icons fly to the gold counter.
    virtual void flyGold(int /*count*/) {}
    /// The balloon took the end of a touch whose beginning the world saw.
    virtual void resetTouch() {}
};

} // namespace plotmere
