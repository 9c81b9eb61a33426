#pragma once

#include "art/pipeline/job.hpp"

namespace art {

/// Where a pixel of a 120 by 60 frame lies on its tile: 0 to 1 from west to east and from north to south.
glm::vec2 onTile(glm::vec2 pixel);

/// The 48 frames of a ground type: the shores of a water tile and, as frame 41, plain land.
std::vector<Image> groundFrames(int type);

/// The shore frame of a water tile, or 0 in open water. `isLand` is asked about its neighbours.
int shoreFrame(const std::function<bool(int dx, int dy)>& isLand);

/// The sea at a point of its pattern, which repeats every unit.
Rgb seaColour(glm::vec2 point);

/// The ground sheets, their swatches, the masks of the map's edge and the water.
Jobs groundJobs();

/// A map of each kind of landscape that a new city can have.
Files landscapePictures();

} // namespace art
