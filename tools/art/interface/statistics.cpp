#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

namespace art {
namespace {

/// A sort tab's symbol; those that rate a building's surroundings are followed by a per cent sign.
void addSortIcon(Atlas& atlas, std::string frame, std::string icon, bool withPercent = false) {
    atlas.draw(std::move(frame), 75, 50, [icon = std::move(icon), withPercent](cairo_t* cr) {
        style::symbol(cr, icon, {withPercent ? 23 : 37.5, 25}, 48);
        if (withPercent)
            style::symbol(cr, "percent", {60, 25}, 34);
    });
}

} // namespace

void addStatisticsFrames(Atlas& atlas) {
    addSortIcon(atlas, "tabstrippeople", "people");
    addSortIcon(atlas, "tabstripjobs", "work");
    addSortIcon(atlas, "tabstripincome", "payments");
    addSortIcon(atlas, "tabstriphappiness", "sentiment_satisfied_alt");
    addSortIcon(atlas, "tabstriphappinesspercent", "sentiment_satisfied_alt", true);
    addSortIcon(atlas, "tabstrippollution", "eco");
    addSortIcon(atlas, "tabstrippollutionpercent", "eco", true);
}

} // namespace art
