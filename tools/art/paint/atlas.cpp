/*
 * Gathers frames as names with functions that make them, while `contents` digests what was added.
 * `plan` joins that digest with those of the source folders into the key and copies the entries,
 * so later additions don't reach a plan already made. The pictures are made in parallel, once the
 * plan's `make` is called.
 */
#include "art/paint/atlas.hpp"

#include "art/core/parallel.hpp"

#include <memory>

namespace art {

void Atlas::draw(std::string name, double width, double height, std::function<void(cairo_t*)> drawing,
                 double scale) {
    add(
        std::move(name),
        [width, height, scale, drawing = std::move(drawing)] { return drawn(width, height, scale, drawing); },
        scale);
}

void Atlas::add(std::string name, std::function<Image()> make, double scale) {
    contents.addText(name).add(scale);
    entries.push_back({std::move(name), std::move(make), scale});
}

void Atlas::add(Sprite sprite, double scale) {
    // The digest has to be taken before the sprite is moved away.
    contents.add(digestOf(sprite.mesh, sprite.view));
    // `std::function` must be copyable, and `plan` copies the entries; sharing spares a copy of
    // the mesh each time.
    const auto shared = std::make_shared<Sprite>(std::move(sprite));
    add(
        shared->name, [shared] { return trace(shared->mesh, shared->view).day; }, scale);
}

Plan Atlas::plan(const std::string& stem, std::initializer_list<std::string_view> folders) const {
    Digest key = contents;
    key.addText(sourceDigest("paint"));
    for (const std::string_view folder : folders)
        key.addText(sourceDigest(folder));
    return {key, [stem, list = entries] {
                return packedSheet(stem, mapInParallel(list, [](const Entry& entry) {
                                       return Frame{entry.name, entry.make(), entry.scale};
                                   }));
            }};
}

} // namespace art
