#pragma once

#include "frame/ui/kit.hpp"
#include "state/server_records.hpp"

namespace plotmere {

class DataServer;
class Hud;
struct GameStats;

/// Stands in for both bars in another player's city. It is attached to its group, and ends with it.
class VisitBar {
public:
    struct Needs {
        const ui::Kit& kit;
        const Group layer;
        Hud& hud;
        GameStats& gameStats;
        DataServer& dataServer;
    };

    VisitBar(const Needs& needs, const Group& group, CityRow row, std::function<void()> goHome);

private:
    void build();
    void addFigure(double x, std::string_view label, double value) const;
    void like();
    /// From the bar's centre.
    double ratingPopupX() const;
    void rate(int stars);
    void addFriend();
    void openRatings();

    Needs use;
    /// Holds the bar, and its pop-ups above it.
    const Group group;
    /// Built afresh when the window or a button changes; the pop-ups stay.
    const Group bar = group.addGroup();
    Group ratingPopup;
    CityRow city;
    const std::function<void()> goHome;
    bool isLiked = false;
    std::optional<Ratings> visitRatings;
    Scope request{use.kit.scheduler()};
};

} // namespace plotmere
