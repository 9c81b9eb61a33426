#pragma once

#include "city/grid/income.hpp"

namespace plotmere {

/// Walks the map half a column at a time and has the buildings pay what is due.
class IncomeSweep {
public:
    IncomeSweep(const City& city, TileIncome& income) : city(city), income(income) {}

    /// One frame's work; without `collects` it only moves on. At the end of a pass gives the pass's takings.
    std::optional<Collection> advance(bool collects);

private:
    void collect(TileArea area);

    const City& city;
    TileIncome& income;
    int sweepFrame = 0;
    int sweepColumn = 0;
    Collection pass;
};

/// What the message log says about the takings of one pass.
std::vector<std::string> describeTakings(const Collection& takings, int level, const Language& language);

} // namespace plotmere
