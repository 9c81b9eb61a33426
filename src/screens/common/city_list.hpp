#pragma once

#include "engine/widgets/table_view.hpp"
#include "frame/ui/kit.hpp"
#include "state/server_records.hpp"

namespace plotmere {

/// Whether another player's city can be opened, and why not.
enum class Visiting { allowed, tooSmall, needsUpdate };
Visiting visitingOf(const CityRow& city);

/// Players' cities, a row each, with the buttons that visit them.
class CityList {
public:
    /// What differs from one list to the next.
    struct Look {
        std::function<std::string(const CityRow&)> figure;
        /// The own city is called "you".
        bool namesPlayer = false;
        /// A tick on the rows that the server marks.
        bool showsTicks = false;
        /// When given, other players' rows have a cross that calls it and takes the row away.
        std::function<void(const CityRow&)> onRemove;
        /// Below the last row, for what lies over the foot of the list.
        double footRoom = 0;
    };

    CityList(const ui::Kit& kit, const Group& parent, Bounds area, std::string ownId,
             std::function<void(const CityRow&)> onVisit);

    void clear();
    void show(std::vector<CityRow> cities, Look look);

private:
    void drawRow(const engine::TableRow& row) const;
    void addLevel(const Group& group, Point centre, double level) const;
    void addVisitButton(const Group& group, Point centre, const CityRow& city) const;

    const ui::Kit& kit;
    const std::string ownId;
    const std::function<void(const CityRow&)> onVisit;
    engine::TableView table;
    /// By row id, so a removed row keeps its place here.
    std::vector<CityRow> cities;
    Look look;
};

} // namespace plotmere
