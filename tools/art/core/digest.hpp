#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace art {

/// A running hash of all that a picture depends on. Types that are added must have no padding.
class Digest {
public:
    Digest& addText(std::string_view text) {
        state = (state ^ state >> 29) * 0x9e3779b97f4a7c15U + std::hash<std::string_view>{}(text);
        return *this;
    }

    template <class T>
    requires std::is_trivially_copyable_v<T> Digest& add(const T& plain) {
        return addText({reinterpret_cast<const char*>(&plain), sizeof plain});
    }

    template <class T>
    requires std::is_trivially_copyable_v<T> Digest& add(const std::vector<T>& list) {
        return addText({reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)});
    }

    std::uint64_t value() const { return state; }

private:
    std::uint64_t state = 0;
};

/// Changes whenever a source file in that folder of tools/art does. The build writes this function.
std::string_view sourceDigest(std::string_view folder);

} // namespace art
