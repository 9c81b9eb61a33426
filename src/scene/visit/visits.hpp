#pragma once

#include "frame/ui/kit.hpp"
#include "scene/visit/visit_bar.hpp"

namespace plotmere {

class CityLoader;
class CityPlay;
class FullRecalculation;
class Overlays;

/// Takes the player to another player's city, and home again.
class Visits {
public:
    struct Needs {
        VisitBar::Needs bar;
        CityPlay& play;
        CityLoader& loader;
        FullRecalculation& statistics;
        Overlays& overlays;
    };

    explicit Visits(const Needs& needs);

    /// All that a VISIT button does: fades the open screen out behind the loading card, loads the city, and
    /// closes the screen with the result that shows it. Offline it only tells the player so. Once a visit has
    /// started from a screen, further calls do nothing.
    void visit(const CityRow& city);

    /// Shows the city that has been loaded under its visit bar or, after a load that failed, the city shown
    /// before.
    void arrive(const std::optional<CityRow>& loaded);

    /// A city is being loaded, for a visit or for the way home.
    bool isBusy() const { return isLoading; }

private:
    /// The city has been loaded: shows it, under its visit bar.
    void showVisitBar(const CityRow& city);
    /// Goes back to the city that was shown before a load that failed.
    void recoverFromFailedLoad();
    void load(const CityRow& city);
    void goHome();

    Needs use;
    bool isLoading = false;
    Scope scope;
};

} // namespace plotmere
