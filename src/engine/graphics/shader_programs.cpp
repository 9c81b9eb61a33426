/*
 * Builds variants of one sprite shader from source text and caches them by effect shader and
 * masking. The constructor builds the plain variant, so a failure there reaches the caller; `get`
 * builds the others on demand and falls back to a plain program when one fails. Building binds the
 * new program, so a call to `get` can change GL's current program.
 */
#include "engine/graphics/shader_programs.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {
namespace {

GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string messages;
    std::array<char, 1024> message{};
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource.c_str()}, {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Compile status is not checked: a stage that failed makes the link fail, and its messages
        // are reported then.
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        messages += message.data();
        glAttachShader(program, shader);
        // An attached shader is only marked here; GL frees it along with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return program;
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    glDeleteProgram(program);
    throw std::runtime_error("a shader cannot be built: " + replaceAll(messages + message.data(), "\n", " "));
}

} // namespace

ShaderPrograms::ShaderPrograms(const Files& files, const Log& log) : files(files), log(log) {
    built.emplace(std::pair{"", false}, build(nullptr, false));
}

ShaderPrograms::~ShaderPrograms() {
    for (const auto& [key, program] : built)
        glDeleteProgram(program.name);
}

const ShaderProgram& ShaderPrograms::get(const EffectKind* effect, bool isMasked) {
    // The map holds a view of the shader's name, whose text must outlive it. Kinds that name the
    // same shader share one program, with the parameter locations found for the first.
    const std::pair key{effect ? effect->shader : "", isMasked};
    if (const auto found = built.find(key); found != built.end())
        return found->second;
    try {
        return built.emplace(key, build(effect, isMasked)).first->second;
    } catch (const std::runtime_error& error) {
        log.warn(fmt::format("{}: {}", key.first, error.what()));
        // Storing the fallback under the failing key prevents another attempt and warning. It is
        // built afresh, so that each entry owns its program and the destructor deletes none twice.
        return built.emplace(key, build(nullptr, false)).first->second;
    }
}

ShaderProgram ShaderPrograms::build(const EffectKind* effect, bool isMasked) const {
    // The version directive has to come before everything else, so this goes ahead of both stages.
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DArray;\n";
    if (isMasked)
        preamble += "#define MASKED\n";
    std::string fragment = source("shaders/sprite.frag");
    if (effect) {
        preamble += "#define EFFECT\n";
        for (const std::string_view parameter : effect->parameters)
            if (!parameter.empty())
                fragment += fmt::format("uniform float {};\n", parameter);
        // Restarts line numbering, so that compiler messages refer to lines of the effect's own
        // source.
        fragment += "#line 1\n" + source(effect->shader);
    }

    const GLuint name = link(preamble + source("shaders/sprite.vert"), preamble + fragment);
    const auto find = [name](std::string_view uniform) {
        return glGetUniformLocation(name, std::string(uniform).c_str());
    };
    ShaderProgram program{name,
                          find("toClipSpace"),
                          find("frame"),
                          find("repeats"),
                          find("stored"),
                          find("texelSize"),
                          find("runningTime"),
                          find("toMask"),
                          find("maskFrame"),
                          find("maskPage"),
                          {}};
    for (std::size_t i = 0; i < maxEffectParameters; ++i)
        program.parameters[i] = effect && !effect->parameters[i].empty() ? find(effect->parameters[i]) : -1;
    // `glUniform1i` acts on the current program. The sampler keeps texture unit 1 from then on, so
    // it is set just once.
    glUseProgram(name);
    glUniform1i(find("maskPages"), 1);
    return program;
}

std::string ShaderPrograms::source(std::string_view name) const {
    if (auto text = files.read(Folder::resources, name))
        return *text + "\n";
    throw std::runtime_error("cannot read " + files.path(Folder::resources, name));
}

} // namespace engine
