/*
 * Loads ground sheets on first use and hands out single frames of them, cut to shape on the border
 * of the map. `getPiece` takes its frame from `getTexture` and, for a border tile, masks it once
 * and keeps the result by ground, frame and mask name. Nothing is evicted.
 */
#include "render/caches/ground_buffer.hpp"

#include "city/grid/tile.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/display.hpp"

namespace plotmere {

namespace {

constexpr int frameWidth = 120;
constexpr int frameHeight = 60;
constexpr int framesPerSheet = 48;

/// Empty for a tile inside the outermost rows and columns.
std::string_view edgeMaskOf(TilePos at) {
    constexpr std::string_view names[3][3]{
        {"north", "left", "west"}, {"up", "", "down"}, {"east", "right", "south"}};
    // Tiles count from 1. So (1, 1) gives "north", (1, last) "west" and (5, 1) "up". The views
    // point at literals, which lets `edgePieces` keep them in its keys.
    const auto place = [](int value, int last) { return value == 1 ? 0 : value == last ? 2 : 1; };
    return names[place(at.x, map::maxTilesX)][place(at.y, map::maxTilesY)];
}

std::string fileOf(auto name) {
    return fmt::format("images/assets/textures/{}.png", name);
}

} // namespace

void GroundBuffer::init() {
    getTexture(0);
    getTexture(10);
}

engine::Sheet GroundBuffer::getTexture(int groundType) {
    if (const auto known = sheets.find(groundType); known != sheets.end())
        return known->second;
    // The empty sheet is not stored, so `sheets` holds real grounds only.
    if (groundType < 0 || groundType >= groundTypeCount)
        return std::make_shared<engine::ImageSheet>();
    return sheets[groundType] =
               display.textures().gridSheet(fileOf(groundType), frameWidth, frameHeight, framesPerSheet);
}

engine::Picture GroundBuffer::getPiece(int groundType, int frame, TilePos at) {
    engine::Picture whole = getTexture(groundType)->frame(frame);
    const std::string_view edge = edgeMaskOf(at);
    if (!whole || edge.empty())
        return whole;

    engine::Picture& trimmed = edgePieces[{groundType, frame, edge}];
    if (!trimmed) {
        engine::Canvas canvas(display, whole->size());
        canvas.content().addImage(whole).setMask({.picture = display.textures().picture(fileOf(edge))});
        canvas.invalidate();
        trimmed = canvas.picture();
    }
    return trimmed;
}

void GroundBuffer::debug() const {
    // An estimate: a sheet counts as 48 frames of 28,800 bytes, so two sheets print as 2mb.
    const std::size_t bytes =
        (sheets.size() * framesPerSheet + edgePieces.size()) * frameWidth * frameHeight * 4;
    log.print("grounds in ground buffer = {}, using {}mb", sheets.size(), bytes >> 20);
}

} // namespace plotmere
