#pragma once

#include "engine/core/signal.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { desktop, android, ios };
enum class Store { none, google, amazon, apple };

struct DeviceInfo {
    /// Stable for one user on one device; letters and digits only.
    std::string id;
    Platform platform = Platform::desktop;
    std::string platformName;
    std::string platformVersion;
    /// Android only.
    int apiLevel = 0;
    std::string model;
    std::string architecture;
    Store store = Store::none;
    /// Language codes such as "de" or "pt-BR": that of the interface, and that of the locale.
    std::string uiLanguage = "en";
    std::string localeLanguage = "en";
    /// The locale's country, such as "BR"; empty when it names none.
    std::string country;
    int maxTextureSize = 4096;
    bool hasHighPrecisionShaders = true;
};

struct MemoryUse {
    std::size_t heapBytes = 0;
    std::size_t textureBytes = 0;
};

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual bool canReachNetworks() const = 0;
    virtual MemoryUse memoryUse() const = 0;

    /// Shows a page in the browser. False for anything but an http or https address, and for one that the
    /// system cannot open now, which `unopened` tells.
    bool openUrl(std::string_view url);
    /// As `openUrl`, and a file:// address too, for the pages that the game itself names. Never for an
    /// address from outside: it could name any file of the user's, and the desktop may run what it opens.
    bool openOwnUrl(std::string_view url);
    /// Each address that the system could not open, as soon as that is known: at once, or when what opens it
    /// has failed.
    Signal<void(const std::string& url)> unopened;

    /// The store's own review prompt, and its older rating pop-up. False where there is no store.
    virtual bool requestReview() { return false; }
    virtual bool showRatingPopup(std::string_view /*appStoreId*/) { return false; }
    /// Hides the system's bars where it has any.
    virtual void enterImmersiveMode() {}

    /// Puts an encoded picture into the user's pictures folder.
    virtual bool saveToPhotoAlbum(std::string_view fileName, std::string_view bytes) = 0;

    /// Ends the application after the current frame, with the status for its `main` to return.
    void requestExit(int status = 0) {
        exiting = true;
        exitCode = status;
    }
    bool isExitRequested() const { return exiting; }
    int exitStatus() const { return exitCode; }

protected:
    /// False when the page cannot even begin to open. One that fails later is told through `unopened`.
    virtual bool launchBrowser(const std::string& url) = 0;

private:
    bool open(const std::string& url);

    bool exiting = false;
    int exitCode = 0;
};

/// Bytes that the process has allocated and not freed.
std::size_t heapBytesInUse();

} // namespace engine
