#pragma once

#include "frame/ui/kit.hpp"

namespace engine {
class Log;
}

namespace plotmere {

class CityPlay;
class MessageBar;

/// Tells the player of each page that the system could not open, for as long as it lives: at once on the
/// terminal, with the page's address, so that it can be opened by hand, and on the message bar as soon as the
/// city shows: at once over the city, or else once play has begun or the screen over the city has closed.
/// Pages that fail while the city does not show are told on the bar once, together.
class UnopenedPages {
public:
    struct Needs {
        const ui::Kit& kit;
        MessageBar& messages;
        const CityPlay& play;
        engine::Device& device;
        const engine::Log& log;
    };

    static constexpr Millis toldFor = 5000ms;

    explicit UnopenedPages(const Needs& needs);

private:
    void pageNotOpened(const std::string& url);
    /// Whether the bar has still to tell it.
    bool tell();

    Needs use;
    bool isDue = false;
    Task waiting;
    Scope scope;
};

} // namespace plotmere
