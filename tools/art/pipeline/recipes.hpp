#pragma once

#include "art/pipeline/job.hpp"
#include "art/pipeline/lot.hpp"

#include <map>

namespace art {

using Recipe = std::function<void(Lot&)>;

/// A sheet of frames that the game plays over a building.
struct Animation {
    std::string sheet;    ///< The file's name, without ".png".
    std::string building; ///< The frames are modelled on this building's lot, in its coordinates.
    int frameWidth;
    int frameHeight;
    int frames;
    int columns;
    Vec2 offset;  ///< Of a frame's centre from the bottom centre of the building's picture, in points.
    double scale; ///< At which the game draws a frame on that building.
    /// Models the moving parts in a frame, counted from 1. To let the building hide them, model it too
    /// under `m.as(Role::Holdout)`.
    std::function<void(Lot&, int frame)> model;
};

/// How far `frame` is through a loop from `first` to `last`: 0 at the first, and 1 a frame after the last.
constexpr double loopPhase(int frame, int first, int last) {
    return double(frame - first) / (last - first + 1);
}

/// How each building of the catalogue is modelled.
class Recipes {
public:
    /// Throws when the id has a recipe already.
    void add(const std::string& id, Recipe recipe);
    void addAll(std::initializer_list<std::pair<const char*, Recipe>> table);
    void add(Animation animation);

    /// Null when the id has no recipe.
    const Recipe* find(const std::string& id) const;

    /// A job for each recipe, in the group of its row's type, and one for each animation.
    Jobs jobs(const Catalogue& catalogue) const;
    /// The rows that need a recipe and have none. Trees have a sheet, and the game composes flags and
    /// parked aeroplanes.
    std::vector<std::string> missing(const Catalogue& catalogue) const;

private:
    std::map<std::string, Recipe> byId;
    std::vector<Animation> animations;
};

} // namespace art
