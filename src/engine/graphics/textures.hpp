#pragma once

#include "engine/core/files.hpp"
#include "engine/graphics/picture_prefetch.hpp"
#include "engine/graphics/texture.hpp"

#include <set>
#include <span>

namespace engine {

class Gpu;
class Log;

/// Loads pictures. Asking again for a resource that is still in use gives the same one; the last user
/// to let go frees it. A file that cannot be loaded is reported by name, once, and the game goes on.
class Textures {
public:
    Textures(Gpu& gpu, const Files& files, const Log& log, Workers& workers);
    ~Textures();

    /// A resource file; its natural size is a point a pixel.
    Picture picture(std::string_view name, Sampling sampling = Sampling::smooth);
    /// A file that the game wrote itself: read afresh each time, and not reported when it is missing.
    Picture picture(Folder folder, std::string_view name);
    std::shared_ptr<Texture> fromPixels(const Pixels& pixels, double pixelsPerPoint = 1,
                                        Sampling sampling = Sampling::smooth);

    /// "X.png" cut by the frame table "X.json" beside it. The frames of every sheet are `trimmed`.
    Sheet sheet(std::string_view name);
    /// Equal frames in rows; `count` 0 takes all that fit.
    Sheet gridSheet(std::string_view name, int frameWidth, int frameHeight, int count = 0);
    Sheet sheet(std::string_view name, std::span<const PixelRect> frames);

    /// From a grey picture that is bright where touches count. Null, unreported, when there is no such file.
    std::shared_ptr<const HitMask> hitMask(std::string_view name);
    /// A resource file's pixels, for composing pictures in memory.
    std::optional<Pixels> pixels(std::string_view name);

    /// These resource files will be asked for in this order: the workers decode them ahead. With a sampling
    /// they are asked for as pictures of it, else by `pixels` or as sheets. Pictures are still packed in the
    /// order in which they are asked for.
    void expect(std::span<const std::string> names, std::optional<Sampling> asPictures = {}) {
        ahead.expect(names, asPictures);
    }
    /// Lets go of what was expected and has not been asked for.
    void forgetExpected() { ahead.forget(); }
    const PicturePrefetch& prefetch() const { return ahead; }

    /// Also for assets that are not files of their own, such as an atlas frame.
    void reportMissing(std::string_view name);
    const std::set<std::string, std::less<>>& missingAssets() const { return missing; }

    Atlas& atlas() const { return *packed; }

private:
    template <class Asset>
    using Cache = std::map<std::string, std::weak_ptr<const Asset>, std::less<>>;

    void addFrame(ImageSheet& sheet, const Pixels& pixels, PixelRect area, double pixelsPerPoint = 1,
                  const std::string& name = {});

    const Files& files;
    const Log& log;
    std::unique_ptr<Atlas> packed;
    Cache<Texture> pictures;
    Cache<ImageSheet> sheets;
    Cache<HitMask> hitMasks;
    std::set<std::string, std::less<>> missing;
    PicturePrefetch ahead;
};

} // namespace engine
