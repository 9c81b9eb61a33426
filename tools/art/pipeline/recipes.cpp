/*
 * Turns models of buildings and animations into jobs that can say what they would draw before they
 * draw it. The registered recipes wait in `Recipes` until `jobs` pairs them with catalogue rows
 * and wraps both in closures. Running such a closure builds the mesh and its digest at once, but
 * leaves the slow tracing to the plan's `make`. The closures hold copies of the row and the model,
 * so the jobs don't depend on the `Recipes` object that made them.
 */
#include "art/pipeline/recipes.hpp"

#include "art/pipeline/sprites.hpp"

#include <array>
#include <memory>

namespace art {
namespace {

/// The buildings with moving parts, which have a second picture that includes those parts.
constexpr auto withFullPicture = std::to_array<std::string_view>(
    {"c29", "c43", "c143", "f66", "g47", "i4", "i71", "i72", "i84",  "i85", "i92",
     "i93", "i94", "i95",  "m5",  "m6",  "m7", "m8",  "m13", "m14",  "m26", "m27",
     "m28", "m29", "m152", "s38", "s40", "u1", "u3",  "u18", "s230", "s297"});

Plan buildingPlan(const Row& row, const Recipe& recipe, bool full) {
    // Shared, because the digest below needs the modelled lot now and `make` needs it later, after
    // this function has returned.
    const auto lot = std::make_shared<Lot>(row, full);
    recipe(*lot);
    const auto make = [lot, name = row.id + (full ? "full" : "")] {
        const std::string file = name + ".png";
        const Shot shot = trace(lot->mesh(), lot->view());
        return Files{pngFile("images/assets/day/" + file, shot.day),
                     pngFile("images/assets/night/" + file, shot.night), hitMaskFile(name, shot)};
    };
    // The key has no file name in it. The runner adds the job's name, which keeps "c29" and
    // "c29full" apart even if their meshes are equal.
    Plan plan{digestOf(lot->mesh(), lot->view()).addText(sourceDigest("pipeline")), make, lot->faults()};
    // The full picture keeps such a fault. The prefix has to match the wording that the lot gives
    // it.
    if (!full &&
        std::ranges::count(withFullPicture, row.id) > 0) // The moving parts may be what fills the height.
        std::erase_if(plan.faults,
                      [](const std::string& fault) { return fault.starts_with("much shorter"); });
    return plan;
}

Plan animationPlan(const Animation& animation, const Row& row) {
    std::vector<Sprite> sprites;
    for (int frame = 1; frame <= animation.frames; ++frame) {
        // A fresh lot for each frame, so that parts modelled for one frame don't pile up in the
        // next.
        Lot lot(row);
        animation.model(lot, frame);
        Mesh mesh = lot.mesh();
        // The building's own picture holds the shadows on the ground.
        std::erase_if(mesh.triangles,
                      [](const Triangle& triangle) { return triangle.role == Role::ShadowCatcher; });
        // A scale of 1 gives a zoom of 0.5, and a scale of 0.5 gives 1.
        const double zoom = 0.5 / animation.scale;
        const Vec2 middle = Vec2(animation.frameWidth, animation.frameHeight) / 2.0;
        // Subtracting the zoomed projection of the offset point puts that point in the frame's
        // middle, which is (50, 30) for a frame of 100 by 60.
        sprites.push_back({"",
                           std::move(mesh),
                           {animation.frameWidth, animation.frameHeight,
                            middle - project(lot.pointAt(animation.offset, 0)) * zoom, zoom}});
    }
    const std::string file = animation.sheet + ".png";
    return gridPlan(std::move(sprites), animation.columns, "images/assets/animations/day/" + file,
                    "images/assets/animations/night/" + file);
}

} // namespace

void Recipes::add(const std::string& id, Recipe recipe) {
    if (!byId.emplace(id, std::move(recipe)).second)
        throw std::runtime_error(id + " has two recipes");
}

void Recipes::addAll(std::initializer_list<std::pair<const char*, Recipe>> table) {
    for (const auto& [id, recipe] : table)
        add(id, recipe);
}

// Sheet names must differ, since `jobs` makes the job's name from them and the runner keeps one
// record per name.
void Recipes::add(Animation animation) {
    animations.push_back(std::move(animation));
}

const Recipe* Recipes::find(const std::string& id) const {
    // The pointer stays good while recipes are added, as a map doesn't move its entries.
    const auto entry = byId.find(id);
    return entry == byId.end() ? nullptr : &entry->second;
}

Jobs Recipes::jobs(const Catalogue& catalogue) const {
    // The result is dropped. The loop below walks the rows, so it would pass over a recipe whose
    // id the catalogue lacks without a word.
    for (const auto& [id, recipe] : byId)
        rowOf(catalogue, id);
    Jobs jobs;
    for (const Row& row : catalogue) {
        const Recipe* recipe = find(row.id);
        if (!recipe)
            continue;
        jobs.push_back(
            {row.id, row.type, [row, model = *recipe] { return buildingPlan(row, model, false); }});
        if (std::ranges::count(withFullPicture, row.id) > 0)
            jobs.push_back({row.id + "full", row.type,
                            [row, model = *recipe] { return buildingPlan(row, model, true); }});
    }
    for (const Animation& animation : animations)
        jobs.push_back({"animation-" + animation.sheet, "animations",
                        [animation, row = rowOf(catalogue, animation.building)] {
                            return animationPlan(animation, row);
                        }});
    return jobs;
}

std::vector<std::string> Recipes::missing(const Catalogue& catalogue) const {
    std::vector<std::string> ids;
    for (const Row& row : catalogue)
        if (!row.isTree() && !row.isCountryFlag && !row.isStaticPlane && !find(row.id))
            ids.push_back(row.id);
    return ids;
}

} // namespace art
