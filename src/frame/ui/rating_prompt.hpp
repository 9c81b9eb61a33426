#pragma once

#include "frame/ui/dialogs.hpp"

namespace plotmere {

struct Settings;

namespace ui {

/// What the rating prompt tells the game.
class RatingListener {
public:
    virtual ~RatingListener() = default;

    virtual void starsChosen(int stars) = 0;
    /// The player would like to say what could be improved.
    virtual void feedbackWanted() = 0;
    /// However it ended, the prompt is not to be shown again.
    virtual void promptClosed() = 0;
};

/// Asks for one to five stars. Five lead to the store's own prompt.
DialogBox rateAppBox(const Kit& kit, engine::Device& device, const Settings& settings,
                     RatingListener& listener);

} // namespace ui

} // namespace plotmere
