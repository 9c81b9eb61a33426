#pragma once

#include "art/paint/atlas.hpp"
#include "art/pipeline/recipes.hpp"

namespace art {

/// Plants a tree row of the catalogue, by its name: a species, then how thickly it stands.
void forest(Lot& m);
Job treeJob(const Catalogue& catalogue);
/// The trees and benches that line upgraded roads and paths.
void addPropFrames(Atlas& atlas);

} // namespace art
