#pragma once

#include "art/core/image.hpp"
#include "art/trace/view.hpp"

namespace art {

struct Shot {
    Image day;
    Image night;
    Image cover; ///< Its alpha is the share of each pixel that solids take up, without shadows or glow.
};

Shot trace(const Mesh& mesh, const View& view);

} // namespace art
