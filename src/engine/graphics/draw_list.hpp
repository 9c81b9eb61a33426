#pragma once

#include "engine/graphics/affine.hpp"
#include "engine/graphics/node.hpp"

#include <algorithm>
#include <vector>

namespace engine {

/// A ColourMix and the additive flag in fixed point, as "shaders/sprite.vert" reads them.
struct PackedMix {
    static constexpr std::int16_t one = 8000;

    std::array<std::int16_t, 3> grey{};
    std::int16_t keep = one;
    std::array<std::int16_t, 3> add{};
    std::int16_t cover = one;
};

struct Vertex {
    /// Pixels of the target, from its top left.
    float x;
    float y;
    float u;
    float v;
    float page;
    Rgba tint;
    PackedMix mix;
};

/// The part of the target that an object may draw on.
struct Opening {
    Bounds clip;
    const Texture* mask = nullptr;
    /// From pixels of the target to 0..1 over the mask.
    Affine toMask;
};

/// Triangles that one draw call can take.
struct Batch {
    const GpuTexture* texture = nullptr;
    /// Never `add`: that is in the vertices.
    Blend blend = Blend::normal;
    /// A place in the list's openings.
    std::uint32_t opening = 0;
    /// Only for an effect that has a shader, with the picture that it works on.
    Effect effect;
    const Texture* picture = nullptr;
    /// The batch ends where the next one starts.
    std::uint32_t firstIndex = 0;
};

/// A list that is refilled every frame: it keeps its memory, and does not clear what it hands out. What one
/// unusually full picture took, such as that of the whole map, is given back once a second of frames has
/// needed less than a quarter of it.
template <class Element>
class FrameBuffer {
public:
    static constexpr int sparseFramesToShrink = 60;

    Element* extend(std::uint32_t more) {
        count += more;
        if (count > elements.size())
            elements.resize(std::size_t{count} * 2);
        return &elements[count - more];
    }

    /// Starts a picture, and counts what the one before needed.
    void clear() {
        if (std::size_t{count} * 4 >= elements.size()) {
            sparseFrames = 0;
            sparseMost = 0;
        } else if (sparseMost = std::max(sparseMost, count); ++sparseFrames == sparseFramesToShrink) {
            elements.resize(std::size_t{sparseMost} * 2);
            elements.shrink_to_fit();
            sparseFrames = 0;
            sparseMost = 0;
        }
        count = 0;
    }

    std::uint32_t size() const { return count; }
    std::size_t capacity() const { return elements.capacity(); }
    const Element* data() const { return elements.data(); }

private:
    std::vector<Element> elements;
    std::uint32_t count = 0;
    int sparseFrames = 0;
    std::uint32_t sparseMost = 0; ///< the most that a frame needed since the buffer became sparse
};

/// One picture's worth of drawing, ready for the graphics processor.
struct DrawList {
    int width = 0;
    int height = 0;
    float runningTime = 0;
    FrameBuffer<Vertex> vertices;
    FrameBuffer<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Opening> openings;
    int spriteCount = 0;
};

} // namespace engine
