#pragma once

#include "frame/ui/display_types.hpp"

#include <memory>
#include <utility>

namespace plotmere {

/// A screen: the city, or an overlay above it. The scene manager calls the handlers, in this order.
class Scene {
public:
    explicit Scene(engine::Scheduler& scheduler)
        : scope(scheduler), line(std::make_shared<Line>(scheduler, this)) {}
    virtual ~Scene();

    /// `view` has just been made: build into it.
    virtual void createScene() = 0;
    /// The view has faded in and takes touches.
    virtual void enterScene() {}
    /// It is being left. An overlay's view is removed and its scope ends right after, but the object itself
    /// lasts until the end of the frame, so a handler may close its own screen and carry on.
    virtual void exitScene() {}

    /// For an overlay, which is made afresh when the window changes shape so that it is laid out anew. False
    /// for one that would lose too much: a game under way.
    virtual bool isRemadeOnResize() const { return true; }
    /// For an overlay made afresh, before `createScene`: `previous` is the one that it replaces, still whole,
    /// and of the same kind. What the player chose in it, such as the page, may be taken over.
    virtual void takeOver(const Scene& /*previous*/) {}

    /// For the full scene: an overlay has been asked for, and one has been closed.
    virtual void overlayBegan(std::string_view /*sceneName*/) {}
    virtual void overlayEnded(std::string_view /*sceneName*/) {}

    /// For what the screen opens above itself, such as a question, a text entry or a keypad: it stays up, as
    /// it stands, while the screen is made afresh for a new window shape, and goes, unanswered, when the
    /// screen closes. Nothing that it owns may hold the screen: it reaches it through `onLatest`.
    Scope& popupScope() const { return line->scope; }

    /// A callback that calls `act` with the screen shown in this one's place when it is called, a `Screen`:
    /// this one, or one made afresh for a new window shape. Once the screen has closed, it calls nothing.
    template <class Screen, class Act>
    auto onLatest(Act act) const {
        return [shown = std::weak_ptr(line), act = std::move(act)](auto&&... arguments) {
            if (const std::shared_ptr<Line> line = shown.lock())
                if (auto* const screen = dynamic_cast<Screen*>(line->latest))
                    act(*screen, std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    friend class SceneManager;

    Group view;
    Scope scope;

private:
    /// A screen, and those made afresh in its place one after another, which the player sees as one.
    struct Line {
        Line(engine::Scheduler& scheduler, Scene* latest) : scope(scheduler), latest(latest) {}

        Scope scope;
        /// Null once the screen has closed.
        Scene* latest;
    };

    std::shared_ptr<Line> line;
};

inline Scene::~Scene() {
    if (line->latest == this)
        line->latest = nullptr;
}

} // namespace plotmere
