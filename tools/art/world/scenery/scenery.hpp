#pragma once

#include "art/paint/atlas.hpp"
#include "art/pipeline/recipes.hpp"

namespace art {

/// Plants a tree row of the catalogue, by its name: a species, then how thickly it stands.
void forest(Lot& m);
Job treeJob(const Catalogue& catalogue);
/// The trees and benches that line upgraded roads and paths.
void addPropFrames(Atlas& atlas);

/// The flags of the flag buildings, by id, and of the languages.
Job flagJob(const Catalogue& catalogue);

/// What is laid over the city: tile markers, warnings, badges and bars.
void addMarkerFrames(Atlas& atlas);

/// Clouds, lightning, ghosts, beams of light and the textures of the particles.
Jobs effectJobs();

/// The town on the loading screen, built from the game's own buildings.
Job loadingScreenJob(const Catalogue& catalogue, const Recipes& recipes);

} // namespace art
