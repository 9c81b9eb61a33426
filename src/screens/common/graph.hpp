#pragma once

#include "frame/ui/kit.hpp"

#include <span>

namespace plotmere {

/// The next of 1.2, 1.5, 2, 2.5, 4, 5, 6, 8 and 10 times a power of ten; 0 for nothing above 0.
double axisTop(double largest);

/// A smooth curve through the values, one sample a column, which never overshoots the two values that it
/// joins. It is flat over the first step and reaches the last value in the last column.
std::vector<double> resample(std::span<const double> series, int columns);

/// All that one kind of graph differs in.
struct GraphScale {
    /// The values at the plot's bottom and top edges; equal when there is nothing to plot.
    double lowest = 0;
    double highest = 0;
    /// Of evenly spaced guide lines, from the bottom edge to the top one.
    std::vector<std::string> labels;
    Colour guideColour = Colour::grey(0.75, 0.5);
    /// The bottom edge already has the axis.
    bool hasBottomGuide = true;
    std::function<Colour(double value)> colourOf;
};

/// Signed values about a line in the middle, green near it and red far from it.
GraphScale balanceGraphScale(const Language& language, std::span<const double> series);
GraphScale barGraphScale(const Language& language, std::span<const double> series, Colour colour,
                         std::string_view prefix = {}, std::string_view suffix = {});
/// From 0 to 1.5, red through yellow to green.
GraphScale happinessGraphScale();

/// A series, oldest first, as a filled curve. The labels stand in the 110 points left of `plot`.
Group addGraph(const ui::Kit& kit, const Group& parent, Bounds plot, std::span<const double> series,
               const GraphScale& scale);

} // namespace plotmere
