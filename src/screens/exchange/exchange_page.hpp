#pragma once

#include "frame/ui/slider.hpp"
#include "screens/exchange/bank.hpp"

namespace plotmere {

class BuildingPictures;
class ExchangeScreen;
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

    /// The origin of `page` is the middle of the room for it. What the page asks through pop-ups is answered
    /// on the page of the same currency of the screen that is shown by then, which may have been made afresh.
    ExchangePage(const Needs& needs, const ExchangeScreen& screen, const Group& page, Currency got);

    /// Of what is given.
    double chosenAmount() const { return amount; }
    /// As the slider or the keypad would choose it: whole steps, no more than is held.
    void setAmount(double wanted);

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
    void apply(double given);

    Needs use;
    const ExchangeScreen& screen;
    Group page;
    const ExchangeTerms terms;
    Text givenFigure;
    Text gotFigure;
    ui::Slider slider;
    double amount = 0;
};

} // namespace plotmere
