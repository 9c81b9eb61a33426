#pragma once

#include "city/simulation/displays.hpp"
#include "frame/ui/kit.hpp"

#include <optional>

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
    /// The bar of the notice on show, as drawn; none without a notice.
    std::optional<Bounds> band() const;
    /// Something has come to stand over the bar's left end, as the tutorial's guide does. The text of a
    /// notice keeps clear of it until the next call, and the notice on show is fitted again at once. Nothing
    /// watches it go: whoever hands it over says so with an empty handle, and the text is fitted again
    /// without it.
    void keepClearOf(Node cover);

private:
    /// The picture at the bar's left end; a dead handle for a notice without one.
    Group addPicture(const Announcement& message) const;
    /// Fits the text into the bar to the right of its picture and of the cover.
    void fitLine() const;
    void armTap(WarningKind kind);

    Needs use;
    Group currentMessage;
    Group messageBand;
    Text messageText;
    Group messagePicture;
    Node leftCover;
};

} // namespace plotmere
