#pragma once

#include "art/paint/atlas.hpp"

namespace art {

/// The interface atlas, "images/ui.png", and the interface's pictures that are files of their own.
Jobs interfaceJobs();

// The themes of the atlas, a file each.
void addFallbackFrame(Atlas& atlas);
void addControlFrames(Atlas& atlas);
void addBuildingScreenFrames(Atlas& atlas);
void addHudFrames(Atlas& atlas);
void addMazeFrames(Atlas& atlas);
void addOnlineFrames(Atlas& atlas);
void addSettingsFrames(Atlas& atlas);
void addEditingFrames(Atlas& atlas);
void addStatisticsFrames(Atlas& atlas);

// The pictures that are files of their own.
Files chessPictures();
Files controlPictures();
Files hudPictures();
Files tutorialPictures();
Files exchangePictures();
Files mazeLevels();
Files mazePictures();
Files editingPictures();
Files logoPictures();

} // namespace art
