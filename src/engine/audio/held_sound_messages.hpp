#pragma once

#include <string>
#include <vector>

namespace engine {

/// For its life, holds back what the system's sound library prints, so that the opening of the sound device
/// can tell it or not once it knows how the opening went: without a sound card, the library says so in many
/// lines that one line of the game's says better. It holds back what the library prints on the thread that
/// made it, and only one of these may live at a time on a thread.
class HeldSoundMessages {
public:
    HeldSoundMessages();
    ~HeldSoundMessages();
    HeldSoundMessages(const HeldSoundMessages&) = delete;
    HeldSoundMessages& operator=(const HeldSoundMessages&) = delete;

    /// Whether the system has a sound card, as the library sees the cards; false without the library.
    bool hasSoundCard() const;
    /// Each line as the library would have printed it.
    const std::vector<std::string>& lines() const { return held; }

private:
    void* library = nullptr;
    /// The library's handler of this thread before, which is set again at the end.
    void* before = nullptr;
    std::vector<std::string> held;
};

} // namespace engine
