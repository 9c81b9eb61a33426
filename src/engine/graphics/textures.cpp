/*
 * Turns named resource files into shared textures, sprite sheets and touch masks. A lookup builds
 * a string key and asks `cached` for a live asset under it; on a miss the file is decoded and the
 * asset built and remembered. Pixels come through the prefetcher `ahead`, and textures are made in
 * the one atlas `packed`. The caches hold weak pointers, so an asset lives only as long as
 * somebody outside them holds it.
 */
#include "engine/graphics/textures.hpp"

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/atlas.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A null result leaves the entry empty, so the next request for that key loads again. The local
// `asset` keeps a fresh one alive until it is returned, as the entry alone would not.
template <class Cache, class Load>
auto cached(Cache& cache, const std::string& key, Load load) {
    auto& entry = cache[key];
    auto asset = entry.lock();
    if (!asset)
        entry = asset = load();
    return asset;
}

// A missing number becomes -1, which `addFrame` rejects as off the sheet. The upper bound keeps
// the sum of a position and a size well inside an int. Fractions are cut off: 2.9 gives 2.
int wholeNumber(const json::Value& frame, std::string_view key) {
    return static_cast<int>(std::clamp(json::number(frame, key).value_or(-1), -1.0, 65536.0));
}

} // namespace

Textures::Textures(Gpu& gpu, const Files& files, const Log& log, Workers& workers)
    : files(files), log(log), packed(std::make_unique<Atlas>(gpu)), ahead(workers, files) {}

// Defined here, where atlas.hpp is included, because the unique_ptr can only delete a complete
// Atlas.
Textures::~Textures() = default;

Picture Textures::picture(std::string_view name, Sampling sampling) {
    // The sampling is part of the key, so one file asked for in two samplings gives two textures.
    return cached(pictures, fmt::format("{}#{}", name, static_cast<int>(sampling)), [&]() -> Picture {
        const Decoded decoded = ahead.take(name, sampling);
        if (const auto* ready = std::get_if<PackedPixels>(&decoded))
            return std::make_shared<Texture>(*packed, *ready, 1, sampling);
        if (const auto* loaded = std::get_if<Pixels>(&decoded))
            return fromPixels(*loaded, 1, sampling);
        reportMissing(name);
        return nullptr;
    });
}

Picture Textures::picture(Folder folder, std::string_view name) {
    const auto loaded = decodePicture(files.read(folder, name).value_or(""));
    return loaded ? fromPixels(*loaded) : nullptr;
}

std::shared_ptr<Texture> Textures::fromPixels(const Pixels& pixels, double pixelsPerPoint,
                                              Sampling sampling) {
    // The longer side decides: with a limit of 4096, a picture of 5000 by 100 gives null and one
    // of 4096 by 4096 passes.
    if (pixels.data.empty() || std::max(pixels.width, pixels.height) > packed->gpu.maxTextureSize())
        return nullptr;
    return std::make_shared<Texture>(*packed, pixels, pixels.whole(), pixelsPerPoint, sampling);
}

Sheet Textures::sheet(std::string_view name) {
    // Failure gives an empty sheet, not null. While someone holds that sheet, it is what later
    // requests get.
    return cached(sheets, std::string(name), [&] {
        auto sheet = std::make_shared<ImageSheet>();
        const auto loaded = pixels(name);
        if (!loaded)
            return sheet;
        // "hero.png" looks for "hero.json"; a name without a dot just gets the ending added.
        const std::string tableName = std::string(name.substr(0, name.rfind('.'))) + ".json";
        const json::Value table = json::parse(files.read(Folder::resources, tableName).value_or(""));
        const json::Value& frames = json::member(table, "frames");
        if (!frames.is_array())
            return reportMissing(tableName), sheet;
        for (const json::Value& frame : frames)
            addFrame(*sheet, *loaded,
                     {wholeNumber(frame, "x"), wholeNumber(frame, "y"), wholeNumber(frame, "width"),
                      wholeNumber(frame, "height")},
                     json::number(frame, "scale").value_or(1), json::text(frame, "name").value_or(""));
        return sheet;
    });
}

Sheet Textures::gridSheet(std::string_view name, int frameWidth, int frameHeight, int count) {
    return cached(sheets, fmt::format("{}#{}x{}x{}", name, frameWidth, frameHeight, count), [&] {
        auto sheet = std::make_shared<ImageSheet>();
        const auto loaded = pixels(name);
        if (!loaded || frameWidth < 1 || frameHeight < 1)
            return sheet;
        // Leftover pixels at the right and bottom are ignored: a 100 by 70 picture in frames of 32
        // by 32 has 3 columns and 2 rows, so it holds 6.
        const int columns = loaded->width / frameWidth;
        const int held = columns * (loaded->height / frameHeight);
        // With 3 columns, frame 4 is cut at x 32, y 32. When no column fits, `held` is 0 and the
        // divisions by `columns` are not reached.
        for (int i = 0; i < (count > 0 ? std::min(count, held) : held); ++i)
            addFrame(*sheet, *loaded,
                     {i % columns * frameWidth, i / columns * frameHeight, frameWidth, frameHeight});
        return sheet;
    });
}

Sheet Textures::sheet(std::string_view name, std::span<const PixelRect> frames) {
    return cached(sheets, fmt::format("{}#{}", name, frames.size()), [&] {
        auto sheet = std::make_shared<ImageSheet>();
        if (const auto loaded = pixels(name))
            for (const PixelRect& area : frames)
                addFrame(*sheet, *loaded, area);
        return sheet;
    });
}

std::shared_ptr<const HitMask> Textures::hitMask(std::string_view name) {
    return cached(hitMasks, std::string(name), [&]() -> std::shared_ptr<const HitMask> {
        std::string encoded = files.read(Folder::resources, name).value_or("");
        return encoded.empty() ? nullptr : std::make_shared<const HitMask>(std::move(encoded));
    });
}

std::optional<Pixels> Textures::pixels(std::string_view name) {
    if (Decoded decoded = ahead.take(name); auto* loaded = std::get_if<Pixels>(&decoded))
        return std::move(*loaded);
    reportMissing(name);
    return std::nullopt;
}

void Textures::reportMissing(std::string_view name) {
    // `emplace` reports an insertion only the first time, which limits the warning to one for each
    // name.
    if (missing.emplace(name).second)
        log.warn(fmt::format("missing asset: {}", name));
}

void Textures::addFrame(ImageSheet& sheet, const Pixels& pixels, PixelRect area, double pixelsPerPoint,
                        const std::string& name) {
    const bool isOnSheet = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                           area.x + area.width <= pixels.width && area.y + area.height <= pixels.height;
    // A bad frame is still passed to the sheet, as null under its name, instead of being skipped.
    sheet.add(isOnSheet && pixelsPerPoint > 0
                  ? std::make_shared<Texture>(*packed, pixels, area, pixelsPerPoint, Sampling::trimmed)
                  : nullptr,
              name);
}

} // namespace engine
