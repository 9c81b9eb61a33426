#pragma once

#include "frame/core/catalogue.hpp"
#include "support/headless.hpp"

namespace fuzz {

/// The game's catalogue, read once: inputs may rename its buildings, but not change their figures.
inline plotmere::Catalogue& shippedCatalogue() {
    static plotmere::Catalogue catalogue = [] {
        const support::Headless base;
        return plotmere::Catalogue::load(base.files);
    }();
    return catalogue;
}

} // namespace fuzz
