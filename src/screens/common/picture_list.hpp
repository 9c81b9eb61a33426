#pragma once

#include "frame/ui/kit.hpp"
#include "render/pictures/building_pictures.hpp"

namespace plotmere {

/// A building's picture standing on `base`: as wide as `room`, or smaller where it would be taller.
BuildingPicture addFittedPicture(const BuildingPictures& pictures, const Group& parent,
                                 const BuildingSpec& row, Point base, Size room,
                                 const BuildingImageOptions& options = {});

/// Lets the last 40 points of a list above `bottomCentre` fade into the panel behind it.
Shape addFadeStrip(const Group& parent, Point bottomCentre, double width);

struct PictureEntry {
    const BuildingSpec* building = nullptr;
    /// For one copy: where it stands, and the variant that it shows there.
    std::optional<TilePos> tile;
    std::string textureReference;
    /// Adds a bar or a badge to the cell, whose origin is the picture's base.
    std::function<void(const Group& cell)> decorate;
    std::function<void()> onTap;
};

struct PictureBand {
    /// Already translated, as is the smaller note that follows it.
    std::string heading;
    std::string note;
    std::vector<PictureEntry> entries;
};

struct PictureListOptions {
    Point topLeft;
    Size size;
    std::size_t columns = 12;
    /// Of the pictures, in their rows of 80.
    double baseY = 65;
    double headingSize = 16;
    /// The most a heading may take before it is made smaller.
    double headingWidth = 400;
    /// Under the last row, so that at the end of the list it stands clear of a footer laid over the list.
    double endSpace = 20;
};

/// A scrolling list of building pictures under headings. Bands without entries are left out, and only the
/// rows in view are drawn. `kit` and `pictures` must outlive it.
Node addPictureList(const ui::Kit& kit, const BuildingPictures& pictures, const Group& parent,
                    const PictureListOptions& options, std::vector<PictureBand> bands);

} // namespace plotmere
