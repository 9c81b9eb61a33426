#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// A progress bar with its percentage above it. Its origin is the middle of its left end.
class LoadingBar : public engine::NodeOf<LoadingBar> {
public:
    using NodeOf::NodeOf;

    void setValue(double value) const;
};

LoadingBar newLoadingBar(const Kit& kit, const Group& group, Colour frameColour, Colour barColour, Size size,
                         double firstValue, double largestValue);

struct BarOptions {
    /// Takes the bar and, beneath it, its frame.
    Group group;
    /// The middle of the left end.
    Point position;
    /// Inside the frame.
    Size dimensions{100, 20};
    /// The value shown.
    double scale = 0;
    /// Of the fill; by default a second, and none for the stats bar.
    std::optional<Millis> time;
    std::optional<std::string> text;
    std::string_view font;
    double size = 14;
    double strokeWidth = 1;
    /// Of the frame; not for the stats bar, which has `backgroundColor`.
    Colour fillColor = Colour::grey(0.2);
    Colour backgroundColor = Colour::grey(0.15);
    /// A fainter frame; for the stats bar, none.
    bool transparent = false;
    /// Coverage and stats bars.
    Colour color = engine::white;
    /// Coverage bar: from one colour to another instead of `color`.
    std::optional<Colour> fromColour;
    std::optional<Colour> toColour;
    /// Coverage bar: grey, with dimmed text.
    bool disabled = false;
};

/// A value drawn as the length of a coloured bar in a frame.
class Bar : public engine::NodeOf<Bar> {
public:
    using NodeOf::NodeOf;

    /// Only for a bar that was made with a text.
    void setText(std::string_view text) const;
    /// Anchored at its left end; its x scale is the value.
    Shape bar() const;
};

/// From 0.5 to 2, red through amber to green.
Bar newHappinessBar(const BarOptions& options);
/// From 0.5 to 1.5.
Bar newCityHappinessBar(const BarOptions& options);
/// These two are full at 1.
Bar newCoverageBar(const BarOptions& options);
Bar newStatsBar(const BarOptions& options);

} // namespace plotmere::ui
