#pragma once

#include "frame/ui/slider.hpp"
#include "screens/exchange/bank.hpp"

namespace plotmere {

class BuildingPictures;
class Overlays;

/// Chooses how much to give for one currency. Its figures are those of the moment it is made.
class ExchangePage {
public:
    struct Needs {
        const ui::Kit& kit;
        Overlays& overlays;
        Bank& bank;
        const BuildingPictures& pictures;
    };

    /// The origin of `page` is the middle of the room for it.
    ExchangePage(const Needs& needs, const Group& page, Currency got);

private:
    void addHeading() const;
    Text addFigurePanel(double x, std::string_view icon, std::string_view prefix) const;
    void addTradingControls();
    void addLocks() const;
    void addMissingBuilding(double y) const;
    void addWarningBar(double y, std::string_view text) const;
    std::string rateText() const;

    void choose(double chosen);
    void openKeypad();
    void confirm();
    void apply();

    Needs use;
    Group page;
    const ExchangeTerms terms;
    Text givenFigure;
    Text gotFigure;
    ui::Slider slider;
    double amount = 0;
};

} // namespace plotmere
