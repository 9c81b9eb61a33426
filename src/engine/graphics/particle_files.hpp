#pragma once

#include "engine/graphics/emitter.hpp"

namespace engine {

class Files;
class Textures;

/// Reads particle files, each once.
class ParticleFiles {
public:
    ParticleFiles(const Files& files, Textures& textures) : files(files), textures(textures) {}

    /// A file that cannot be read is reported, and gives settings that emit nothing.
    const ParticleSettings& load(std::string_view name);

    /// Particles have chance of their own, so that drawing them never changes the game.
    std::uint64_t nextSeed() { return ++emitterCount; }

private:
    ParticleSettings read(std::string_view name) const;

    const Files& files;
    Textures& textures;
    std::map<std::string, ParticleSettings, std::less<>> loaded;
    std::uint64_t emitterCount = 0;
};

} // namespace engine
