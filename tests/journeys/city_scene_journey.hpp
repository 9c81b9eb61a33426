#pragma once

#include "journeys/journey.hpp"
#include "server/loopback.hpp"

#include <fmt/format.h>

#include <ostream>

namespace plotmere {

struct Window {
    int width, height;

    friend std::ostream& operator<<(std::ostream& out, Window window) {
        return out << window.width << "x" << window.height;
    }
};

/// A window, and the one it has become while a pop-up was up.
struct Resize {
    Window opened, shown;
};
inline constexpr Resize resizes[] = {
    {{960, 540}, {960, 540}}, {{1280, 540}, {1280, 540}}, {{960, 720}, {960, 720}},
    {{960, 540}, {960, 720}}, {{960, 540}, {1280, 540}},  {{960, 720}, {960, 540}},
};

/// The city scene played in one window or another, with a data server of its own at hand.
class CitySceneJourney : public journeys::Journey {
protected:
    static constexpr Point popupButton{480, 498};
    /// On a screen 540 high the wheel is scaled to fit.
    static constexpr Point wheelButton{480, 520};

    std::optional<engine::Bounds> textBounds(std::string_view text) const {
        for (const engine::VisibleText& shown : player->texts())
            if (shown.text == text)
                return shown.bounds;
        return {};
    }

    /// Below the figures of the top bar, which stays shown.
    void expectClearOfTheTopBar(std::string_view title) {
        EXPECT_EQ(city().hud.uiTopButtons.alpha(), 1);
        const engine::Bounds screen = player->machine.display.visibleArea();
        // Its capitals take about two thirds of the height of its line.
        const engine::Bounds line = textBounds(title).value();
        EXPECT_GE(line.centre().y - line.height() / 3, screen.yMin + TopBar::figuresBottom) << title;
    }

    /// Spins the wheel by a tap at `at` and waits for its CLOSE, which comes a moment after the prize.
    void spinTheWheel(Point at) {
        player->tap(at);
        waitFor("CLOSE");
        player->wait(200ms);
    }

    /// Opens a pop-up in one window, and gives it time to come up in the other.
    void openAcross(const Resize& resize, const std::function<void()>& open) {
        player->resize(resize.opened.width, resize.opened.height);
        player->wait(100ms);
        open();
        player->wait(400ms);
        player->resize(resize.shown.width, resize.shown.height);
        player->wait(100ms);
    }

    /// For each of the resizes: opens a reward pop-up across it, checks that its title keeps clear of the top
    /// bar, and hands over to `check`, which closes the pop-up.
    void onEveryScreen(std::string_view title, const std::function<void()>& open,
                       const std::function<void()>& check) {
        for (const Resize& resize : resizes) {
            SCOPED_TRACE(testing::Message()
                         << "opened at " << resize.opened << ", shown at " << resize.shown);
            openAcross(resize, open);
            expectClearOfTheTopBar(title);
            check();
        }
    }

    std::pair<std::string, std::string> savedFiles() {
        return {savedFile("config").value(), savedFile("data").value()};
    }

    void useServer() {
        useSettings(fmt::format(R"({{"dataServerBaseUrl": "{}"}})", server.running->dataServerBaseUrl()));
    }

    void openLeaderboards(Point button) {
        player->tap(button);
        waitFor("VISIT");
        player->wait(400ms);
    }

    void visit() {
        player->tapText("VISIT");
        waitFor("loading, please wait...");
        waitForPlay();
        EXPECT_FALSE(player->shows("loading, please wait..."));
    }

    loopback::Server server;
};

} // namespace plotmere
