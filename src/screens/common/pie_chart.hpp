#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

struct PieSlice {
    /// Its magnitude is the slice's share.
    double value = 0;
    /// A translation key.
    std::string_view label;
    /// By the sign of the value when not given.
    std::optional<Colour> colour;
    /// The slice's share when not given.
    std::optional<double> percent;
};

struct PieOptions {
    Point centre;
    Colour negative;
    Colour positive;
    double size = 200;
};

/// A slice as it is drawn. Angles are degrees clockwise from the top; points are relative to the centre.
struct PieSector {
    std::string_view label;
    Colour colour;
    double percent = 0;
    double angleStart = 0;
    double angleEnd = 0;
    /// The ends of the leader line.
    Point inner;
    Point outer;
};

/// Largest first; then "others", which gathers those of 1% or less; and last "not used". Labels on one side
/// are moved apart.
std::vector<PieSector> layOutPie(std::vector<PieSlice> slices, const PieOptions& options);

Group addPieChart(const ui::Kit& kit, const Group& parent, std::vector<PieSlice> slices,
                  const PieOptions& options);

} // namespace plotmere
