#pragma once

#include "frame/ui/display_types.hpp"

namespace plotmere {

/// A screen: the city, or an overlay above it. The scene manager calls the handlers, in this order.
class Scene {
public:
    explicit Scene(engine::Scheduler& scheduler) : scope(scheduler) {}
    virtual ~Scene() = default;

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

protected:
    friend class SceneManager;

    Group view;
    Scope scope;
};

} // namespace plotmere
