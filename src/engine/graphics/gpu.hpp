#pragma once

#include "engine/graphics/draw_list.hpp"

#include <span>

namespace engine {

class Files;
class Log;
class ShaderPrograms;
class Window;

/// Draws lists through OpenGL ES.
class Gpu {
public:
    Gpu(const Window& window, const Files& files, const Log& log);
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    void drawToWindow(const DrawList& list, Colour background);
    Pixels drawToPixels(const DrawList& list, Colour background);

    int maxTextureSize() const { return largestTexture; }
    bool isSoftware() const { return software; }
    std::size_t textureBytes() const { return allocatedBytes; }
    /// The most that textures have held at any one moment, even within a frame.
    std::size_t mostTextureBytes() const { return mostAllocatedBytes; }
    /// The calling thread's processor time in `drawToPixels` so far.
    double captureSeconds() const { return secondsCapturing; }

private:
    friend class GpuTexture;

    void draw(const DrawList& list, Colour background, bool isBottomUp);

    const Window& window;
    std::unique_ptr<ShaderPrograms> programs;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    unsigned framebuffer = 0;
    int largestTexture = 0;
    bool software = false;
    std::size_t allocatedBytes = 0;
    std::size_t mostAllocatedBytes = 0;
    double secondsCapturing = 0;
};

/// The picture, and each level after it half the size of the one before.
std::vector<Pixels> mipLevelsOf(Pixels pixels, int count);

/// Equally large pages in the graphics memory.
class GpuTexture {
public:
    /// Enough for a picture drawn at a quarter of its pixels, as the world is when zoomed out.
    static constexpr int mipLevels = 3;

    GpuTexture(Gpu& gpu, int width, int height, int pages, Sampling sampling);
    ~GpuTexture() { release(id, pages); }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Fills every mip level.
    void write(int page, int x, int y, Pixels pixels);
    /// The same with the levels made already, by `mipLevelsOf` with `mipLevels`.
    void write(int page, int x, int y, std::span<const Pixels> levels);
    /// Keeps what the pages hold.
    void grow(int pageCount);
    /// Drops what the pages hold. The old pages go before the new are made, so the two are never held at
    /// once.
    void replace(int pageCount);

    int pageCount() const { return pages; }
    unsigned name() const { return id; }

private:
    unsigned allocate(int pageCount);
    void release(unsigned texture, int pageCount);
    std::size_t bytesPerPage() const;

    Gpu& gpu;
    int width;
    int height;
    int pages;
    Sampling sampling;
    int levels;
    unsigned id;
};

} // namespace engine
