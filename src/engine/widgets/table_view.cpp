/*
 * Keeps a list of row heights and tops, and makes groups only for the rows that the scroll view
 * now shows. Each scroll calls refresh, which finds the rows in view, removes the groups of those
 * that have left and draws the newcomers. Adding, deleting and clearing change the list first and
 * then go through resize, which tells the scroll view the new length and refreshes too. Rows stay
 * sorted by both id and top, and the searches rely on it.
 */
#include "engine/widgets/table_view.hpp"

#include "engine/graphics/display.hpp"

#include <map>

namespace engine {

class TableView::Rows {
public:
    Rows(const ScrollView& view, TableOptions options) : view(view), options(std::move(options)) {}

    int append(double height) {
        // The top is the sum of the heights before it: after rows of 40 and 60, the next starts at
        // 100.
        rows.push_back({++lastId, totalHeight(), height});
        resize();
        return lastId;
    }

    void erase(int id, Millis time) {
        const auto row = find(id);
        if (row == rows.end())
            return;
        // Taken out of `drawn` first, so that refresh leaves the group alone while it slides away.
        if (auto leaving = drawn.extract(id))
            leaving.mapped().to(time).x(-options.size.width).removeAtEnd();
        const double gap = row->height;
        for (auto below = rows.erase(row); below != rows.end(); ++below) {
            below->top -= gap;
            if (const auto shown = drawn.find(below->id); shown != drawn.end())
                shown->second.to(time).y(below->top);
        }
        resize();
        // Scrolling to the present position pulls the view back within the shortened list: at -700
        // with 100 points deleted from the end of its range, it moves to -600.
        view.scrollToPosition(view.getContentPosition(), time);
    }

    void clear() {
        rows.clear();
        lastId = 0;
        // Ids are about to be used again, so the old groups must go, or a new row 1 would pass for
        // drawn.
        redraw();
        resize();
        view.scrollToPosition({});
    }

    void setFootRoom(double height) {
        footRoom = height;
        resize();
    }

    void redraw() {
        view.content().clear();
        drawn.clear();
        refresh();
    }

    void refresh() {
        const double top = -view.getContentPosition().y;
        // With rows of 50, a view of 120 and a scroll of 70, `first` is the row at 50 and `last`
        // the one at 200, so three rows are drawn.
        const auto first = std::partition_point(rows.begin(), rows.end(),
                                                [&](const Row& row) { return row.top + row.height <= top; });
        const auto last = std::partition_point(
            first, rows.end(), [&](const Row& row) { return row.top < top + options.size.height; });
        // A copy: drawing a row may change the list.
        const std::vector<Row> inView(first, last);

        std::erase_if(drawn, [&](const auto& shown) {
            const bool isOut =
                inView.empty() || shown.first < inView.front().id || shown.first > inView.back().id;
            if (isOut)
                shown.second.remove();
            return isOut;
        });
        // Looked up afresh for each row, since drawing one may insert rows and so run this again.
        for (const Row& row : inView)
            if (!drawn.contains(row.id))
                draw(row);
    }

private:
    struct Row {
        int id;
        double top;
        double height;
    };

    double totalHeight() const { return rows.empty() ? 0 : rows.back().top + rows.back().height; }

    std::vector<Row>::iterator find(int id) {
        return std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
    }

    void resize() {
        // The content holds only the drawn rows, so the scroll view cannot measure the length of
        // the list by itself.
        view.setScrollSize({options.size.width, totalHeight() + footRoom});
        refresh();
    }

    void draw(const Row& row) {
        const TableRow shown{row.id, view.content().addGroup({0, row.top}), {options.size.width, row.height}};
        // Entered before `onRowRender` runs, so that a refresh from within it does not draw the
        // row twice.
        drawn[row.id] = shown.group;
        if (options.onRowTap) {
            const Shape face =
                shown.group.addRect({}, shown.size).setAnchor(0, 0).setVisible(false).setHitTestable(true);
            face.onTouch([this, shown, face](const TouchEvent& event) {
                if (event.phase == TouchPhase::ended && face.contentBounds().contains(event.start))
                    options.onRowTap(shown);
                // Left unconsumed, so that the scroll view can still follow the touch.
                return false;
            });
        }
        if (options.onRowRender)
            view.display().scheduler().guard("table row", [&] { options.onRowRender(shown); });
    }

    ScrollView view;
    TableOptions options;
    std::vector<Row> rows;
    std::map<int, Group> drawn;
    int lastId = 0;
    double footRoom = 0;
};

TableView::TableView(const Group& parent, TableOptions options) {
    // The callback must be given before the view exists, so it holds a shared node that is filled
    // in below. Until Rows is attached it does nothing.
    const auto self = std::make_shared<Node>();
    const ScrollView view(
        parent,
        {.topLeft = options.topLeft, .size = options.size, .bounces = options.bounces, .onScroll = [self] {
             if (auto* rows = self->attached<Rows>())
                 rows->refresh();
         }});
    static_cast<Node&>(*this) = *self = view;
    if (isLive())
        attach<Rows>(view, std::move(options));
}

int TableView::insertRow(double height) const {
    auto* rows = attached<Rows>();
    // Real ids start from 1, so 0 means that no row was added.
    return rows ? rows->append(height) : 0;
}

void TableView::deleteRow(int id, Millis time) const {
    if (auto* rows = attached<Rows>())
        rows->erase(id, time);
}

void TableView::deleteAllRows() const {
    if (auto* rows = attached<Rows>())
        rows->clear();
}

void TableView::setFootRoom(double height) const {
    if (auto* rows = attached<Rows>())
        rows->setFootRoom(height);
}

} // namespace engine
