#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

/// Five stars in a rising arc, 300 by 140 in all.
class StarRating : public engine::NodeOf<StarRating> {
public:
    using NodeOf::NodeOf;

    /// Lights `stars` of them, and fills the next one up to `fraction`.
    void setProgress(int stars, double fraction) const;
};

StarRating newStarRating(const ui::Kit& kit, Point centre, const Group& parent);

/// Lets a picture appear from the left, as far as `fraction`.
void wipeIn(const Node& picture, double fraction);

} // namespace plotmere
