#pragma once

#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/kit.hpp"

namespace plotmere {

class BuildingReport;

/// A building's two or three pages of figures, side by side, turned by a swipe or by their chevrons.
class InfoPages {
public:
    static constexpr Size pageSize{465, 315};

    struct Options {
        /// Explains each line of the breakdown.
        bool advancedMode = false;
        bool hasChevrons = true;
        /// Told the page, from 1.
        std::function<void(int)> onTurn;
        /// The page shown at first, from 1.
        int firstPage = 1;
    };

    /// Draws from the group's origin down and to the right. The object must last as long as the group.
    InfoPages(const ui::Kit& kit, const Group& group, const BuildingReport& report, Options options);

    /// From 1; the one being turned to while a page turns.
    int shownPage() const { return page; }

private:
    Group addPage();
    Group addChevron(const Group& group, int direction);
    void onSwipe(const TouchEvent& event);
    void turn(int direction, std::function<void()> onArrival = {});
    void show(int wanted, Millis time = {}, std::function<void()> onArrival = {});

    const ui::Kit& kit;
    Options options;
    engine::ScrollView view;
    Group leftChevron;
    Group rightChevron;
    int page = 1;
    int pageCount = 0;
    /// Where the finger was when it last could turn a page; absent while one is turning.
    std::optional<double> swipeFrom;
};

} // namespace plotmere
