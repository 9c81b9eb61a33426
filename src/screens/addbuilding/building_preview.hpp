#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

class BuildingAnimations;
class BuildingPictures;
class WorldSheets;
struct BuildingSpec;
struct GameStats;

/// Shows a building as it will look in the city, from pictures of twice that size.
class BuildingPreview {
public:
    struct Needs {
        const ui::Kit& kit;
        const BuildingPictures& pictures;
        WorldSheets& sheets;
        BuildingAnimations& animations;
        const GameStats& gameStats;
    };

    explicit BuildingPreview(const Needs& needs) : needs(needs) {}

    /// In the left part of the card, `touchArea`, where a touch switches between day and night.
    void addBuildingPreview(const Group& card, Bounds cardBox, Bounds touchArea,
                            const BuildingSpec& row) const;

private:
    /// The building's foot is at the origin of `scene`.
    struct Layer {
        const BuildingSpec& row;
        Group scene;
        bool isNight;
    };

    Group addLayer(const Group& parent, Bounds cardBox, const BuildingSpec& row, bool isNight) const;
    void addGround(const Layer& layer) const;
    void addStationTrack(const Layer& layer) const;
    /// Gives the picture's height in the layer.
    double addPicture(const Layer& layer) const;
    void addProps(const Layer& layer) const;
    void addMotion(const Layer& layer) const;

    Needs needs;
};

} // namespace plotmere
