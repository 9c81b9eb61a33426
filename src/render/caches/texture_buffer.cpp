/*
 * Turns a key into a building's picture and hit mask, and keeps both. Every request goes through
 * `entryOf`, which looks in `entries`, then has `rowOf` check the key against the catalogue, then
 * has `makeEntry` load or compose. `queuePrewarm` and `tickBindQueue` spread that work over
 * several calls ahead of need. `filesOfMap` foretells the files without loading them, so
 * `basePictureOf` has to agree with `makeEntry`.
 */
#include "render/caches/texture_buffer.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/display.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/ui/assets_manager.hpp"
#include "render/caches/parked_cars.hpp"
#include "render/caches/world_sheets.hpp"
#include "state/game_stats.hpp"

#include <charconv>
#include <set>

namespace plotmere {

namespace {

constexpr std::string_view fullSuffix = "full";
constexpr std::string_view flagPole = "d50";
constexpr std::string_view apron = "m191";

// An id listed here needs a picture file with "full" behind its name, as both `getBuildingPNGName`
// and `rowOf` go by this list.
bool hasFullPicture(std::string_view id) {
    return isOneOf(id, {"c29", "c43", "c143", "f66", "g47", "i4", "i71", "i72", "i84",  "i85", "i92",
                        "i93", "i94", "i95",  "m5",  "m6",  "m7", "m8",  "m13", "m14",  "m26", "m27",
                        "m28", "m29", "m152", "s38", "s40", "u1", "u3",  "u18", "s230", "s297"});
}

/// The picture file that `makeEntry` loads for a key: its own, or the one that its composition is drawn on.
/// None for a tree.
std::string_view basePictureOf(std::string_view key, const BuildingSpec& row) {
    // The cases stand in the same order as in `makeEntry`. A car park gives its bare id, because
    // the variant number in a key belongs to no file.
    if (hasParkedCars(row.name))
        return row.name;
    if (row.isCountryFlag)
        return flagPole;
    if (row.isStaticPlane)
        return apron;
    return isBuildingATree(row.name) ? std::string_view() : key;
}

/// 0 unless the text is a whole number and nothing else.
int numberIn(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

} // namespace

std::string getBuildingPNGName(std::string_view id) {
    return std::string(id).append(hasFullPicture(id) ? fullSuffix : "");
}

// The ids run through six aeroplanes facing one way, and then through the same six facing the other.
ParkedPlane parkedPlaneOf(std::string_view id) {
    constexpr int kinds = 6;
    // Numbers 125 to 130 give plane13 to plane63, and 131 to 136 give plane17 to plane67, turned.
    // The id must have at least one character.
    const int number = numberIn(id.substr(1)) - 124;
    return number > kinds ? ParkedPlane{fmt::format("plane{}7", number - kinds), true}
                          : ParkedPlane{fmt::format("plane{}3", number), false};
}

TextureBuffer::TextureBuffer(engine::Display& display, const City& city, WorldSheets& sheets,
                             const AssetsManager& assetsManager, const GameStats& gameStats,
                             engine::Random& random, const engine::Log& log)
    : display(display),
      city(city),
      sheets(sheets),
      assetsManager(assetsManager),
      gameStats(gameStats),
      random(random),
      log(log) {}

// Each call draws anew, so whoever wants the same cars again must keep the key.
std::string TextureBuffer::pickVariant(std::string_view id) {
    return hasParkedCars(id) ? fmt::format("{}{}", id, random.between(1, parkedCarVariants))
                             : std::string(id);
}

void TextureBuffer::queuePrewarm(std::string_view id) {
    // Only finished entries are checked, so a key can be queued twice; the second time it is
    // merely looked up.
    if (std::string key = pickVariant(id); !entries.contains(key))
        bindQueue.push_back(std::move(key));
}

void TextureBuffer::tickBindQueue(int count) {
    for (; count > 0 && !bindQueue.empty(); --count) {
        // The key is still read from the queue while the entry is made, so it is popped
        // afterwards.
        entryOf(bindQueue.front());
        bindQueue.pop_front();
    }
}

// Walks the tiles as the statistics draw the new ones; a building whose entry exists asks for nothing.
std::vector<std::string> TextureBuffer::filesOfMap() const {
    std::set<std::string_view> keys;
    std::set<std::string_view> bases;
    std::vector<std::string> files;
    for (TilePos at : wholeMap) {
        // For example, ten different country flags add the file of the pole once, at the first
        // flag met.
        const BuildingSpec* row = city.buildings[at].building;
        if (!row || entries.contains(row->name) || !keys.insert(row->name).second)
            continue;
        // A picture that several entries are drawn on is expected once: the later ones may find it still
        // held.
        if (const std::string_view base = basePictureOf(row->name, *row);
            !base.empty() && bases.insert(base).second)
            files.push_back(pictureFile(base));
    }
    return files;
}

void TextureBuffer::releaseTextures() {
    std::erase_if(entries, [this](const auto& keyed) {
        const auto& [key, entry] = keyed;
        // Full pictures go even while their building stands on the map, since their key differs
        // from the id; the next request loads them again. Composed ones stay: a car park variant
        // made anew would show other cars.
        return !entry.isComposed && (key != entry.row->name || city.buildingsPlaced.of(*entry.row) == 0);
    });
}

void TextureBuffer::destroy() {
    entries.clear();
    // Otherwise the next tick would start to fill the emptied cache with the old keys.
    bindQueue.clear();
}

void TextureBuffer::debug() const {
    double bytes = 0;
    for (const auto& [key, entry] : entries)
        bytes += entry.row->vram;
    log.print("buildings in texture buffer = {}, using {}mb", entries.size(), std::floor(bytes / (1 << 20)));
}

const TextureBuffer::Entry& TextureBuffer::entryOf(std::string_view key) {
    // Shared by all unknown keys and never stored, so that these do not fill the map.
    static const Entry nothing;
    if (const auto known = entries.find(key); known != entries.end())
        return known->second;
    const BuildingSpec* row = rowOf(key);
    return row ? entries.emplace(key, makeEntry(key, *row)).first->second : nothing;
}

// Keys become file names, and some come from other players' data: only the catalogue's own are let through.
const BuildingSpec* TextureBuffer::rowOf(std::string_view key) const {
    if (const BuildingSpec* row = city.catalogue.getBuilding(key))
        return row;
    // "c29full" is cut to "c29" and passes only if that id has a full picture.
    if (key.ends_with(fullSuffix)) {
        key.remove_suffix(fullSuffix.size());
        return hasFullPicture(key) ? city.catalogue.getBuilding(key) : nullptr;
    }
    // Car park ids have three characters. "g4512" is variant 12 of "g45", while "g4531" and "g45x"
    // are turned away.
    const std::string_view id = key.substr(0, 3);
    const int variant = numberIn(key.substr(id.size()));
    return hasParkedCars(id) && variant >= 1 && variant <= parkedCarVariants ? city.catalogue.getBuilding(id)
                                                                             : nullptr;
}

TextureBuffer::Entry TextureBuffer::makeEntry(std::string_view key, const BuildingSpec& row) {
    Entry entry{.row = &row, .isComposed = hasParkedCars(row.name) || row.isCountryFlag || row.isStaticPlane};
    // A picture with the moving parts painted in has an outline of its own.
    const bool isFullPicture = key != row.name && key == getBuildingPNGName(row.name);
    // The row's own choice of mask goes first. Car park variants share the mask of the bare id, as
    // only their cars differ.
    std::string_view mask = !row.useMask.empty() ? row.useMask : isFullPicture ? key : row.name;
    if (hasParkedCars(row.name)) {
        entry.texture = composeParkedCars(row.name, load(row.name), display, sheets, random);
    } else if (row.isCountryFlag) {
        entry.texture = composeFlag(row);
        // Flags and aeroplanes take the mask of the picture beneath them, even if the row names
        // another.
        mask = flagPole;
    } else if (row.isStaticPlane) {
        entry.texture = composePlane(row);
        mask = apron;
    } else if (!isBuildingATree(row.name)) {
        entry.texture = load(key);
    }
    // Reached by trees too: they get a mask although their texture stays null.
    entry.mask = display.textures().hitMask(fmt::format("images/assets/masks/{}.png", mask));
    return entry;
}

std::string TextureBuffer::pictureFile(std::string_view name) const {
    // Day or night is settled at loading, so an entry keeps its look until it is let go.
    return fmt::format("images/assets/{}/{}.png", gameStats.dayOrNight(), name);
}

engine::Picture TextureBuffer::load(std::string_view name) const {
    return display.textures().picture(pictureFile(name), sampling);
}

engine::Picture TextureBuffer::composeFlag(const BuildingSpec& row) const {
    engine::Canvas canvas(display, {120, 96});
    canvas.content().addImage(load(flagPole));
    // 32 above the centre of a picture 96 high puts the middle of the flag 16 below the top edge.
    assetsManager.getImage(canvas.content(), row.name).setAnchor(0, 0.5).setY(-32).setScale(0.75);
    return canvas.still();
}

engine::Picture TextureBuffer::composePlane(const BuildingSpec& row) const {
    const auto [frame, isTurned] = parkedPlaneOf(row.name);
    engine::Canvas canvas(display, {120, 60});
    canvas.content().addImage(load(apron));
    canvas.content()
        .addImage(sheets.frame(WorldSheet::vehicles, frame))
        .setScale(0.9)
        .setX(isTurned ? 5 : -5);
    return canvas.still();
}

} // namespace plotmere
