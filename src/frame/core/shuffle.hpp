#pragma once

#include "engine/core/random.hpp"

#include <utility>

namespace plotmere {

/// Exchanges each entry, last to first, with one drawn from the whole list.
template <class List>
List& shuffleArray(List& list, engine::Random& random) {
    for (std::size_t n = std::size(list); n > 0; --n)
        std::swap(random.pick(list), list[n - 1]);
    return list;
}

} // namespace plotmere
