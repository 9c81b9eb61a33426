/*
 * Plans whole sheets of sprites, and makes the masks for taps. `gridPlan` and `packedPlan` share
 * one path through `sheetPlan`, which digests the sprites at once and traces them when the plan is
 * made. Each sprite is traced a single time for both skies; the day and night pictures are then
 * split into two lists of frames. The function passed in as `assemble` turns such a list into
 * files, and is the one step in which the two kinds of sheet differ.
 */
#include "art/pipeline/sprites.hpp"

#include "art/core/parallel.hpp"

#include <memory>

namespace art {
namespace {

using Assemble = std::function<Files(const std::string& path, std::vector<Frame>)>;

Plan sheetPlan(std::vector<Sprite> list, std::string dayPath, std::string nightPath, Assemble assemble) {
    // Shared, so that copying the plan's function doesn't copy the meshes.
    const auto sprites = std::make_shared<std::vector<Sprite>>(std::move(list));
    // Must come before the return, which moves the paths away.
    const Digest key = digestOf(*sprites).addText(dayPath).addText(nightPath);
    return {key, [sprites, dayPath = std::move(dayPath), nightPath = std::move(nightPath),
                  assemble = std::move(assemble)] {
                std::vector<Shot> shots = traceAll(*sprites);
                Files files;
                // Pairs each path with the member of `Shot` that belongs on it.
                for (const auto& [path, picture] :
                     {std::pair(dayPath, &Shot::day), std::pair(nightPath, &Shot::night)}) {
                    if (path.empty())
                        continue;
                    std::vector<Frame> frames;
                    frames.reserve(shots.size());
                    // Each pass moves out a different member, so the day sheet leaves the night
                    // pictures whole.
                    for (std::size_t i = 0; i < shots.size(); ++i)
                        frames.push_back({(*sprites)[i].name, std::move(shots[i].*picture)});
                    std::ranges::move(assemble(path, std::move(frames)), std::back_inserter(files));
                }
                return files;
            }};
}

} // namespace

Digest digestOf(const std::vector<Sprite>& sprites) {
    Digest digest;
    digest.addText(sourceDigest("pipeline"));
    for (const Sprite& sprite : sprites)
        digest.addText(sprite.name).add(digestOf(sprite.mesh, sprite.view));
    return digest;
}

std::vector<Shot> traceAll(const std::vector<Sprite>& sprites) {
    // `sheetPlan` matches shots to sprites by index, so the results must keep the sprites' order.
    return mapInParallel(sprites, [](const Sprite& sprite) { return trace(sprite.mesh, sprite.view); });
}

File hitMaskFile(const std::string& name, const Shot& shot) {
    // The blur spreads cover into the gaps beside it, and the low threshold then counts thin cover
    // as a hit: an alpha of 0.13 is enough.
    const Image coarse = shot.cover.shrunk(2).blurred(1);
    const auto hits = [&](glm::ivec2 p) { return Pixel(coarse.at(p.x, p.y).a > 0.12F ? 1 : 0); };
    return maskFile("images/assets/masks/" + name + ".png",
                    Image::painted(coarse.width(), coarse.height(), hits));
}

Plan gridPlan(std::vector<Sprite> sprites, int columns, std::string dayPath, std::string nightPath) {
    Plan plan = sheetPlan(std::move(sprites), std::move(dayPath), std::move(nightPath),
                          [columns](const std::string& path, std::vector<Frame> frames) {
                              std::vector<Image> cells;
                              cells.reserve(frames.size());
                              for (Frame& frame : frames)
                                  cells.push_back(std::move(frame.image));
                              return Files{pngFile(path, gridSheet(cells, columns))};
                          });
    // `sheetPlan` doesn't know the columns. Without this, the same frames in 4 columns and in 8
    // would have one key, and the old sheet would be kept.
    plan.key.add(columns);
    return plan;
}

Plan packedPlan(std::vector<Sprite> sprites, std::string dayStem, std::string nightStem) {
    return sheetPlan(std::move(sprites), std::move(dayStem), std::move(nightStem), packedSheet);
}

} // namespace art
