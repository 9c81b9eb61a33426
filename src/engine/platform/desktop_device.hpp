#pragma once

#include "engine/core/device.hpp"
#include "engine/core/system_opener.hpp"

namespace engine {

class Engine;
class Files;

class DesktopDevice final : public Device {
public:
    /// The device's identifier is drawn at random the first time and kept among the documents.
    DesktopDevice(Engine& engine, const Files& files);

    const DeviceInfo& info() const override { return description; }
    bool canReachNetworks() const override;
    MemoryUse memoryUse() const override;
    bool saveToPhotoAlbum(std::string_view fileName, std::string_view bytes) override;

private:
    bool launchBrowser(const std::string& url) override;

    const Engine& engine;
    DeviceInfo description;
    SystemOpener opener;
};

} // namespace engine
