#pragma once

#include "engine/widgets/scroll_view.hpp"

namespace engine {

struct TableRow {
    /// Counts the rows in the order of their insertion, from 1; deleting other rows does not change it.
    int id;
    /// Its origin is the row's top left.
    Group group;
    Size size;
};

struct TableOptions {
    Point topLeft;
    Size size;
    bool bounces = true;
    /// Draws a row, each time it comes into view.
    std::function<void(const TableRow&)> onRowRender;
    /// A touch that nothing in the row consumed has ended on it without scrolling.
    std::function<void(const TableRow&)> onRowTap;
};

/// A scrolling list that holds display objects only for the rows in view.
class TableView : public NodeOf<TableView> {
public:
    using NodeOf::NodeOf;
    TableView(const Group& parent, TableOptions options);

    /// Appends a row and gives its id. It is drawn at once if it is in view.
    int insertRow(double height) const;
    /// The row slides out to the left while those below it move up.
    void deleteRow(int id, Millis time = {}) const;
    /// Ids start again from 1.
    void deleteAllRows() const;
    /// Room below the last row, so that it can scroll clear of what lies over the foot of the list.
    void setFootRoom(double height) const;
    ScrollView scrollView() const { return ScrollView(static_cast<const Node&>(*this)); }

private:
    class Rows;
};

} // namespace engine
