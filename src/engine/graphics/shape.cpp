/*
 * Turns rectangles, ellipses, polygons and lines into triangles for the painter. The factory
 * methods on Group wrap a Figure in a node, and the setters on Shape then change the figure's
 * stroke and period or the node's picture and fill. When a node is drawn, Figure::paint drops it
 * if it is out of sight, and otherwise builds a short-lived ShapeBrush and hands it to the
 * figure's draw. The figure supplies its outline in its own coordinates; the brush moves it onto
 * the target first and smooths it there, so the soft edge is measured in target pixels whatever
 * the scale.
 */
#include "engine/graphics/outline.hpp"
#include "engine/graphics/painter.hpp"

namespace engine {
namespace {

// The width is in the figure's own units, before placement. Zero means no outline, and the drawing
// code tests for that before it asks for one.
struct Stroke {
    double width = 0;
    Colour colour;
};

/// Draws one shape. Edges are smoothed by a fringe, a pixel wide, that fades to nothing.
class ShapeBrush {
public:
    ShapeBrush(Painter& painter, const NodeRecord& node, const Placement& placement, const Bounds& box,
               std::optional<Size> period)
        : painter(painter),
          node(node),
          placement(placement),
          box(box),
          period(period),
          effect(effectOf(node)),
          mix(packMix(node.blend, effect)) {}

    // Lays two rings of vertices, the first count on the inner side of the edge and the next count
    // on the outer side with a clear tint, and bridges them with quads in which the colour fades
    // out. The triangles index the inner ring, so they must refer to the same point order as
    // points.
    void fill(std::span<const Point> points, std::span<const std::uint32_t> triangles) {
        const auto count = static_cast<std::uint32_t>(points.size());
        const std::vector<Point> pixels = onTarget(points);
        const std::vector<Point> mitres = outline::mitres(pixels, true);
        // Picture-filled shapes are laid side by side, where a fringe would show as a seam.
        const double fringe = node.picture ? 0 : std::copysign(0.5, outline::signedArea(pixels));

        // The counts must match what is written below: two vertices a point, and six indices for
        // each fringe quad besides the given triangles.
        auto mesh = painter.addMesh(picture(), node.blend, effect, placement, 2 * count,
                                    static_cast<std::uint32_t>(triangles.size()) + 6 * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Picture position and colour come from the unmoved point, so shifting the vertex for
            // the fringe does not shift the fill.
            mesh.vertices[i] = fillVertex(points[i], pixels[i] - mitres[i] * fringe);
            mesh.vertices[count + i] = fillVertex(points[i], pixels[i] + mitres[i] * fringe);
            mesh.vertices[count + i].tint = {};
            const std::uint32_t next = (i + 1) % count;
            join(mesh, i, next, count + next, count + i);
        }
        for (const std::uint32_t corner : triangles)
            *mesh.indices++ = mesh.base + corner;
    }

    // Needs at least two points: with none, count - 1 would wrap round to a huge number. Each
    // point gets four vertices across the line, clear, coloured, coloured and clear, which form
    // three bands along each segment.
    void stroke(std::span<const Point> points, bool isClosed, const Stroke& stroke) {
        const auto count = static_cast<std::uint32_t>(points.size());
        const std::uint32_t segments = isClosed ? count : count - 1;
        const std::vector<Point> pixels = onTarget(points);
        const std::vector<Point> mitres = outline::mitres(pixels, isClosed);
        // The square root of the determinant is the mean scale of the placement, so an unevenly
        // stretched shape still has a line of one width.
        const double width = stroke.width * std::sqrt(std::abs(placement.toTarget.determinant()));
        // A width of 3 pixels gives a core of 1 to each side and a fade of one more, which covers
        // as much as a hard line of 3. Below one pixel the core is 0 and the colour is thinned
        // instead: 0.4 gives a ridge two pixels wide that peaks at 0.4 of the alpha.
        const double core = std::max(width - 1, 0.0) / 2;
        const Rgba colour = faded(stroke.colour, std::min(width, 1.0));

        auto mesh =
            painter.addMesh(painter.blank(), node.blend, nullptr, placement, 4 * count, 18 * segments);
        for (std::uint32_t i = 0; i < count; ++i) {
            mesh.vertices[4 * i] = plainVertex(pixels[i] + mitres[i] * (core + 1), {});
            mesh.vertices[4 * i + 1] = plainVertex(pixels[i] + mitres[i] * core, colour);
            mesh.vertices[4 * i + 2] = plainVertex(pixels[i] - mitres[i] * core, colour);
            mesh.vertices[4 * i + 3] = plainVertex(pixels[i] - mitres[i] * (core + 1), {});
        }
        // For a closed outline the modulo joins the last point to the first. An open one has a
        // segment less, so it never wraps.
        for (std::uint32_t i = 0; i < segments; ++i)
            for (std::uint32_t band = 0, here = 4 * i, next = 4 * ((i + 1) % count); band < 3; ++band)
                join(mesh, here + band, next + band, next + band + 1, here + band + 1);
    }

    /// An upright rectangle lies on whole pixels instead: crisp, and seamless beside another.
    void uprightRect(const Stroke& stroke) {
        const Bounds exact = placement.toTarget(box);
        // A box without area shows nothing, not even its stroke. This has to come before the
        // widening below, which would make it a pixel wide.
        if (exact.width() <= 0 || exact.height() <= 0)
            return;
        // Rectangles that share an edge round it to the same pixel, so neither a gap nor an
        // overlap arises between them.
        Bounds snapped{std::round(exact.xMin), std::round(exact.yMin), std::round(exact.xMax),
                       std::round(exact.yMax)};
        // A thin bar does not vanish: from 10.1 to 10.4 both edges round to 10, and the bar then
        // covers 10 to 11.
        snapped.xMax = std::max(snapped.xMax, snapped.xMin + 1);
        snapped.yMax = std::max(snapped.yMax, snapped.yMin + 1);

        const Point centre = exact.centre();
        Vertex* quad = painter.addQuad(picture(), node.blend, effect, placement);
        // Each corner picks its snapped edge by the side of the centre on which it lands, not by
        // its name in the box. A mirrored placement thus mirrors the picture too.
        for (const Point corner : cornersOf(box)) {
            const Point pixel = placement.toTarget(corner);
            *quad++ = fillVertex(corner, {pixel.x < centre.x ? snapped.xMin : snapped.xMax,
                                          pixel.y < centre.y ? snapped.yMin : snapped.yMax});
        }
        if (stroke.width > 0)
            frame(snapped, stroke);
    }

    Colour fillColour() const { return node.fill; }

private:
    // The corners run round the rectangle, so that neighbours in the array share an edge; frame
    // depends on this.
    static std::array<Point, 4> cornersOf(const Bounds& b) {
        return {{{b.xMin, b.yMin}, {b.xMin, b.yMax}, {b.xMax, b.yMax}, {b.xMax, b.yMin}}};
    }

    // Takes the corners in order round the quad and splits it along a to c. It moves mesh.indices
    // on by six, so calls simply follow each other, and the numbers passed are the mesh's own,
    // before its base is added.
    static void join(Painter::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                     std::uint32_t d) {
        for (const std::uint32_t corner : {a, b, c, a, c, d})
            *mesh.indices++ = mesh.base + corner;
    }

    // Draws the outline of a snapped rectangle as four quads between an outer and an inner one,
    // without a fringe, as all edges lie on whole pixels.
    void frame(const Bounds& edge, const Stroke& stroke) {
        const auto grown = [&](double share) {
            const auto part = [&](double scale) {
                // Rounding down in both directions splits an odd width without losing a pixel: 3
                // becomes 1 outside, from 1.5, and 2 inside, from -1.5. The line is at least one
                // pixel wide on each axis.
                return std::floor(std::max(std::round(stroke.width * std::abs(scale)), 1.0) * share);
            };
            const double x = part(placement.toTarget.xAxis.x);
            const double y = part(placement.toTarget.yAxis.y);
            return cornersOf({edge.xMin - x, edge.yMin - y, edge.xMax + x, edge.yMax + y});
        };
        const auto outer = grown(0.5);
        const auto inner = grown(-0.5);
        auto mesh = painter.addMesh(painter.blank(), node.blend, nullptr, placement, 8, 24);
        for (std::uint32_t i = 0; i < 4; ++i) {
            mesh.vertices[i] = plainVertex(outer[i], faded(stroke.colour, 1));
            mesh.vertices[4 + i] = plainVertex(inner[i], faded(stroke.colour, 1));
            join(mesh, i, (i + 1) % 4, 4 + (i + 1) % 4, 4 + i);
        }
    }

    const Texture& picture() const { return node.picture ? *node.picture : painter.blank(); }
    // The alpha is multiplied in before the colour is premultiplied, so red, green and blue fade
    // along with it.
    Rgba faded(Colour colour, double by) const {
        return premultiplied(colour.withAlpha(colour.a * placement.alpha * by));
    }

    std::vector<Point> onTarget(std::span<const Point> points) const {
        std::vector<Point> pixels(points.begin(), points.end());
        for (Point& point : pixels)
            point = placement.toTarget(point);
        return pixels;
    }

    // Takes the position in the shape's own units for picture and colour, and the one on the
    // target for the vertex. The floor of 1e-9 keeps a box without width or height from dividing
    // by zero.
    Vertex fillVertex(Point local, Point pixel) const {
        const auto shareOf = [&](Size size) {
            return Point{(local.x - box.xMin) / std::max(size.width, 1e-9),
                         (local.y - box.yMin) / std::max(size.height, 1e-9)};
        };
        // With a period of 25, a box 100 wide runs from 0 to 4 and repeats the picture four times.
        // The fill colour is spread over the whole box regardless.
        const Point uv = shareOf(period.value_or(box.size()));
        const TextureRegion& region = picture().region();
        return {static_cast<float>(pixel.x),
                static_cast<float>(pixel.y),
                static_cast<float>(region.u0 + (region.u1 - region.u0) * uv.x),
                static_cast<float>(region.v0 + (region.v1 - region.v0) * uv.y),
                region.page,
                fillAt(node, shareOf(box.size()), placement.alpha),
                mix};
    }

    Vertex plainVertex(Point pixel, Rgba colour) const {
        const TextureRegion& region = painter.blank().region();
        return {static_cast<float>(pixel.x),
                static_cast<float>(pixel.y),
                region.u0,
                region.v0,
                region.page,
                colour,
                mix};
    }

    // The brush only refers to these three, so it must not outlive the paint call that made it.
    Painter& painter;
    const NodeRecord& node;
    const Placement& placement;
    Bounds box;
    std::optional<Size> period;
    // Must stay declared ahead of mix, which is computed from it when the brush is constructed.
    const Effect* effect;
    PackedMix mix;
};

class Figure : public Content {
public:
    // It is final, so no figure skips the visibility test. The node must have bounds here, as they
    // are dereferenced unchecked.
    void paint(Painter& painter, NodeRecord& node, const Placement& placement) final {
        const Bounds box = *bounds(node);
        // Adds half the stroke and one unit on each side for what is drawn beyond the box: 100
        // wide with a stroke of 4 is tested as 106. The absolute value allows for a negative size.
        const Size reach{std::abs(box.width()) + stroke.width + 2, std::abs(box.height()) + stroke.width + 2};
        if (!painter.sees(placement.toTarget(Bounds::around(box.centre(), reach)), placement))
            return;
        ShapeBrush brush(painter, node, placement, box, period);
        draw(brush, box, placement.toTarget);
    }

    virtual bool isLine() const { return false; }

    Stroke stroke;
    std::optional<Size> period;

private:
    virtual void draw(ShapeBrush& brush, const Bounds& box, const Affine& toTarget) = 0;
};

/// Follows the object's size. Without a radius it is an ellipse.
class RoundedBox final : public Figure {
public:
    explicit RoundedBox(std::optional<double> cornerRadius) : cornerRadius(cornerRadius) {}

    bool contains(const NodeRecord& node, Point point) const override {
        const Bounds box = node.box();
        const Point offset = point - box.centre();
        // With a radius every point counts, even one outside the box. For an ellipse the offset is
        // scaled so that the rim lies at 0.5: in a box of 100 by 50, (30, 15) gives about 0.42 and
        // is inside, while (40, 20) gives about 0.57 and is not.
        return cornerRadius || Point{offset.x / box.width(), offset.y / box.height()}.length() <= 0.5;
    }

private:
    void draw(ShapeBrush& brush, const Bounds& box, const Affine& toTarget) override {
        // An ellipse has no radius, and an empty optional does not equal 0, so it never takes this
        // way. Nor does a turned rectangle, which needs smoothed edges.
        if (cornerRadius == 0 && toTarget.isUpright())
            return brush.uprightRect(stroke);
        if (box.width() <= 0 || box.height() <= 0)
            return;
        // The radius is held to half the shorter side: 30 in a box of 100 by 40 becomes 20.
        const double radius = std::min({cornerRadius.value_or(0), box.width() / 2, box.height() / 2});
        const auto points = outline::roundedRect(box, cornerRadius ? Size{radius, radius} : box.size(),
                                                 toTarget.xAxis.length());
        if (points.size() < 3)
            return;
        // A fan from the first point covers the outline because it is convex; five points give 0 1
        // 2, 0 2 3 and 0 3 4.
        std::vector<std::uint32_t> fan;
        for (std::uint32_t corner = 2; corner < points.size(); ++corner)
            fan.insert(fan.end(), {0, corner - 1, corner});
        brush.fill(points, fan);
        if (stroke.width > 0)
            brush.stroke(points, true, stroke);
    }

    std::optional<double> cornerRadius;
};

/// A polygon when closed, else a line in the object's fill colour.
class Path final : public Figure {
public:
    Path(std::vector<Point> corners, bool isClosed) : points(std::move(corners)), isClosed(isClosed) {
        // Must come before the triangulation, whose indices refer to the list as it is afterwards.
        outline::dropRepeats(points, isClosed);
        if (isClosed)
            triangles = outline::triangulate(points);
        // The first point replaces the default box instead of being united with it, which would
        // stretch the box to the origin.
        for (const Point& point : points)
            box = &point == points.data() ? Bounds::around(point, {}) : box.united(Bounds::around(point, {}));
    }

    std::optional<Bounds> bounds(const NodeRecord&) override { return box; }
    bool contains(const NodeRecord&, Point point) const override {
        return isClosed && outline::contains(points, point);
    }
    bool isLine() const override { return !isClosed; }

private:
    void draw(ShapeBrush& brush, const Bounds&, const Affine&) override {
        // Empty for a line, or for a polygon that yielded no triangles; the stroke below may still
        // be drawn.
        if (!triangles.empty())
            brush.fill(points, triangles);
        // A line takes its colour from the node's fill at each drawing, so a later change of fill
        // recolours it. Two points are the least that stroke accepts.
        if (stroke.width > 0 && points.size() >= 2)
            brush.stroke(points, isClosed, isClosed ? stroke : Stroke{stroke.width, brush.fillColour()});
    }

    std::vector<Point> points;
    bool isClosed;
    std::vector<std::uint32_t> triangles;
    Bounds box;
};

} // namespace

Shape Group::addRoundedRect(Point centre, Size size, double cornerRadius) const {
    return Shape(add(std::make_unique<RoundedBox>(cornerRadius))).setPosition(centre).setSize(size);
}

// Without a radius the figure fills its box as an ellipse, so a later size with unequal sides
// flattens the circle.
Shape Group::addCircle(Point centre, double radius) const {
    return Shape(add(std::make_unique<RoundedBox>(std::nullopt)))
        .setPosition(centre)
        .setSize({2 * radius, 2 * radius});
}

Shape Group::addPolygon(std::vector<Point> outline) const {
    return Shape(add(std::make_unique<Path>(std::move(outline), true)));
}

Shape Group::addLine(std::vector<Point> points, double width, Colour colour) const {
    return Shape(add(std::make_unique<Path>(std::move(points), false))).setStroke(width, colour);
}

Shape Shape::setStroke(double width, Colour colour) const {
    if (auto* figure = contentOf<Figure>(*this)) {
        figure->stroke = {width, colour};
        // An open path is drawn in the fill colour and ignores the one in its stroke, so the
        // colour has to be put there too.
        if (figure->isLine())
            setFill(colour);
    }
    return *this;
}

Shape Shape::setPicture(const Picture& picture) const {
    if (auto* figure = contentOf<Figure>(*this)) {
        record()->picture = picture;
        // A period left from an earlier pattern would repeat this picture instead of stretching
        // it, and carry a packed one beyond its own region.
        figure->period.reset();
    }
    return *this;
}

Shape Shape::setPattern(const Picture& picture, Size period) const {
    // Setting the picture first clears the old period; the new one is kept only if the picture
    // repeats. Any other picture stays stretched over the box.
    if (auto* figure = contentOf<Figure>(setPicture(picture)); figure && picture && picture->repeats())
        figure->period = period;
    return *this;
}

} // namespace engine
