#pragma once

#include "art/core/random.hpp"
#include "art/model/mesh.hpp"
#include "art/model/shapes.hpp"

#include <glm/mat4x4.hpp>

#include <functional>

namespace art {

enum class Axis { X, Y, Z };
enum class Shading { Flat, Smooth };

/// Collects shapes into a mesh. Faces have two sides, so outlines may run either way round.
class Model {
    struct State {
        glm::dmat4 transform{1};
        glm::mat3 normalTransform{1};
        Role role = Role::Solid;
    };

public:
    /// Undoes a change of frame or role at the end of its block: `auto frame = m.at({4, 6, 0, 90});`
    class [[nodiscard]] Scope {
    public:
        Scope(Model& model, const State& next) : model(model), before(model.state) { model.state = next; }
        Scope(const Scope&) = delete;
        ~Scope() { model.state = before; }

    private:
        Model& model;
        State before;
    };

    explicit Model(std::string_view seed = {}) : random(seed) {}

    Scope at(Place place);
    /// Turns about an axis through `pivot`: y towards z about X, z towards x about Y, x towards y about Z.
    Scope turned(Axis axis, double degrees, Vec3 pivot = Vec3(0));
    Scope stretched(Vec3 factors, Vec3 pivot = Vec3(0));
    /// Swaps x and y, which mirrors the picture: what faced south faces east.
    Scope flipped();
    Scope as(Role role);

    /// Any flat polygon, convex or not.
    void face(const Path& corners, const Material& material);
    Box box(Box box, const Material& material);
    /// A box whose top is narrower by `inset.x` at the west and east and by `inset.y` at the north and south.
    Box taper(Box box, Vec2 inset, const Material& material);
    /// An outline in (x, y), standing on `z`.
    void prism(const Outline& plan, double z, double height, const Material& material);
    /// An outline in (y, z), drawn out along x.
    void extrudeX(const Outline& section, double fromX, double toX, const Material& material);
    /// An outline in (x, z), drawn out along y.
    void extrudeY(const Outline& section, double fromY, double toY, const Material& material);
    /// A skin over closed rings of equally many points, with both ends capped.
    void loft(const std::vector<Path>& rings, const Material& material, Shading shading = Shading::Flat);
    /// A smooth surface of any shape; `point` is asked for u and v from 0 to 1.
    void surface(int stepsU, int stepsV, const std::function<Vec3(double u, double v)>& point,
                 const Material& material);

    /// Spins a profile of (radius, height) about the upright through `foot`. Up to 12 sides show as facets.
    void lathe(Vec3 foot, const Outline& profile, const Material& material, int sides = 24);
    /// Cylinders, cones and domes give the centre of their top, for stacking.
    Vec3 cylinder(Vec3 foot, double radius, double height, const Material& material, int sides = 24);
    Vec3 cone(Vec3 foot, double radius, double height, const Material& material, double topRadius = 0,
              int sides = 24);
    Vec3 dome(Vec3 foot, double radius, double height, const Material& material, int sides = 24);
    void sphere(Vec3 centre, double radius, const Material& material);
    void ellipsoid(Vec3 centre, Vec3 radii, const Material& material);
    /// An irregular ball: a boulder when flat, a clump of leaves when smooth.
    void lump(Vec3 centre, Vec3 radii, const Material& material, Shading shading = Shading::Smooth);

    /// A square bar.
    void beam(Vec3 from, Vec3 to, double thickness, const Material& material);
    /// A round bar, which tapers when the end has a radius of its own.
    void rod(Vec3 from, Vec3 to, double radius, const Material& material, double endRadius = -1);
    void tube(const Path& line, double radius, const Material& material);
    /// Carries a section of (sideways, up) along a line: walls, kerbs, tracks, slides.
    void sweep(const Path& line, const Outline& section, const Material& material);

    /// Paint on level ground; later patches cover earlier ones.
    void patch(Rect area, const Material& material, double z = 0);
    void patchShape(const Outline& area, const Material& material, double z = 0);
    void disc(Vec2 centre, double radius, const Material& material, double z = 0);
    /// A painted line or a footpath.
    void stroke(const Outline& line, double width, const Material& material, double z = 0);

    /// Light at night, with no shape of its own. Keep it clear of solids.
    void lamp(Vec3 position, double reach = 9, Hex colour = warmLight, double strength = 1);

    /// Copies in the solids of another model, without its lamps.
    void include(const Mesh& other);

    /// Whether the camera can see a wall; the kit leaves the others bare.
    bool shows(const Wall& wall) const;
    const Mesh& mesh() const { return built; }

    Random random;

private:
    struct Coat {
        Vec3 low, high;
        int layer;
    };

    Scope transformed(const glm::dmat4& change);
    Vec3 toWorld(Vec3 point) const;
    std::uint32_t addVertex(Vec3 position, Vec3 normal = Vec3(0));
    void addTriangle(glm::uvec3 corners, std::uint32_t material);
    std::uint32_t indexOf(const Material& material);
    void skin(const std::vector<Path>& rows, bool closed, const Material& material, Shading shading);
    double coatHeight(const Outline& area, double z);

    Mesh built;
    State state;
    std::vector<Coat> coats;
};

} // namespace art
