#pragma once

#include "engine/graphics/texture.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Display;
class Log;
class Random;
} // namespace engine

namespace plotmere {

class AssetsManager;
class City;
class WorldSheets;
struct BuildingSpec;
struct GameStats;

/// The id, followed by "full" for a building that has a picture with its moving parts painted in.
std::string getBuildingPNGName(std::string_view id);

/// The aeroplane that stands on an apron.
struct ParkedPlane {
    /// Of the vehicle sheet.
    std::string frame;
    bool isTurned;
};
ParkedPlane parkedPlaneOf(std::string_view id);

/// The pictures and hit masks of buildings, each loaded or composed once.
///
/// A key is a catalogue id, a picture name, or the id of a building with parked cars followed by a variant
/// number. Any other key has no picture. What is on show stays valid when the cache lets go of it.
class TextureBuffer {
public:
    /// Of the pictures loaded from files.
    static constexpr engine::Sampling sampling = engine::Sampling::trimmed;

    TextureBuffer(engine::Display& display, const City& city, WorldSheets& sheets,
                  const AssetsManager& assetsManager, const GameStats& gameStats, engine::Random& random,
                  const engine::Log& log);

    void addTextureToTextureBuffer(std::string_view key) { entryOf(key); }
    /// Null for a tree, whose picture is a frame of the tree sheet.
    engine::Picture getTexture(std::string_view key) { return entryOf(key).texture; }
    std::shared_ptr<const engine::HitMask> getMask(std::string_view key) { return entryOf(key).mask; }
    /// For a building with parked cars the key of one of its variants, at random; for others the id.
    std::string pickVariant(std::string_view id);

    /// Has a building's picture loaded ahead of its first use, by `tickBindQueue`.
    void queuePrewarm(std::string_view id);
    void tickBindQueue(int count = 12);

    /// The picture files that drawing the new tiles of a new map loads for its buildings, in that order.
    std::vector<std::string> filesOfMap() const;

    /// Lets go of the pictures of buildings that have no copy on the map, except composed ones.
    void releaseTextures();
    void destroy();
    void debug() const;
    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        const BuildingSpec* row = nullptr;
        engine::Picture texture;
        std::shared_ptr<const engine::HitMask> mask;
        bool isComposed = false;
    };

    const Entry& entryOf(std::string_view key);
    const BuildingSpec* rowOf(std::string_view key) const;
    Entry makeEntry(std::string_view key, const BuildingSpec& row);
    std::string pictureFile(std::string_view name) const;
    engine::Picture load(std::string_view name) const;
    engine::Picture composeFlag(const BuildingSpec& row) const;
    engine::Picture composePlane(const BuildingSpec& row) const;

    engine::Display& display;
    const City& city;
    WorldSheets& sheets;
    const AssetsManager& assetsManager;
    const GameStats& gameStats;
    engine::Random& random;
    const engine::Log& log;
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<std::string> bindQueue;
};

} // namespace plotmere
