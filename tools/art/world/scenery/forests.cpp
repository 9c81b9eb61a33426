/*
 * Grows the catalogue's tree rows into meshes and plans their sheet and hit masks, and builds the
 * small trees and benches that line roads. For a row, woodlandOf picks the species, standsOf the
 * places and forest plants them on a Lot; treeSheet does this in parallel, whitens the snowy woods
 * and leaves the tracing to treeFiles. The display name drives nearly everything: its start
 * selects the wood and its ending the number of trees. Planting draws from the lot's random source
 * as it goes, so an added or reordered draw changes whatever is planted after it.
 */
#include "art/core/parallel.hpp"
#include "art/kit/nature.hpp"
#include "art/kit/street.hpp"
#include "art/world/scenery/scenery.hpp"

#include <fmt/core.h>

#include <array>
#include <memory>
#include <optional>

namespace art {
namespace {

struct Specimen {
    Tree kind;
    Hex leaves = 0;
    // A factor on the height that the caller chooses: forest multiplies it by a random height,
    // addPropFrames by 7.9.
    double height = 1; ///< Beside the others of its wood.
};

struct Woodland {
    std::string_view name;
    std::vector<Specimen> trees;
    // The 0 is also a switch: forest then sets boulders in place of bushes, and treeSheet adds
    // snow to the finished mesh.
    Hex undergrowth; ///< 0 under snow.
};

const Woodland& woodlandOf(const Row& row) {
    using enum Tree;
    static const std::vector<Woodland> woodlands{
        {"mixed",
         {{Oak},
          {Oak, 0x6aa63a},
          {Fir, 0, 1.15},
          {Birch},
          {Poplar, 0, 1.1},
          {Pine, 0, 1.1},
          {Maple, 0xc9a236, 0.9}},
         0x4f9440},
        {"palm", {{Palm}, {Palm, 0x5aa83c, 1.1}, {Palm, 0x3d8c40, 0.85}}, 0x5aa845},
        {"birch", {{Birch, 0, 1.1}, {Birch, 0xa5c64c}, {Birch, 0x79b043, 1.05}}, 0x6aa845},
        {"pine", {{Fir, 0, 1.2}, {Fir, 0x3a8248, 1.1}, {Fir, 0x286a48, 1.25}}, 0x3f7f42},
        {"maple", {{Maple}, {Maple, 0xcf4a28}, {Maple, 0xe8b030}, {Maple, 0xe08f2a}}, 0xa88a34},
        {"cherry", {{Cherry, 0, 0.9}, {Cherry, 0xfbd0e0, 0.9}, {Cherry, 0xee8db4, 0.85}}, 0x62a548},
        {"winter oak", {{Bare, 0, 1.1}, {Bare, 0x8a7866, 1.1}}, 0},
        {"snowy pine", {{Fir, 0x2f6b50, 1.2}, {Fir, 0x3a7558, 1.1}}, 0},
        {"", {{Oak}, {Oak, 0x468c36}, {Oak, 0x63a538}, {Oak, 0x579e40, 0.9}}, 0x4a8f3a},
    };
    // The first wood whose name begins the display name wins, so "snowy pine" does not fall to
    // "pine". The result is dereferenced at once, so the table must hold a match for each row that
    // gets here.
    return *std::ranges::find_if(
        woodlands, [&](const Woodland& wood) { return row.displayName.starts_with(wood.name); });
}

/// A corner tree shares its tile with a bend or a shore, and keeps to the corner that they leave free.
std::optional<Vec2> freeCorner(const Row& row) {
    // Anything else returns nullopt, and standsOf then scatters trees over the whole lot.
    if (!row.displayName.ends_with("corner") && row.displayName != "trees")
        return std::nullopt;
    constexpr std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const int number = std::stoi(row.id.substr(1));
    if (number >= 450)
        return corners[(number - 450) % 4];
    // The ids go round the corners in opposite directions on either side of 104. Number 102 gives
    // (105 - 102) % 4 = 3, the corner {1, 0}; number 106 gives 105 % 4 = 1, the corner {0, 1}.
    return corners[number <= 104 ? (105 - number) % 4 : (number - 1) % 4];
}

std::vector<Vec2> standsOf(Lot& m) {
    if (const std::optional<Vec2> corner = freeCorner(m.row)) {
        // A 0 in the corner keeps a coordinate and a 1 mirrors it across the tile, so one set of
        // three stands serves four corners. For {1, 0}, the stand {3.6, 4} moves to {tileSize -
        // 3.6, 4}.
        const auto inwards = [&](Vec2 p) { return glm::mix(p, tileSize - p, *corner); };
        return {inwards({3.6, 4}), inwards({9.5, 2.8}), inwards({2.8, 9.5})};
    }
    const std::string& name = m.row.displayName;
    const std::size_t count = name.ends_with("wood")    ? 7
                              : name.ends_with("grove") ? 5
                              : name.ends_with("copse") ? 3
                              : name.ends_with("trees") ? 2
                                                        : 1;
    std::vector<Vec2> stands;
    const double reach = count == 1 ? 4 : 8;
    // The distance asked for shrinks by one percent with each try, whether or not it placed a
    // tree, so a crowded lot still fills up in the end. It starts at 10 and is down to about 3.7
    // after 100 tries.
    for (double apart = 10; stands.size() < count; apart *= 0.99) {
        const Vec2 spot{m.size / 2 + m.random.spread(reach), m.size / 2 + m.random.spread(reach)};
        // Crowns must stay clear of the picture's sides.
        if (std::abs(spot.x - spot.y) < 11 &&
            std::ranges::all_of(stands, [&](Vec2 other) { return glm::distance(spot, other) > apart; }))
            stands.push_back(spot);
    }
    return stands;
}

/// Whitens what faces the sky.
void addSnow(Mesh& mesh) {
    // The snow goes in as the last material, which is why the loop can refer to it as size - 1.
    mesh.materials.emplace_back(0xf4f8fc);
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        Triangle& triangle = mesh.triangles[i];
        const auto corner = [&](int which) { return mesh.vertices[triangle.corners[which]].position; };
        const glm::vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Compares the tilt without dividing by the normal's length, so a triangle without area
        // gives 0 > 0 and keeps its material. The absolute value makes the winding irrelevant, but
        // also whitens faces that look down. At the base threshold of 0.25, faces up to about 75
        // degrees from level turn white; the lattice value shifts that per triangle, so the snow
        // line is uneven.
        if (std::abs(normal.z) > glm::length(normal) * (0.25F + 0.5F * latticeValue(int(i), 0)))
            triangle.material = std::uint32_t(mesh.materials.size() - 1);
    }
}

// Relies on traceAll returning the shots in the order of the sprites, since names and pictures are
// paired by index.
Files treeFiles(const std::vector<Sprite>& sprites) {
    const std::vector<Shot> shots = traceAll(sprites);
    std::vector<Frame> frames;
    Files files;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        frames.push_back({sprites[i].name, shots[i].day});
        files.push_back(hitMaskFile(sprites[i].name, shots[i]));
    }
    std::ranges::move(packedSheet("images/assets/day/trees", frames), std::back_inserter(files));
    return files;
}

Plan treeSheet(const Catalogue& catalogue) {
    Catalogue rows = catalogue;
    std::erase_if(rows, [](const Row& row) { return !row.isTree(); });
    std::vector<Sprite> frames(rows.size());
    std::vector<std::vector<std::string>> misfits(rows.size());
    // Each task writes only to its own index of vectors that already have their full size, so no
    // lock is needed.
    inParallel(rows.size(), [&](std::size_t i) {
        Lot lot(rows[i]);
        forest(lot);
        misfits[i] = lot.faults();
        frames[i] = {rows[i].id, lot.mesh(), lot.view()};
        // Snow is added here and not in forest, so other callers of forest, such as the loading
        // screen, get the trees without it.
        if (woodlandOf(rows[i]).undergrowth == 0)
            addSnow(frames[i].mesh);
    });
    // The closure runs after this function has returned, so it shares ownership of the sprites.
    // The key is a digest of the finished sprites, so a change in the planting alters it without
    // anything being traced.
    const auto sprites = std::make_shared<std::vector<Sprite>>(std::move(frames));
    Plan plan{digestOf(*sprites), [sprites] { return treeFiles(*sprites); }};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const std::string& fault : misfits[i])
            if (fault.starts_with("clipped")) // All trees share one height, so the short ones leave room.
                plan.faults.push_back(rows[i].id + " is " + fault);
    return plan;
}

Sprite propSprite(std::string name, View view, const std::function<void(Model&)>& build) {
    Model m(name);
    build(m);
    // Taken after the build, so that the role covers the disc below and not the prop itself.
    const auto catcher = m.as(Role::ShadowCatcher);
    m.disc({0, 0}, 12, {}, -0.05);
    view.samplesAcross = 6;
    view.shadowFade = 4;
    return {std::move(name), m.mesh(), view};
}

} // namespace

void forest(Lot& m) {
    const Woodland& wood = woodlandOf(m.row);
    const bool inCorner = freeCorner(m.row).has_value();
    const std::vector<Vec2> stands = standsOf(m);
    for (const Vec2 stand : stands) {
        const Specimen& specimen = wood.trees[m.random.whole(0, int(wood.trees.size()) - 1)];
        // A lone tree gets 2 more: a specimen of 1.1 comes to between 13.2 and 16.5, before the
        // headroom, less 2, caps it.
        const double height =
            specimen.height *
            (inCorner ? m.random.between(7, 8.5) : m.random.between(10, 13) + (stands.size() == 1 ? 2 : 0));
        tree(m, {stand, 0}, std::min(height, m.headroom(stand) - 2), specimen.kind, specimen.leaves);
        // A spot 3 away from the trunk, pulled back to at least 2 inside the lot's edge.
        const Vec2 near = glm::clamp(stand + polar(3, m.random.between(0, 360)), 2.0, m.size - 2);
        if (inCorner || m.random.chance(0.4))
            continue;
        // Four stands in ten get nothing at their foot, and corner stands never do. Of the rest,
        // one in five gets a boulder and the others a bush, unless the wood is snowy and has
        // boulders only.
        if (wood.undergrowth == 0 || m.random.chance(0.2))
            boulder(m, {near, 0}, m.random.between(0.6, 1.1));
        else
            bush(m, {near, 0}, m.random.between(0.9, 1.5), wood.undergrowth);
    }
}

Job treeJob(const Catalogue& catalogue) {
    return {"trees", "scenery", [&catalogue] { return treeSheet(catalogue); }};
}

void addPropFrames(Atlas& atlas) {
    using enum Tree;
    // The position in this list becomes the frame's number, treeprop1 to treeprop25, so an entry
    // put in the middle renames those after it.
    constexpr auto avenueTrees = std::to_array<Specimen>({{Oak},
                                                          {Oak, 0x3c7f36},
                                                          {Birch},
                                                          {Poplar},
                                                          {Cypress},
                                                          {Fir},
                                                          {Fir, 0x5b8f96},
                                                          {Pine},
                                                          {Palm},
                                                          {Palm, 0x78b23c, 0.75},
                                                          {Topiary, 0, 0.75},
                                                          {Topiary, 0x9ab83e, 0.6},
                                                          {Willow, 0, 0.9},
                                                          {Acacia, 0, 0.85},
                                                          {Cherry, 0, 0.9},
                                                          {Cherry, 0xfdf3f4, 0.9},
                                                          {Cherry, 0xa884e0, 0.9},
                                                          {Maple},
                                                          {Maple, 0xc93a2a},
                                                          {Birch, 0xf0c832},
                                                          {Fruit, 0, 0.85},
                                                          {Fruit, 0xf79a1e, 0.85},
                                                          {Bamboo},
                                                          {Cactus, 0, 0.7},
                                                          {Bare}});
    int level = 0;
    for (const Specimen& specimen : avenueTrees)
        atlas.add(propSprite(fmt::format("treeprop{}", ++level), {40, 40, {20, 33}}, [&](Model& m) {
            m.disc({0, 0}, 1, soil(0x6b4f35));
            tree(m, {0, 0, 0}, 7.9 * specimen.height, specimen.kind, specimen.leaves);
        }));
    atlas.add(propSprite("roadpropbenchupdown", {24, 20, {12, 11}}, [](Model& m) {
        bench(m, {0, 0, 0, 90, 1.6});
    }));
    atlas.add(propSprite("roadpropbenchleftright", {24, 20, {12, 13}}, [](Model& m) {
        bench(m, {0, 0, 0, 0, 1.6});
    }));
}

} // namespace art
