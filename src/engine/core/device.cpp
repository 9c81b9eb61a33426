/*
 * Checks the kind of an address before the platform opens it, tells of those that fail at once,
 * and measures the heap.
 */
#include "engine/core/device.hpp"

#include "engine/core/files.hpp"
#include "engine/core/http.hpp"

#include <malloc.h>

namespace engine {

bool Device::openUrl(std::string_view url) {
    return isWebAddress(url) && open(std::string(url));
}

bool Device::openOwnUrl(std::string_view url) {
    return (isWebAddress(url) || isFileAddress(url)) && open(std::string(url));
}

bool Device::open(const std::string& url) {
    if (launchBrowser(url))
        return true;
    unopened.emit(url);
    return false;
}

std::size_t heapBytesInUse() {
    const auto heap = mallinfo2();
    // The first counts blocks within malloc's arenas, the second those mapped on their own.
    return heap.uordblks + heap.hblkhd;
}

} // namespace engine
