#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// The gauge of experience around the level number.
class ProgressRing : public engine::NodeOf<ProgressRing> {
public:
    using NodeOf::NodeOf;
    ProgressRing(const Kit& kit, const Group& parent);

    /// From 0 to 1. A ring that is to show less than it does starts again from empty.
    void goTo(double progress, Millis time) const;
    double progress() const;

private:
    Node arc() const { return asGroup().child(2); }
};

} // namespace plotmere::ui
