/*
 * Carries touches, the wheel, keys and text to whoever listens for them. Touches and wheel turns
 * are offered to the nodes under the point until one takes them, and otherwise reach the screen's
 * signals; a touch with a focus goes to that node and its parents instead. Keys and text go to the
 * keyboard claims, where the newest active one comes first.
 */
#include "engine/input/input.hpp"

#include "engine/graphics/display.hpp"
#include "engine/graphics/scene_graph.hpp"
#include "engine/input/hit_test.hpp"

#include <utility>

namespace engine {
namespace {

/// A finger that strays further than this, in points, is dragging.
constexpr double tapReach = 10;

struct WheelListener {
    std::function<bool(const WheelEvent&)> listener;
};

} // namespace

std::optional<Key> parseKey(std::string_view name) {
    constexpr std::pair<std::string_view, Key> named[] = {
        {"back", Key::back},
        {"escape", Key::back},
        {"enter", Key::enter},
        {"backspace", Key::backspace},
        {"delete", Key::forwardDelete},
        {"space", Key::space},
        {"up", Key::up},
        {"down", Key::down},
        {"left", Key::left},
        {"right", Key::right},
        {"home", Key::home},
        {"end", Key::end},
    };
    // Names are matched exactly and in lower case, so "A" gives nothing. "escape" and "back" are
    // the same key.
    for (const auto& [text, key] : named)
        if (text == name)
            return key;
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return keyOf(name[0]);
    return std::nullopt;
}

void onWheel(const Node& node, std::function<bool(const WheelEvent&)> listener) {
    if (node)
        node.attach<WheelListener>().listener = std::move(listener);
}

void blockInput(const Node& node) {
    // The listener takes every turn, so `sendWheel` stops at this node.
    onWheel(node.swallowTouches(), [](const WheelEvent&) { return true; });
}

Task Input::takeKeyboard(Scope& scope, Typist typist) {
    // Ended claims stay in the list until the next call sweeps them out, so code that reads it
    // must check `isActive`.
    std::erase_if(keyboardClaims, [](const auto& claim) { return !claim->isActive; });
    auto claim = std::make_shared<KeyboardClaim>();
    claim->typist = std::move(typist);
    keyboardClaims.push_back(claim);
    return scope.adopt(claim);
}

bool Input::wantsText() const {
    const auto holder = keyboardHolder();
    // Only the newest active claim counts: if it takes no text, an older one that does is not
    // asked.
    return holder && holder->typist.onText;
}

void Input::sendTouch(TouchPhase phase, int id, Point position) {
    if (phase == TouchPhase::began) {
        fingers[id] = {position};
        // A focus left from an earlier touch with this id would otherwise catch the new one.
        display.sceneGraph().focus.erase(id);
    }
    const auto found = fingers.find(id);
    // A finger that is not down, for instance after `suspend` cancelled it, is ignored until it
    // begins again.
    if (found == fingers.end())
        return;
    Finger& finger = found->second;
    finger.position = position;
    // Once lost, this does not come back: a finger that strays 11 points and returns is no tap. An
    // event that arrives while another finger is down spoils it too.
    finger.couldBeTap =
        finger.couldBeTap && (position - finger.start).length() <= tapReach && fingers.size() == 1;

    const TouchEvent event{phase, id, position, finger.start, display.scheduler().now()};
    const bool isTap = phase == TouchPhase::ended && finger.couldBeTap;
    // Found first: the end of the touch may close a dialog, and its tap must not land on what lay beneath.
    const std::vector<Node> tapped = isTap ? listenersUnder(display, position) : std::vector<Node>();
    // Forgotten before the listeners run, so a `suspend` called from one does not cancel this
    // touch again. `finger` is invalid from here on, and `event` has its own copy of the start.
    if (event.isOver())
        fingers.erase(found);

    dispatch(event);
    // Only after `dispatch`, which needs the focus to deliver the end of the touch.
    if (event.isOver())
        display.sceneGraph().focus.erase(id);
    if (!isTap)
        return;
    for (const Node& node : tapped)
        if (!node || node.record()->behaviour->tapped.emit({position, node}))
            return;
    screenTap.emit({position});
}

void Input::dispatch(TouchEvent event) {
    std::vector<Node> receivers;
    const auto& focus = display.sceneGraph().focus;
    if (const auto held = focus.find(event.id); held != focus.end()) {
        // The rest of a touch whose object has gone belongs to nobody.
        if (!held->second)
            return;
        // A held touch climbs from its object through the parents, wherever the finger is now.
        for (Node node = held->second; node; node = node.parent())
            receivers.push_back(node);
    } else {
        receivers = listenersUnder(display, event.position);
    }
    for (const Node& node : receivers)
        if (node.dispatchTouch(event))
            return;
    screenTouch.emit(event);
}

void Input::sendWheel(const WheelEvent& event) {
    for (const Node& node : listenersUnder(display, event.position)) {
        bool isTaken = false;
        if (const auto* wheel = node.attached<WheelListener>())
            display.scheduler().guard("event listener", [&] { isTaken = wheel->listener(event); });
        if (isTaken)
            return;
    }
    screenWheel.emit(event);
}

void Input::sendKey(const KeyEvent& event) {
    bool isTaken = false;
    // Works on a copy, newest first, because a listener may claim the keyboard and change the
    // list. `isActive` is checked at each turn, since an earlier listener may have ended a later
    // claim.
    for (const auto& claim : std::vector(keyboardClaims.rbegin(), keyboardClaims.rend()))
        if (!isTaken && claim->isActive && claim->typist.onKey)
            display.scheduler().guard("event listener", [&] { isTaken = claim->typist.onKey(event); });
    // Held-down repeats reach the claims but not the general signal.
    if (!isTaken && !event.isRepeat)
        key.emit(event);
}

void Input::sendText(std::string_view text) {
    if (const auto holder = keyboardHolder(); holder && holder->typist.onText)
        display.scheduler().guard("event listener", [&] { holder->typist.onText(text); });
}

void Input::suspend() {
    if (std::exchange(asleep, true))
        return;
    // Goes through a copy, because `sendTouch` erases each cancelled finger from the map.
    for (const auto& [id, finger] : std::map(fingers))
        sendTouch(TouchPhase::cancelled, id, finger.position);
    suspended.emit();
}

void Input::resume() {
    // Emits only after a `suspend`, so the two signals alternate.
    if (std::exchange(asleep, false))
        resumed.emit();
}

std::shared_ptr<Input::KeyboardClaim> Input::keyboardHolder() const {
    for (auto claim = keyboardClaims.rbegin(); claim != keyboardClaims.rend(); ++claim)
        if ((*claim)->isActive)
            return *claim;
    return nullptr;
}

} // namespace engine
