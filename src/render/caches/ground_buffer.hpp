#pragma once

#include "engine/graphics/texture.hpp"
#include "frame/core/map_constants.hpp"

#include <map>
#include <string_view>
#include <tuple>

namespace engine {
class Display;
class Log;
} // namespace engine

namespace plotmere {

/// The sheets of the ground textures, each the full tile and its shore pieces. They are kept for the run.
class GroundBuffer {
public:
    GroundBuffer(engine::Display& display, const engine::Log& log) : display(display), log(log) {}

    /// Loads the two sheets that nearly every map uses.
    void init();
    /// Without frames for a number that is no ground type.
    engine::Sheet getTexture(int groundType);
    /// One frame as that tile shows it: on the map's edge, trimmed by the edge's mask. Null out of range.
    engine::Picture getPiece(int groundType, int frame, TilePos at);
    void debug() const;

private:
    engine::Display& display;
    const engine::Log& log;
    std::map<int, engine::Sheet> sheets;
    /// Masked beforehand, since a mask on the screen would cost a draw call for each tile.
    std::map<std::tuple<int, int, std::string_view>, engine::Picture> edgePieces;
};

} // namespace plotmere
