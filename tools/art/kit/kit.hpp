#pragma once

// The whole modelling kit.
#include "art/kit/craft.hpp"
#include "art/kit/facades.hpp"
#include "art/kit/industry.hpp"
#include "art/kit/lettering.hpp"
#include "art/kit/nature.hpp"
#include "art/kit/roofs.hpp"
#include "art/kit/spacecraft.hpp"
#include "art/kit/street.hpp"
#include "art/kit/vehicles.hpp"
