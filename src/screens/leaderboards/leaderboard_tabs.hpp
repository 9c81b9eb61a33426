#pragma once

#include "frame/ui/buttons.hpp"
#include "state/data_server.hpp"

namespace plotmere {

/// One of the lists that the leaderboards offer.
struct LeaderboardTab {
    enum class Source { ranking, random, search, friends };
    enum class Figure { count, money, asReceived };

    /// A translation key, or empty for a tab that shows the atlas frame `icon`.
    std::string_view caption;
    std::string_view icon;
    std::string_view heading;
    Source source = Source::ranking;
    SortKey sortKey = SortKey::pm;
    Figure figure = Figure::count;

    /// Tabs with a square icon.
    bool isNarrow() const { return caption.empty() && !icon.starts_with("rankpm"); }
};

/// From left to right. Players who began with an early build keep five lists that later ones never had.
std::vector<const LeaderboardTab*> leaderboardTabsFor(double startVersion);

/// The strip of tabs, which scrolls sideways between two arrows when it holds all of them.
class LeaderboardTabs {
public:
    using OnChoice = std::function<void(const LeaderboardTab&)>;

    LeaderboardTabs(const ui::Kit& kit, const Group& parent, double startVersion, OnChoice onChoice);

    const LeaderboardTab& first() const { return *tabs.front(); }
    void highlight(const LeaderboardTab& chosen) const;

private:
    void addTabs(const Group& group, Point leftEnd, double wide, double narrow);
    void addScrollingStrip(const Group& parent);

    const ui::Kit& kit;
    const OnChoice onChoice;
    const std::vector<const LeaderboardTab*> tabs;
    std::vector<ui::TabButton> buttons;
};

} // namespace plotmere
