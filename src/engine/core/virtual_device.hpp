#pragma once

#include "engine/core/device.hpp"

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// A device that touches nothing outside the process: it is described by its fields and remembers what it
/// was asked to do. For tests and scripted runs.
class VirtualDevice final : public Device {
public:
    const DeviceInfo& info() const override { return description; }
    bool canReachNetworks() const override { return isConnected; }
    MemoryUse memoryUse() const override { return measureMemory ? measureMemory() : MemoryUse{}; }

    bool requestReview() override { return ++reviewRequests, true; }
    bool showRatingPopup(std::string_view) override { return ++ratingPopups, true; }
    bool saveToPhotoAlbum(std::string_view fileName, std::string_view bytes) override {
        photoAlbum[std::string(fileName)] = bytes;
        return true;
    }

    DeviceInfo description{
        .id = "0123456789abcdef", .platformName = "Linux", .platformVersion = "1", .model = "virtual"};
    bool isConnected = false;
    /// Without one, no page opens, as on a desktop that has nothing to open pages with.
    bool hasBrowser = true;
    std::function<MemoryUse()> measureMemory;

    std::vector<std::string> openedUrls;
    std::map<std::string, std::string> photoAlbum;
    int reviewRequests = 0;
    int ratingPopups = 0;

protected:
    bool launchBrowser(const std::string& url) override {
        if (hasBrowser)
            openedUrls.push_back(url);
        return hasBrowser;
    }
};

} // namespace engine
