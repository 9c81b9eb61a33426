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

    explicit MessageBar(const Needs& needs) : use(needs), scope(needs.kit.scheduler()) {}

    /// The text may be a translation key. An empty one changes nothing.
    void addMessage(const Announcement& message) override;
    /// A plain notice, which is also logged.
    void addMessage(std::string text, Millis duration) { addMessage({std::move(text), duration}); }
    /// The notice on show goes, and so does one that waits.
    void removeMessage();
    /// Whether this notice, as it was added, is the one on show, and not yet fading.
    bool isShowing(const Announcement& message) const;
    /// Whether this notice, as it was added, waits for a pop-up to go, to be shown then for its time.
    bool isHolding(const Announcement& message) const;
    /// Whether a notice added now would take nobody's place: none shows but one that fades, none waits, and
    /// no pop-up covers the bar.
    bool isFree() const;
    /// A pop-up has come over the screen, or has been laid out again. A notice on show that its contents
    /// cover as they come goes, as it would for a screen; one that they come to cover when laid out again
    /// waits with the time it had left, as does one that comes while they would cover it.
    void coverWith(Group popup);
    /// The pop-up has gone, and the last notice that waited for it is shown, for its time: at once, or,
    /// when the pop-up has told something as it went, once that has had its time and faded, unless a newer
    /// notice has come meanwhile, which replaces it as it replaces the one shown.
    void uncover();
    /// Something has come to stand over the bar's left end, as the tutorial's guide does. The text of a
    /// notice keeps clear of it until the next call, and the notice on show is fitted again at once. Nothing
    /// watches it go: whoever hands it over says so with an empty handle, and the text is fitted again
    /// without it.
    void keepClearOf(Node cover);

private:
    void show(const Announcement& message);
    void showHeldBack();
    /// The notice on show goes, and one that waits stays.
    void takeAway() const { currentMessage.remove(); }
    /// How long the notice on show has still to stay before it fades.
    Millis timeLeft() const;
    /// Where a notice's bar lies on the screen, whether one shows or not.
    Bounds barBounds() const;
    bool isCovered() const;
    /// Follows the screen, whose width the bar, its picture and its tap area span.
    void layOut() const;
    /// The picture at the bar's left end; a dead handle for a notice without one.
    Group addPicture(const Announcement& message) const;
    /// Fits the text into the bar to the right of its picture and of the cover.
    void fitLine() const;
    void armTap(WarningKind kind);

    Needs use;
    Group currentMessage;
    Text messageText;
    Group messagePicture;
    Shape tapArea;
    Node leftCover;
    Group popupCover;
    std::optional<Announcement> heldBack;
    /// The notice on show, and when it came.
    Announcement onShow;
    Millis shownAt{};
    /// Until the notice that a pop-up told as it went has had its time.
    Task holding;
    Scope scope;
};

/// Marks what lies behind a pop-up's contents, as its rays and shades do: it may reach over the message bar
/// without covering a notice there.
void markBackdrop(const Node& node);

} // namespace plotmere
