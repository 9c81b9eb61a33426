/*
 * Follows scenes through opening, closing, resizing and fading by having them write a diary that
 * they all share. The fixture enters a city scene first and then lays overlays over it through the
 * scene manager. Overlays are given as factories, which the manager calls when it opens one and
 * again when a new window shape calls for a fresh one. Opening takes scheduler time, so what the
 * diary holds depends on how long a case has run.
 */
#include "support/fake_http_client.hpp"
#include "support/headed_kit.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace plotmere {
namespace {

using testing::ElementsAre;

// Notes each step of a scene's life under its name, along with touches and answers. The diary is
// held by reference and has to outlive the scene.
class Diarist : public Scene {
public:
    Diarist(engine::Scheduler& scheduler, std::string name, std::vector<std::string>& diary)
        : Scene(scheduler), name(std::move(name)), diary(diary) {}

    void createScene() override {
        note("create");
        // The rectangles of the city and the overlays lie on the same spot, so a tap there tells
        // which scene gets touches.
        view.addRect({100, 100}, {50, 50}).onTouchEnded([this] { note("touched"); });
    }
    void enterScene() override { note("enter"); }
    void exitScene() override { note("exit"); }
    void overlayBegan(std::string_view) override { note("began"); }
    void overlayEnded(std::string_view) override { note("ended"); }
    bool isRemadeOnResize() const override { return !isPrecious; }
    void takeOver(const Scene& previous) override {
        // The cast throws if the previous scene is of another type; here an overlay is replaced by
        // one of its own kind.
        note(("takes over " + dynamic_cast<const Diarist&>(previous).name).c_str());
    }

    void ask(engine::HttpClient& http) {
        // The request is tied to the scene's own scope, so a scene that has closed or been
        // replaced hears no answer.
        http.send(scope, {}, [this](const auto&) { note("answered"); });
    }

    /// As a question above the screen would: a box, and an answer after `delay`.
    engine::Group askAbove(engine::Display& display, engine::Millis delay) {
        // The popup scope lives on when the scene is remade, but this object does not. The answer
        // is therefore sent to the scene that is current when it falls due, and must not capture
        // the one that asked.
        popupScope().after(delay, onLatest<Diarist>([](Diarist& shown) { shown.note("answered above"); }));
        const engine::Group box = display.stage().addGroup();
        box.endWith(popupScope());
        return box;
    }

    engine::Group shownView() const { return view; }

private:
    void note(const char* what) { diary.push_back(name + " " + what); }

    std::string name;
    std::vector<std::string>& diary;

public:
    bool isPrecious = false;
};

struct SceneManagerTest : testing::Test, support::HeadedKit {
    SceneManagerTest() {
        vistrel.gotoScene("level", city);
        // The city is entered in the course of a step, not by gotoScene alone. Reading the diary
        // here also leaves it empty for the case.
        scheduler.step();
        EXPECT_THAT(takeDiary(), ElementsAre("city create", "city enter"));
    }

    void show(const std::string& name) {
        // The name is captured by value because the factory runs after show has returned.
        vistrel.showOverlay("menu", [this, name] {
            auto scene = std::make_unique<Diarist>(scheduler, name, diary);
            latest = scene.get();
            return scene;
        });
    }

    /// Each opening, and each remaking, is numbered.
    void showNumbered(bool isPrecious = false) {
        vistrel.showOverlay("menu", [this, isPrecious] {
            // Counting inside the factory gives a remade scene a new number: menu1 is followed by
            // menu2.
            auto scene = std::make_unique<Diarist>(scheduler, fmt::format("menu{}", ++made), diary);
            scene->isPrecious = isPrecious;
            // The manager owns the scene. This pointer is good until that scene is removed and is
            // renewed whenever the factory runs.
            latest = scene.get();
            return scene;
        });
        scheduler.run(200ms);
        takeDiary();
    }

    // Empties the diary as it returns it, so each expectation covers just what happened since the
    // last reading.
    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
    // Declared after the diary, so it is destroyed before the diary it refers to.
    Diarist city{scheduler, "city", diary};
    Diarist* latest = nullptr;
    int made = 0;
};

TEST_F(SceneManagerTest, AnOverlayComesAndGoesInOrderAndHearsNothingOnceClosed) {
    show("menu");
    EXPECT_THAT(takeDiary(), ElementsAre("city began"));
    scheduler.run(50ms);
    // After 50ms the menu is created but not yet entered, and the tap reaches neither it nor the
    // city.
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("menu create"));
    EXPECT_FALSE(vistrel.canOverlay);
    scheduler.run(100ms);
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("menu enter", "menu touched"));

    support::FakeHttpClient http;
    latest->ask(http);
    vistrel.hideOverlay();
    // The second call finds the overlay already closed, so exit and ended are noted once.
    vistrel.hideOverlay();
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("menu exit", "city ended", "city touched"));
    EXPECT_TRUE(vistrel.canOverlay);
}

TEST_F(SceneManagerTest, ReopeningWithinASecondOfADelayedRemovalKeepsTheNewOverlay) {
    show("first");
    scheduler.run(200ms);
    vistrel.hideOverlay(SceneManager::Removal::later);
    takeDiary();
    show("second");
    // Runs past the moment when the first overlay's delayed removal would fall due; it must not
    // take the second one with it.
    scheduler.run(2s);
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("city began", "second create", "second enter", "second touched"));
    EXPECT_FALSE(vistrel.canOverlay);
}

TEST_F(SceneManagerTest, ANewWindowShapeRemakesTheOverlayOnceWithoutTellingTheCity) {
    showNumbered();
    support::FakeHttpClient http;
    // The answer would come while the 200ms below are running, by which time menu1 has been
    // replaced.
    http.delay = 150ms;
    latest->ask(http);
    display.resize(1280, 540);
    // Two changes of shape in a row lead to one remake, which is why the numbering stops at menu2.
    display.resize(1400, 600);
    scheduler.run(200ms);
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("menu1 exit", "menu2 takes over menu1", "menu2 create",
                                         "menu2 enter", "menu2 touched"));
    EXPECT_FALSE(vistrel.canOverlay);

    vistrel.hideOverlay();
    EXPECT_THAT(takeDiary(), ElementsAre("menu2 exit", "city ended"));
}

TEST_F(SceneManagerTest, AGameUnderWayKeepsTheOverlayAsItIs) {
    showNumbered(true);
    display.resize(1100, 540);
    scheduler.run(200ms);
    tap({100, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("menu1 touched"));
}

// A question or a text entry stands over the screen that asked it: the screen is laid out for the new shape
// under it at once, the question stays up, and its answer reaches the screen made afresh; once the screen has
// closed, nothing that it asked is left.
TEST_F(SceneManagerTest, WhatAnOverlayOpensAboveItselfStaysUpAsItIsRemadeAndAnswersTheNewOne) {
    showNumbered();
    vistrel.isUserInput = true;
    // The 300ms outlast the first run of 200ms, so the answer is still due when menu2 has taken
    // over and arrives in the second run.
    const engine::Group box = latest->askAbove(display, 300ms);
    display.resize(1280, 540);
    scheduler.run(200ms);
    EXPECT_THAT(takeDiary(),
                ElementsAre("menu1 exit", "menu2 takes over menu1", "menu2 create", "menu2 enter"));
    EXPECT_TRUE(box.isLive());
    scheduler.run(200ms);
    EXPECT_THAT(takeDiary(), ElementsAre("menu2 answered above"));

    // By now latest is menu2. Its answer would be due within the second that follows, but closing
    // the overlay ends the popup scope along with both boxes.
    const engine::Group second = latest->askAbove(display, 300ms);
    vistrel.hideOverlay();
    scheduler.run(1s);
    EXPECT_THAT(takeDiary(), ElementsAre("menu2 exit", "city ended"));
    EXPECT_FALSE(box.isLive() || second.isLive());
    vistrel.isUserInput = false;
}

// A screen on its way out, such as one that a visit fades away while the city loads, is not made again.
TEST_F(SceneManagerTest, AnOverlayThatFadesOutToCloseIsNotRemade) {
    showNumbered();
    vistrel.fadeOutOverlay(100ms);
    // The new shape arrives in the middle of the fade, and the run that follows is longer than
    // what is left of it.
    display.resize(1280, 540);
    scheduler.run(300ms);
    EXPECT_THAT(takeDiary(), testing::IsEmpty());
    // The faded scene is invisible but not yet removed, so the pointer may still be used until
    // hideOverlay.
    EXPECT_EQ(latest->shownView().alpha(), 0);
    vistrel.hideOverlay();
    EXPECT_THAT(takeDiary(), ElementsAre("menu1 exit", "city ended"));
}

} // namespace
} // namespace plotmere
