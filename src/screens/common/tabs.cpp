/*
 * Runs a row of tab buttons and the pages behind them. The state is attached to the node, so every
 * copy of a Tabs handle works on the same entries. A tap goes through choose(), which marks the
 * tab at once by select() and leaves the cross-fade and any building to showCurrentPage() a moment
 * later. showAtOnce() does the same work without delay or fade, and restoreTabs() uses it to bring
 * back what tabsChosenWithin() recorded.
 */
#include "screens/common/tabs.hpp"

namespace plotmere {
namespace {

struct TabsState {
    struct Entry {
        Tab tab;
        ui::TabButton button;
        Group page;
        bool isBuilt = false;
    };

    std::vector<Entry> entries;
    std::size_t current = 0;
    // Active for 100 ms after a choice; choose() turns other choices away while it runs.
    Task gate;
    bool isLocked = false;
};

/// Bottom to top, and each row before the rows within its pages.
std::vector<Tabs> shownWithin(const Group& root) {
    std::vector<Tabs> found;
    const auto walk = [&found](const auto& self, const Node& node) -> void {
        // A page that is not current has alpha 0, so the walk stops there and leaves out the rows
        // of tabs inside it.
        if (!node.isVisible() || node.alpha() <= 0)
            return;
        if (node.attached<TabsState>())
            found.emplace_back(node);
        if (const Group group = node.asGroup())
            for (const Node& child : group.children())
                self(self, child);
    };
    walk(walk, root);
    return found;
}

} // namespace

TabRow TabRow::pills(Point right, std::size_t count) {
    constexpr Size size{160, 36};
    constexpr double pitch = 180;
    // Works back from the right edge: with `right` at x = 500 and three pills, the first centre is
    // 500 - (80 + 360) = 60, the others are 240 and 420, and the last pill ends at 500.
    return {right - Point{size.width / 2 + pitch * (static_cast<double>(count) - 1), 0}, pitch, size};
}

TabRow TabRow::strip(const ScreenMetrics& screen, std::size_t count, double fontSize,
                     std::optional<double> width) {
    // Leaves 20 free at either side: a screen 840 wide with four tabs gives a pitch of 200, and
    // the first centre is 120 from the origin.
    const double pitch = width.value_or((screen.W - 40) / static_cast<double>(count));
    return {{screen.originX + 20 + pitch / 2, 65}, pitch, {pitch, 40}, fontSize, true};
}

Tabs::Tabs(const ui::Kit& kit, const Group& parent, const TabRow& row, std::vector<Tab> tabs,
           std::size_t first)
    : NodeOf(parent.addGroup()) {
    // Without a live node no state is attached. The public methods check for that state and then
    // do nothing or return an empty value.
    if (!isLive())
        return;
    std::vector<TabsState::Entry>& entries = attach<TabsState>().entries;
    for (Tab& tab : tabs) {
        const std::size_t index = entries.size();
        const ui::TabButton button = ui::newTabButton(
            kit, {.group = asGroup(),
                  .position = row.firstCentre + Point{row.pitch * static_cast<double>(index), 0},
                  .dimensions = row.size,
                  .text = tab.caption,
                  .font = kit.textFont(),
                  .size = row.fontSize,
                  .isTabStrip = row.isTabStrip,
                  .onRelease = [self = *this, index] { self.choose(index); }});
        entries.push_back({std::move(tab), button, {}});
    }
    // Pages are added only after all the buttons, so they lie above them in the group. `first`
    // must be a valid index, since page() looks it up with at(), which throws otherwise.
    for (TabsState::Entry& entry : entries)
        entry.page = asGroup().addGroup(entry.tab.origin).setAlpha(0);
    page(first).setAlpha(1);
    select(first);
    rebuild(first);
}

void Tabs::choose(std::size_t tab) const {
    auto* state = attached<TabsState>();
    if (!state || state->isLocked || state->gate.isActive())
        return;
    // The task does nothing when it fires; only its being active matters. It is started even for a
    // tap on the current tab.
    state->gate = scope().after(100ms, [] {});
    if (tab == state->current)
        return;
    select(tab);
    // The tab answers the finger in this frame; the work of building waits for the next.
    scope().after(1ms, [self = *this] { self.showCurrentPage(); });
}

// Callers make sure that the state is attached, as it is not checked here. onChosen runs when
// `current` has already changed but before the page is built, so it can still prepare what the
// builder reads, or mark its own tab stale.
void Tabs::select(std::size_t tab) const {
    TabsState& state = *attached<TabsState>();
    state.current = tab;
    for (std::size_t index = 0; index < state.entries.size(); ++index)
        state.entries[index].button.setSelected(index == tab);
    if (const auto& onChosen = state.entries.at(tab).tab.onChosen)
        onChosen();
}

void Tabs::showCurrentPage() const {
    const TabsState& state = *attached<TabsState>();
    for (std::size_t index = 0; index < state.entries.size(); ++index) {
        const bool isShown = index == state.current;
        state.entries[index].page.cancelTweens();
        // The old page fades from 0 to 100 ms and the new one from 50 to 150 ms, so they overlap
        // for 50 ms.
        state.entries[index].page.to(100ms).alpha(isShown ? 1 : 0).delay(isShown ? 50ms : 0ms);
    }
    if (const auto& entry = state.entries[state.current]; !entry.isBuilt && entry.tab.build)
        rebuild(state.current);
}

void Tabs::setLocked(bool isLocked) const {
    if (auto* state = attached<TabsState>())
        state->isLocked = isLocked;
}

std::size_t Tabs::current() const {
    const auto* state = attached<TabsState>();
    return state ? state->current : 0;
}

Group Tabs::page(std::size_t tab) const {
    const auto* state = attached<TabsState>();
    return state ? state->entries.at(tab).page : Group();
}

ui::TabButton Tabs::button(std::size_t tab) const {
    const auto* state = attached<TabsState>();
    return state ? state->entries.at(tab).button : ui::TabButton();
}

void Tabs::rebuild(std::size_t tab) const {
    auto* state = attached<TabsState>();
    if (!state)
        return;
    TabsState::Entry& entry = state->entries.at(tab);
    // Set before the builder runs, so that a builder that throws is not called again at the next
    // choice.
    entry.isBuilt = true;
    entry.page.clear();
    if (entry.tab.build)
        scope().scheduler().guard("page", [&] { entry.tab.build(entry.page); });
}

// Once a page is up, choosing its tab again does not rebuild it, because choose() returns early
// for the current tab. Another tab has to be chosen in between.
void Tabs::markStale(std::size_t tab) const {
    if (auto* state = attached<TabsState>())
        state->entries.at(tab).isBuilt = false;
}

void Tabs::showAtOnce(std::size_t tab) const {
    auto* state = attached<TabsState>();
    // An index past the end is ignored here rather than thrown on, so a recorded choice may be
    // applied to a row that now has fewer tabs. Neither the lock nor the gate is consulted.
    if (!state || tab >= state->entries.size() || tab == state->current)
        return;
    select(tab);
    for (std::size_t index = 0; index < state->entries.size(); ++index) {
        state->entries[index].page.cancelTweens();
        state->entries[index].page.setAlpha(index == tab ? 1 : 0);
    }
    if (const TabsState::Entry& entry = state->entries[tab]; !entry.isBuilt && entry.tab.build)
        rebuild(tab);
}

std::vector<std::size_t> tabsChosenWithin(const Group& root) {
    std::vector<std::size_t> chosen;
    for (const Tabs& row : shownWithin(root))
        chosen.push_back(row.current());
    return chosen;
}

void restoreTabs(const Group& root, std::span<const std::size_t> chosen) {
    // Found again after each choice, which may show other rows further on.
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        // With `chosen` {1, 0}, the first pass shows tab 1 of the outer row and builds its page; a
        // row of tabs on that page is only then found, as index 1.
        const std::vector<Tabs> rows = shownWithin(root);
        if (index >= rows.size())
            return;
        rows[index].showAtOnce(chosen[index]);
    }
}

} // namespace plotmere
