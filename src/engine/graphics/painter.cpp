/*
 * Walks a tree of display objects from back to front and writes vertices, indices and batches for
 * the GPU. Each object multiplies its transform and alpha onto its parent's placement, may narrow
 * the area it can draw on, and then hands over to its content or draws its own picture; content
 * can call back in to paint children, which makes the walk recursive. Placements refer to their
 * opening by its index in the draw list, so a placement holds only during the paint that made it.
 * The list is reused, and the next paint overwrites what the last one returned.
 */
#include "engine/graphics/painter.hpp"

namespace engine {
namespace {

/// Exactly `from` at 0 and `to` at 1, so that neighbouring pictures share their edges.
template <class Value>
Value between(Value from, Value to, double share) {
    return from * (1 - share) + to * share;
}

/// Effects lose precision as their clock grows, so it turns round every 500 seconds.
float foldedSeconds(Millis now) {
    constexpr double span = 500;
    // The clock runs up and then back down, so it never jumps: 499 s gives 499, 600 s gives 400
    // and 1000 s gives 0.
    return static_cast<float>(span - std::abs(std::fmod(now / 1s, 2 * span) - span));
}

std::int16_t fixedPoint(float value) {
    // The comparison is false for NaN as well, which therefore becomes the lower limit and never
    // reaches the cast to an integer.
    return static_cast<std::int16_t>(value > -4 ? std::min(value, 4.f) * PackedMix::one
                                                : -4 * PackedMix::one);
}

} // namespace

// Additive blending and plain colour mixes travel in the vertices, so they need no batch of their
// own. An effect without a mix function leaves the defaults here and is handled by `addMesh` as a
// shader.
PackedMix packMix(Blend blend, const Effect* effect) {
    PackedMix packed;
    if (blend == Blend::add)
        packed.cover = 0;
    if (effect && effect->kind->mix) {
        const ColourMix mix = effect->kind->mix(effect->values);
        packed.keep = fixedPoint(mix.keep);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            packed.grey[channel] = fixedPoint(mix.grey[channel]);
            packed.add[channel] = fixedPoint(mix.add[channel]);
        }
    }
    return packed;
}

const Effect* effectOf(const NodeRecord& node) {
    return node.style && node.style->effect ? &*node.style->effect : nullptr;
}

Rgba fillAt(const NodeRecord& node, Point share, double alpha) {
    Colour colour = node.fill;
    if (node.style && node.style->gradient) {
        const auto& [from, to, direction] = *node.style->gradient;
        // The direction names the end where `to` lies: a quarter of the way down, `down` is 0.25
        // along and `up` is 0.75.
        const double along = direction == Towards::down || direction == Towards::up ? share.y : share.x;
        colour =
            from.mixed(to, direction == Towards::down || direction == Towards::right ? along : 1 - along);
    }
    if (colour == white && alpha == 1)
        return {255, 255, 255, 255};
    return premultiplied(colour.withAlpha(colour.a * alpha));
}

const DrawList& Painter::paint(NodeRecord& node, Bounds area, int width, int height, Millis now) {
    list.width = width;
    list.height = height;
    list.runningTime = foldedSeconds(now);
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    // Opening 0 is the whole target and the one a fresh placement refers to, so it must exist
    // before any node is painted.
    list.openings.assign(1, {.clip = {0, 0, static_cast<double>(width), static_cast<double>(height)}});
    list.spriteCount = 0;

    targetScale = width / area.width();
    const double yScale = height / area.height();
    // Moves the corner of the area to pixel 0: for x from -100 to 100 on 400 pixels the scale is 2
    // and the shift 200.
    paintNode(node, {Affine::of({-area.xMin * targetScale, -area.yMin * yScale}, targetScale, yScale, 0)});
    return list;
}

void Painter::paintChildren(const SceneGraph& graph, std::span<const Children::Entry> children,
                            const Placement& parent) {
    // Neighbours in depth lie anywhere in the pool; asking for records early hides the wait for memory.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + lookAhead < children.size()) {
            const NodeRecord& later = graph.at(children[i + lookAhead].index);
            __builtin_prefetch(&later);
            __builtin_prefetch(&later.fill);
            __builtin_prefetch(&later.style);
        }
        // Visibility is tested here and not in `paintNode`, so that `paint` can draw a hidden
        // object. A hidden child takes everything in it along.
        if (NodeRecord& child = graph.at(children[i].index); child.isShown())
            paintNode(child, parent);
    }
}

void Painter::paintNode(NodeRecord& node, const Placement& parent) {
    // The object's own transform applies first, then its parent's. Alphas multiply: 0.5 within 0.5
    // shows at 0.25.
    Placement placement{parent.toTarget * node.transform(), parent.alpha * node.alpha, parent.opening};
    if (node.style && !narrowOpening(*node.style, placement))
        return;
    if (node.content)
        node.content->paint(*this, node, placement);
    else
        paintPicture(node, node.picture.get(), node.box(), placement);
}

bool Painter::narrowOpening(const Style& style, Placement& placement) {
    if (!style.clip && !style.mask)
        return true;
    // Works on a copy and appends it, because siblings still refer to the parent's opening.
    Opening opening = list.openings[placement.opening];
    if (style.clip)
        opening.clip = opening.clip.intersected(placement.toTarget(*style.clip));
    if (style.mask) {
        const Bounds box = Bounds::around(style.mask->centre, *style.mask->size);
        // Maps target pixels to 0 to 1 across the mask. Untransformed, a box at (10, 20) of 100 by
        // 50 takes pixel (60, 45) to (0.5, 0.5). An object scaled to nothing has no inverse and is
        // not drawn. The mask's size must have been filled in by now.
        const auto toMask =
            (placement.toTarget * Affine::of({box.xMin, box.yMin}, box.width(), box.height(), 0)).inverse();
        if (!toMask)
            return false;
        // Replaces the picture of an outer mask, but keeps that mask's rectangle through the clip.
        opening = {opening.clip.intersected(placement.toTarget(box)), style.mask->picture.get(), *toMask};
    }
    // Put this way round, the test also turns away sizes that are NaN.
    if (!(opening.clip.width() > 0 && opening.clip.height() > 0))
        return false;
    placement.opening = static_cast<std::uint32_t>(list.openings.size());
    list.openings.push_back(opening);
    return true;
}

void Painter::paintPicture(const NodeRecord& node, const Texture* picture, const Bounds& box,
                           const Placement& placement) {
    if (!picture)
        return;
    const Affine& toTarget = placement.toTarget;
    const Point topLeft = toTarget(Point{box.xMin, box.yMin});
    const Point across = toTarget.xAxis * box.width();
    const Point down = toTarget.yAxis * box.height();
    std::array<Point, 4> corners{topLeft, topLeft + down, topLeft + down + across, topLeft + across};

    // Moved corners may leave the box, so only an undistorted picture is tested for being in view.
    // The test uses the upright box around it: 100 by 50 turned by 90 degrees has an extent of 50
    // by 100.
    if (node.style && node.style->cornerOffsets) {
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = corners[i] + toTarget.turn((*node.style->cornerOffsets)[i]);
    } else if (const Size extent{std::abs(across.x) + std::abs(down.x),
                                 std::abs(across.y) + std::abs(down.y)};
               !sees(Bounds::around((corners[0] + corners[2]) * 0.5, extent), placement)) {
        return;
    }

    const Effect* effect = effectOf(node);
    const PackedMix mix = packMix(node.blend, effect);
    const Rgba tint = fillAt(node, {}, placement.alpha);
    const TextureRegion region = picture->region();
    // A shader may paint where the picture is clear.
    const Bounds part = effect && !effect->kind->mix ? Bounds{0, 0, 1, 1} : picture->storedPart();
    const std::array<Point, 4> shares{
        {{part.xMin, part.yMin}, {part.xMin, part.yMax}, {part.xMax, part.yMax}, {part.xMax, part.yMin}}};
    Vertex* quad = addQuad(*picture, node.blend, effect, placement);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [u, v] = shares[i];
        // Goes along the top and bottom edges by `u`, then between them by `v`, which also suits
        // moved corners. Position and texture use the same shares, so trimming to 0.25 to 0.75 of
        // the width leaves the visible pixels where they were.
        const Point at = between(between(corners[0], corners[3], u), between(corners[1], corners[2], u), v);
        quad[i] = {static_cast<float>(at.x),
                   static_cast<float>(at.y),
                   static_cast<float>(between<double>(region.u0, region.u1, u)),
                   static_cast<float>(between<double>(region.v0, region.v1, v)),
                   region.page,
                   tint,
                   mix};
    }
    // Takes the colours at the trimmed corners, so the gradient still spans the whole box.
    if (node.style && node.style->gradient)
        for (std::size_t i = 0; i < 4; ++i)
            quad[i].tint = fillAt(node, shares[i], placement.alpha);
}

Painter::Mesh Painter::addMesh(const Texture& picture, Blend blend, const Effect* effect,
                               const Placement& placement, std::uint32_t vertexCount,
                               std::uint32_t indexCount) {
    const GpuTexture* texture = picture.region().texture;
    // `packMix` has already put the additive part into the vertices, so added and normal pictures
    // can share a batch.
    const Blend factors = blend == Blend::add ? Blend::normal : blend;
    const Texture* shaded = effect && !effect->kind->mix ? &picture : nullptr;

    const Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    // Only the last batch is considered, since joining an earlier one would change what lies on
    // top. Effects matter just for shaders; colour mixes may differ within a batch.
    const bool fitsLast = last && last->texture == texture && last->blend == factors &&
                          last->opening == placement.opening && last->picture == shaded &&
                          (!shaded || last->effect == *effect);
    if (!fitsLast)
        list.batches.push_back(
            {texture, factors, placement.opening, shaded ? *effect : Effect(), shaded, list.indices.size()});

    ++list.spriteCount;
    // Read before the vertices are extended, so it is the number of the first new one.
    const std::uint32_t base = list.vertices.size();
    return {list.vertices.extend(vertexCount), list.indices.extend(indexCount), base};
}

Vertex* Painter::addQuad(const Texture& picture, Blend blend, const Effect* effect,
                         const Placement& placement) {
    const auto [vertices, indices, base] = addMesh(picture, blend, effect, placement, 4, 6);
    // With a base of 8 this gives 8, 9, 10 and 8, 10, 11, which share the diagonal from top left
    // to bottom right.
    const std::array<std::uint32_t, 6> triangles{base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(triangles.begin(), triangles.end(), indices);
    return vertices;
}

} // namespace engine
