#pragma once

#include "frame/ui/rating_prompt.hpp"

namespace plotmere {

class Camera;
class ContactSupport;
class RecordKeeper;
struct GameStats;
struct ViewState;

/// Asks an established player, once, what they think of the game.
class AppRating final : ui::RatingListener {
public:
    struct Needs {
        const ui::Kit& kit;
        const Settings& settings;
        engine::Device& device;
        GameStats& gameStats;
        RecordKeeper& recordKeeper;
        ContactSupport& contactSupport;
        const ViewState& view;
        Camera& camera;
    };

    explicit AppRating(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

    /// Waits for a moment with no tool, overlay or pop-up open.
    void promptAppRating();

private:
    void starsChosen(int stars) override;
    void feedbackWanted() override;
    void promptClosed() override;

    Needs use;
    Node prompt;
    Scope scope;
};

} // namespace plotmere
