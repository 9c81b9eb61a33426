#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

struct SliderEvent {
    TouchPhase phase;
    /// Not rounded.
    double value;
};

struct SliderOptions {
    Group group;
    Point centre;
    double width = 200;
    double value = 50;
    bool enabled = true;
    /// Told of every touch event that reaches the slider.
    std::function<void(const SliderEvent&)> listener;
};

/// For a value from 0 to 100.
class Slider : public engine::NodeOf<Slider> {
public:
    using NodeOf::NodeOf;

    void setValue(double value) const;
};

Slider newSlider(const Kit& kit, const SliderOptions& options);

} // namespace plotmere::ui
