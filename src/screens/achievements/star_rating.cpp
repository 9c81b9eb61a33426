/*
 * Draws a star rating as pairs of pictures, a grey star with a coloured one on top, and lights it
 * by showing, hiding or wiping the coloured ones. The coloured stars are kept in a list attached
 * to the group itself, where setProgress() finds them again.
 */
#include "screens/achievements/star_rating.hpp"

#include "frame/ui/effects.hpp"

namespace plotmere {
namespace {

struct StarPlace {
    Point centre;
    double rotation;
    double scale;
};

constexpr auto starPlaces = std::to_array<StarPlace>({
    {{-130, 11}, -40, 0.15},
    {{-105, -12}, -30, 0.25},
    {{-60, -25}, -20, 0.4},
    {{15, -23}, -10, 0.6},
    {{100, 21}, 0, 0.85},
});
constexpr Size starSize{120, 120};

using LitStars = std::vector<Image>;

} // namespace

void wipeIn(const Node& picture, double fraction) {
    // A fraction of 0 hides the picture; otherwise the wipe runs from nothing to the fraction in
    // half a second.
    picture.setVisible(fraction > 0).setEffect(effects::linearWipe(0)).to(500ms).effect("progress", fraction);
}

StarRating newStarRating(const ui::Kit& kit, Point centre, const Group& parent) {
    const Group group = parent.addGroup(centre);
    LitStars& lit = group.attach<LitStars>();
    for (const StarPlace& place : starPlaces) {
        const auto addStar = [&](Colour colour) {
            return kit.getImage(group, "blackstar", place.centre, starSize)
                .setRotation(place.rotation)
                .setScale(place.scale)
                .setFill(colour);
        };
        addStar(Colour::grey(0.3));
        lit.push_back(addStar(theme::UIColour6).setVisible(false));
    }
    return StarRating(group);
}

void StarRating::setProgress(int stars, double fraction) const {
    const LitStars* lit = attached<LitStars>();
    for (int i = 0; lit && i < std::ssize(*lit); ++i) {
        const Image& star = (*lit)[static_cast<std::size_t>(i)];
        // With 2 stars and a fraction of 0.4, stars 0 and 1 are lit, star 2 is wiped in to 0.4,
        // and the rest are hidden. With all five earned no index matches, so nothing is wiped.
        // Clearing the effect removes a wipe left by an earlier call.
        if (i == stars)
            wipeIn(star, fraction);
        else
            star.setVisible(i < stars).clearEffect();
    }
}

} // namespace plotmere
