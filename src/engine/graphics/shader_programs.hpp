#pragma once

#include "engine/graphics/effect.hpp"

#include <map>
#include <string>

namespace engine {

class Files;
class Log;

/// A linked program and where its uniforms are; -1, which GL ignores, for those that it lacks.
struct ShaderProgram {
    unsigned name = 0;
    int toClipSpace, frame, repeats, stored, texelSize, runningTime, toMask, maskFrame, maskPage;
    std::array<int, maxEffectParameters> parameters;
};

/// The variants of the sprite shader, each built when it is first needed.
class ShaderPrograms {
public:
    /// Throws when the sprite shader itself cannot be built.
    ShaderPrograms(const Files& files, const Log& log);
    ~ShaderPrograms();
    ShaderPrograms(const ShaderPrograms&) = delete;
    ShaderPrograms& operator=(const ShaderPrograms&) = delete;

    /// An effect whose shader cannot be built is reported once and drawn plainly.
    const ShaderProgram& get(const EffectKind* effect, bool isMasked);

private:
    ShaderProgram build(const EffectKind* effect, bool isMasked) const;
    std::string source(std::string_view name) const;

    const Files& files;
    const Log& log;
    std::map<std::pair<std::string_view, bool>, ShaderProgram> built;
};

} // namespace engine
