#pragma once

// Everything that a theme models with.
#include "art/buildings/parts/emblems.hpp"
#include "art/buildings/parts/grounds.hpp"
#include "art/buildings/parts/machinery.hpp"
#include "art/buildings/parts/ornaments.hpp"
#include "art/buildings/parts/play.hpp"
#include "art/buildings/parts/shafts.hpp"
#include "art/buildings/parts/wings.hpp"
#include "art/kit/kit.hpp"
#include "art/pipeline/recipes.hpp"

#include <array>
