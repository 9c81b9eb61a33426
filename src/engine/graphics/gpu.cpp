/*
 * Turns a draw list into OpenGL ES calls and owns the texture arrays that the calls sample.
 * Drawing to the window and drawing to pixels both make the context current, bind their
 * framebuffer and go through `draw`, which uploads the vertices and indices once and then issues
 * one indexed call a batch. The constructor leaves the vertex array and its buffers bound, and
 * `draw` relies on that. Textures borrow the Gpu's framebuffer to copy pages and add to its byte
 * counts, so the Gpu must outlive them.
 */
#include "engine/graphics/gpu.hpp"

#include "engine/core/clock.hpp"
#include "engine/graphics/shader_programs.hpp"
#include "engine/platform/window.hpp"

#include <GLES3/gl3.h>

#include <cassert>
#include <cstddef>

namespace engine {
namespace {

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

// The vertex buffer must be bound first, since each pointer call records the buffer bound at that
// moment. Locations count up from 0 in table order, so a row moved or inserted here must move in
// the shaders' inputs too.
void describeVertices() {
    struct Attribute {
        GLint count;
        GLenum type;
        bool isNormalised;
        std::size_t offset;
    };
    // Tint bytes are normalised, so 255 reaches the shader as 1.0. The mix shorts are not: 256
    // arrives as 256.0.
    constexpr Attribute attributes[] = {
        {2, GL_FLOAT, false, offsetof(Vertex, x)},
        {3, GL_FLOAT, false, offsetof(Vertex, u)},
        {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint)},
        {4, GL_SHORT, false, offsetof(Vertex, mix) + offsetof(PackedMix, grey)},
        {4, GL_SHORT, false, offsetof(Vertex, mix) + offsetof(PackedMix, add)},
    };
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.isNormalised,
                              sizeof(Vertex), bufferOffset(attribute.offset));
    }
}

// Source colours count as already multiplied by their alpha. For an opaque source of 0.5 over 0.8,
// multiply gives 0.5 * 0.8 + 0.8 * 0 = 0.4, and screen gives 0.5 + 0.8 * (1 - 0.5) = 0.9. Alpha
// adds up the same way in all modes.
void setBlend(Blend blend) {
    const GLenum source = blend == Blend::multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum target = blend == Blend::screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Sends a corner and an extent, not two corners: u from 0.25 to 0.75 goes out as 0.25 and 0.5.
void setFrame(GLint uniform, const TextureRegion& region) {
    glUniform4f(uniform, region.u0, region.v0, region.u1 - region.u0, region.v1 - region.v0);
}

// The batch must have a picture, which is read without a check; `draw` comes here only for batches
// with an effect.
void setEffect(const ShaderProgram& program, const Batch& batch, float runningTime) {
    const Texture& picture = *batch.picture;
    setFrame(program.frame, picture.region());
    const Bounds& stored = picture.storedPart();
    glUniform4f(program.stored, static_cast<float>(stored.xMin), static_cast<float>(stored.yMin),
                static_cast<float>(stored.xMax), static_cast<float>(stored.yMax));
    glUniform1i(program.repeats, picture.repeats());
    glUniform2f(program.texelSize, 1.f / picture.pixelWidth(), 1.f / picture.pixelHeight());
    glUniform1f(program.runningTime, runningTime);
    for (std::size_t i = 0; i < maxEffectParameters; ++i)
        glUniform1f(program.parameters[i], batch.effect.values[i]);
}

// The matrix goes out column by column: the x axis, the y axis, then the origin.
void setMask(const ShaderProgram& program, const Opening& opening) {
    const TextureRegion& region = opening.mask->region();
    const auto& [xAxis, yAxis, origin] = opening.toMask;
    const std::array<double, 6> columns{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    std::array<float, 6> matrix{};
    std::copy(columns.begin(), columns.end(), matrix.begin());
    glUniformMatrix3x2fv(program.toMask, 1, GL_FALSE, matrix.data());
    setFrame(program.maskFrame, region);
    glUniform1f(program.maskPage, region.page);
    // The mask sits on unit 1. Unit 0 must be active again afterwards, because `draw` binds the
    // batch's own texture without choosing a unit and would otherwise replace the mask.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, region.texture->name());
    glActiveTexture(GL_TEXTURE0);
}

// GL counts scissor rows from the bottom, so a window clip is turned over: in a target 100 high, y
// from 10 to 30 starts at row 70. Edges are rounded rather than sizes, so that clips sharing an
// edge neither overlap nor leave a gap: 10.4 to 20.6 becomes 10 to 21, 11 wide.
void setClip(const Bounds& clip, int targetHeight, bool isBottomUp) {
    const auto pixel = [](double value) { return static_cast<GLint>(std::lround(value)); };
    glScissor(pixel(clip.xMin), isBottomUp ? targetHeight - pixel(clip.yMax) : pixel(clip.yMin),
              pixel(clip.xMax) - pixel(clip.xMin), pixel(clip.yMax) - pixel(clip.yMin));
}

} // namespace

Gpu::Gpu(const Window& window, const Files& files, const Log& log) : window(window) {
    window.makeCurrent();
    programs = std::make_unique<ShaderPrograms>(files, log);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    // The names looked for are Mesa's renderers that run on the processor.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = renderer.find("llvmpipe") != std::string_view::npos ||
               renderer.find("softpipe") != std::string_view::npos;

    glGenFramebuffers(1, &framebuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    // From here on the vertex array records the index buffer and the attribute pointers, so it has
    // to be bound before them.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeVertices();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    // The context stays current after this body, while the members, shader programs among them,
    // are destroyed.
    window.makeCurrent();
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &framebuffer);
}

void Gpu::drawToWindow(const DrawList& list, Colour background) {
    window.makeCurrent();
    // Framebuffer 0 is the window's, whose first row is the bottom one; hence the flip asked of
    // `draw`.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(list, background, true);
}

// Draws into a renderbuffer made for this one call. The image is not flipped, so the first row
// that GL reads back is already the top row, and no rows need swapping.
Pixels Gpu::drawToPixels(const DrawList& list, Colour background) {
    const SystemClock clock;
    const double start = clock.processorSeconds();
    window.makeCurrent();
    GLuint target = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.width, list.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
    draw(list, background, false);

    Pixels pixels(list.width, list.height);
    // Waits for the drawing to finish. Rows of four-byte pixels meet GL's default pack alignment
    // of 4, so they arrive without padding.
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    glDeleteRenderbuffers(1, &target);
    secondsCapturing += clock.processorSeconds() - start;
    return pixels;
}

void Gpu::draw(const DrawList& list, Colour background, bool isBottomUp) {
    glViewport(0, 0, list.width, list.height);
    // Premultiplied like the rest: red at half alpha clears to 0.5, 0, 0, 0.5.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
                 background.a);
    // Clearing obeys the scissor test, which is therefore switched on only after this and off
    // again at the end.
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);

    const float flip = isBottomUp ? -1 : 1;
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Batch& batch = list.batches[i];
        const Opening& opening = list.openings[batch.opening];
        const ShaderProgram& program = programs->get(batch.effect.kind, opening.mask != nullptr);
        glUseProgram(program.name);
        // Scale, then offset. At a width of 800, x = 0 lands on -1 and x = 800 on 1. For the
        // window y = 0 lands on 1, the top; for pixels it lands on -1, the first row.
        glUniform4f(program.toClipSpace, 2.f / list.width, flip * 2 / list.height, -1, -flip);
        if (batch.effect.kind)
            setEffect(program, batch, list.runningTime);
        if (opening.mask)
            setMask(program, opening);
        setClip(opening.clip, list.height, isBottomUp);
        setBlend(batch.blend);
        glBindTexture(GL_TEXTURE_2D_ARRAY, batch.texture->name());

        // A batch stores only where it begins, so batches must lie in index order without gaps.
        // Starts of 0, 6 and 18 among 24 indices give counts of 6, 12 and 6.
        const std::uint32_t end =
            i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

// `id` is set last because `allocate` reads the size, sampling and levels. Textures whose shorter
// side is below 1 << 3 = 8 get a single level, so no level ever shrinks to nothing.
GpuTexture::GpuTexture(Gpu& gpu, int width, int height, int pages, Sampling sampling)
    : gpu(gpu),
      width(width),
      height(height),
      pages(pages),
      sampling(sampling),
      levels(sampling == Sampling::blocky || sampling == Sampling::fullSize ||
                     std::min(width, height) < 1 << mipLevels
                 ? 1
                 : mipLevels),
      id(allocate(pages)) {}

// Gives at least the picture itself, even for a count of 0.
std::vector<Pixels> mipLevelsOf(Pixels pixels, int count) {
    std::vector<Pixels> levels;
    levels.reserve(count);
    levels.push_back(std::move(pixels));
    while (static_cast<int>(levels.size()) < count)
        levels.push_back(levels.back().halved());
    return levels;
}

void GpuTexture::write(int page, int x, int y, Pixels pixels) {
    write(page, x, y, mipLevelsOf(std::move(pixels), levels));
}

// Levels beyond the texture's own are ignored, so a full set also serves a texture with one level.
// With three levels, x and y should be multiples of 4 to land on whole pixels throughout: 12 goes
// to 12, 6 and 3.
void GpuTexture::write(int page, int x, int y, std::span<const Pixels> pixels) {
    assert(static_cast<int>(pixels.size()) >= levels);
    gpu.window.makeCurrent();
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    for (int level = 0; level < levels; ++level) {
        const Pixels& scaled = pixels[level];
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, x >> level, y >> level, page, scaled.width, scaled.height,
                        1, GL_RGBA, GL_UNSIGNED_BYTE, scaled.data.data());
    }
}

// Storage cannot be resized, so this makes a second texture, copies page by page and level by
// level, and drops the first. Both exist for a while, which shows in the peak byte count.
// `pageCount` must not be below the present count. A name fetched earlier is stale afterwards.
void GpuTexture::grow(int pageCount) {
    const GLuint larger = allocate(pageCount);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    for (int page = 0; page < pages; ++page) {
        for (int level = 0; level < levels; ++level) {
            // The old texture is read through the framebuffer, while the copy writes to the bound
            // one, which `allocate` has left as the new texture.
            glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, id, level, page);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, width >> level,
                                height >> level);
        }
    }
    release(id, pages);
    id = larger;
    pages = pageCount;
}

void GpuTexture::replace(int pageCount) {
    release(id, pages);
    id = allocate(pageCount);
    pages = pageCount;
}

// Leaves the new texture bound and counts its bytes.
unsigned GpuTexture::allocate(int pageCount) {
    gpu.window.makeCurrent();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, width, height, pageCount);
    const GLint wrap = sampling == Sampling::repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    // Also valid with one level, as fixed storage limits sampling to the levels it has. Blocky
    // textures thus show hard pixels only when enlarged.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER,
                    sampling == Sampling::blocky ? GL_NEAREST : GL_LINEAR);
    gpu.allocatedBytes += bytesPerPage() * pageCount;
    gpu.mostAllocatedBytes = std::max(gpu.mostAllocatedBytes, gpu.allocatedBytes);
    return texture;
}

// The page count must be the one the texture was allocated with, or the byte total drifts.
void GpuTexture::release(unsigned texture, int pageCount) {
    gpu.window.makeCurrent();
    glDeleteTextures(1, &texture);
    gpu.allocatedBytes -= bytesPerPage() * pageCount;
}

// A 256 by 256 page with three levels holds 65536 + 16384 + 4096 = 86016 pixels.
std::size_t GpuTexture::bytesPerPage() const {
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += sizeof(Rgba) * (width >> level) * (height >> level);
    return bytes;
}

} // namespace engine
