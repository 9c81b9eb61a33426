#pragma once

#include "engine/graphics/group.hpp"
#include "frame/core/map_constants.hpp"

#include <optional>
#include <string_view>

namespace plotmere {

class AssetsManager;
class BuildingAnimations;
class City;
class TextureBuffer;
class WorldSheets;
struct BuildingSpec;
struct GameStats;

struct BuildingImageOptions {
    bool noEmitter = false;
    /// Touches land only on the opaque parts of the image.
    bool withMask = false;
    /// For the moving parts and the smoke; the caller flips the picture as a whole.
    bool mirror = false;
    /// The variant that a tile shows: its `textureReference`.
    std::string_view imageKey{};
    /// Lays the railway piece under a tree row that lines one.
    bool withTrackPiece = false;
    /// Where the building stands, so that the picture shows that tile's ground and track.
    std::optional<TilePos> tile{};
    double emitterScale = 1;
};

/// A building outside the world, with its origin at the lowest corner of its footprint.
struct BuildingPicture {
    engine::Group group;
    /// The ground; empty for a building that needs none.
    engine::Group base;
    engine::Image image;
    /// The image's height after the view's vertical squash.
    double scaledHeight = 0;
};

/// Pictures of buildings for cards, pages and pop-ups.
class BuildingPictures {
public:
    BuildingPictures(const City& city, TextureBuffer& textureBuffer, WorldSheets& sheets,
                     BuildingAnimations& animations, const AssetsManager& assetsManager,
                     const GameStats& gameStats);

    /// The building with its ground, moving parts, particles and docked vehicle.
    BuildingPicture getBuildingImage(const BuildingSpec& row, const engine::Group& parent,
                                     const BuildingImageOptions& options = {}) const;
    /// An id that the catalogue lacks gives an empty group.
    BuildingPicture getBuildingImage(std::string_view id, const engine::Group& parent,
                                     const BuildingImageOptions& options = {}) const;

    /// The bare image at the row's size, centred on the parent's origin. `key` names a picture of the
    /// building other than its plain one.
    engine::Image addImage(const BuildingSpec& row, const engine::Group& parent,
                           std::string_view key = {}) const;

    /// `size` by `size` tiles of "water" or of a ground texture's frame, centred on the group's origin.
    engine::Group drawGroundPolygon(const engine::Group& parent, std::string_view kind, int size,
                                    bool isNight) const;

private:
    engine::Group addGround(const BuildingSpec& row, const engine::Group& group,
                            const BuildingImageOptions& options) const;
    void addNetworkPiece(const BuildingSpec& row, const engine::Group& group,
                         const BuildingImageOptions& options) const;

    const City& city;
    TextureBuffer& textureBuffer;
    WorldSheets& sheets;
    BuildingAnimations& animations;
    const AssetsManager& assetsManager;
    const GameStats& gameStats;
};

} // namespace plotmere
