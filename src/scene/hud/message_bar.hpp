#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/kit.hpp"

namespace engine {
class Clock;
}

namespace plotmere {

class BuildingPictures;
class Camera;
class City;
class WorldLayers;
struct GameStats;

/// The one-line notice above the bottom bar. A new notice takes the place of the last.
class MessageBar final : public Announcer {
public:
    struct Needs {
        const ui::Kit& kit;
        const WorldLayers& layers;
        const BuildingPictures& pictures;
        const City& city;
        GameStats& gameStats;
        Camera& camera;
        const engine::Clock& clock;
    };

    explicit MessageBar(const Needs& needs) : use(needs) {}

    /// The text may be a translation key. An empty one changes nothing.
    void addMessage(const Announcement& message) override;
    /// A plain notice, which is also logged.
    void addMessage(std::string text, Millis duration) { addMessage({std::move(text), duration}); }
    void removeMessage() { currentMessage.remove(); }

private:
    /// Returns where the picture ends on the right, in content points; the bar's left end without one.
    double addPicture(const Announcement& message) const;
    /// Fits the text into the bar to the right of `leftEdge`, in content points.
    void keepClearOf(const Text& line, double leftEdge) const;
    void armTap(WarningKind kind);

    Needs use;
    Group currentMessage;
};

} // namespace plotmere
