/*
 * Adds a run of named frames to the atlas it is given. Nearly all pair a frame name with a symbol
 * name and leave the drawing to shared helpers; the last draws its own shape with cairo. The off
 * and on frames of a pair pass the same final number, 36 for renaming and 44 for favourites.
 */
#include "art/interface/interface.hpp"
#include "art/interface/style.hpp"

namespace art {

using namespace style;

void addBuildingScreenFrames(Atlas& atlas) {
    addSymbol(atlas, "filter", "filter_list", 44);
    addSymbol(atlas, "searchsmall", "search", 44);
    addSymbol(atlas, "viewurl", "public", 44);
    addSymbol(atlas, "size", "grid_view", 32);
    addSymbol(atlas, "dropdownarrow", "arrow_drop_down", 40);
    addSymbol(atlas, "renameoff", "edit", 36);
    addEmblem(atlas, "renameon", "undo", style::gold, 36);
    addSymbol(atlas, "favouriteoff", "star_border", 44);
    addEmblem(atlas, "favouriteon", "star", style::gold, 44);
    addEmblem(atlas, "greenenergy", "eco", green, 75);
    // Shown at half size beside the count of copies in the warehouse.
    addEmblem(atlas, "warehouse", "warehouse", 0xb07d48, 60);
    addDisc(atlas, "goback", "arrow_back", blue, 100);

    addDisc(atlas, "buildinginfo1", "sentiment_satisfied_alt", 0xe0a21c, 48);
    addDisc(atlas, "buildinginfo2", "bolt", orange, 48);
    addDisc(atlas, "buildinginfo3", "water_drop", blue, 48);
    addDisc(atlas, "buildinginfo4", "eco", green, 48);
    addDisc(atlas, "buildinginfo5", "delete", 0x8a7a6a, 48);

    // A ribbon across the bottom right corner.
    atlas.draw("newbuilding", 64, 64, [](cairo_t* cr) {
        // The long edges lie on x + y = 63 and x + y = 91, which makes the band about 20 units
        // across.
        polygon(cr, {{63, 0}, {63, 28}, {28, 63}, {0, 63}});
        fillRaised(cr, red, 0.5);
    });
}

} // namespace art
