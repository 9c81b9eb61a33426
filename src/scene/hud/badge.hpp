#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

/// A small disc with a count, at the corner of a control.
class Badge : public engine::NodeOf<Badge> {
public:
    using NodeOf::NodeOf;
    /// It starts transparent.
    Badge(const ui::Kit& kit, const Group& parent, Point position, double fontSize = 11);

    /// From 1,000 on, the thousands and "k".
    void setCount(double count) const;
    /// Also fades it in, or out for 0.
    void show(double count) const;
};

} // namespace plotmere
