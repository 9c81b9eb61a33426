#pragma once

#include "frame/ui/buttons.hpp"

#include <span>

namespace plotmere {

/// Where a row of equal tabs stands, and how it looks.
struct TabRow {
    /// Pills, 160 by 36 and 180 apart, the last of `count` ending at `right`.
    static TabRow pills(Point right, std::size_t count);
    /// The folder tabs over an overlay screen's panel; without a `width`, `count` of them fill the strip.
    static TabRow strip(const ScreenMetrics& screen, std::size_t count, double fontSize = 15,
                        std::optional<double> width = {});

    Point firstCentre;
    double pitch = 0;
    Size size;
    double fontSize = 13;
    bool isTabStrip = false;
};

struct Tab {
    /// Already translated.
    std::string caption;
    /// Of the page's group.
    Point origin;
    /// Fills the empty page, when it is first shown. Without it, the page is left to its owner.
    std::function<void(const Group& page)> build;
    /// Each time that the tab becomes the current one.
    std::function<void()> onChosen;
};

/// A row of tabs and their pages, which cross-fade. Tabs count from 0. A page whose builder throws keeps what
/// was drawn, and is not tried again.
class Tabs : public engine::NodeOf<Tabs> {
public:
    using NodeOf::NodeOf;
    /// Builds the page `first` and shows it at once.
    Tabs(const ui::Kit& kit, const Group& parent, const TabRow& row, std::vector<Tab> tabs,
         std::size_t first = 0);

    /// As a tap on the tab does: for 100 ms after one choice no other gets through.
    void choose(std::size_t tab) const;
    /// While they are locked, no tab can be chosen.
    void setLocked(bool isLocked) const;
    std::size_t current() const;
    Group page(std::size_t tab) const;
    ui::TabButton button(std::size_t tab) const;

    /// Empties the page and builds it now.
    void rebuild(std::size_t tab) const;
    /// The page stays as it is until its tab is next chosen, and is then built again.
    void markStale(std::size_t tab) const;
    /// Shows the page of `tab` at once, built if it was not, as a screen made afresh shows what was chosen.
    void showAtOnce(std::size_t tab) const;

private:
    void select(std::size_t tab) const;
    void showCurrentPage() const;
};

/// The tab chosen in each row of tabs shown within `root`, each row before the rows on its shown page, for a
/// screen made afresh for a new window shape.
std::vector<std::size_t> tabsChosenWithin(const Group& root);
/// Shows at once, in the rows of tabs shown within `root` taken in that order, the tabs of `chosen`. A row's
/// page is shown before the rows on it are matched, so it matches the order of `tabsChosenWithin`.
void restoreTabs(const Group& root, std::span<const std::size_t> chosen);

} // namespace plotmere
