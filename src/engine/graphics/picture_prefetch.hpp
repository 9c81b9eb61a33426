#pragma once

#include "engine/graphics/texture.hpp"

#include <memory>
#include <span>
#include <variant>

namespace engine {

class Files;
class Workers;

/// A picture file as the workers leave it: not decoded, decoded, or made ready to be packed as well.
using Decoded = std::variant<std::monostate, Pixels, PackedPixels>;

/// Reads and decodes resource pictures on the workers, ahead of the thread that will ask for them, so that
/// this thread only takes them. The workers take the files in the order in which they were expected, and
/// stop while `aheadBytes` of them wait to be taken; a file may be asked for in any order.
class PicturePrefetch {
public:
    /// A few dozen building pictures.
    static constexpr std::size_t defaultAheadBytes = std::size_t{32} << 20;

    /// Sets up the decoders; on the thread that then asks for the pictures.
    PicturePrefetch(Workers& workers, const Files& files, std::size_t aheadBytes = defaultAheadBytes);
    /// Drops what is left, and waits for the files being decoded.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    /// These resource files will be asked for, in this order, after those expected already. With a
    /// sampling, they are made ready to be packed with it where they can be; their pixels are not kept. A
    /// file expected already, in the same form, and not taken yet is expected once.
    void expect(std::span<const std::string> names, std::optional<Sampling> packedAs = {});
    /// Drops everything expected and not taken yet.
    void forget();

    /// The file, in the form expected: taken, or waited for while it is being decoded. Any other file, and
    /// an expected one that no worker has begun or that was expected otherwise, is decoded here.
    Decoded take(std::string_view name, std::optional<Sampling> packedAs = {});

    /// Expected, and neither taken nor dropped yet.
    std::size_t expectedCount() const;
    /// Of what has been decoded and not taken yet.
    std::size_t heldBytes() const;

private:
    struct State;

    const Files& files;
    std::shared_ptr<State> state;
};

} // namespace engine
