/*
 * Answers the game's questions about a desktop machine from the system's own sources: uname, SDL's
 * locale, the network interfaces and the user's folders. The description is put together once, in
 * the constructor, and needs an engine that already has its graphics for the texture limit. The
 * other questions are answered afresh at each call.
 */
#include "engine/platform/desktop_device.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/engine.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <openssl/rand.h>

#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Trims what was stored, so a trailing newline does no harm. Anything but 32 lower-case
// hexadecimal digits, an absent file included, is replaced by a new identifier.
std::string loadOrMakeId(const Files& files) {
    constexpr std::string_view fileName = "device-id";
    std::string stored(trim(files.read(Folder::documents, fileName).value_or("")));
    if (stored.size() == 32 && stored.find_first_not_of("0123456789abcdef") == std::string::npos)
        return stored;

    // Sixteen bytes at two digits each give the 32 characters that the check above expects.
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("the system has no source of random numbers");
    std::string id;
    for (const unsigned char byte : bytes)
        id += fmt::format("{:02x}", byte);
    // An identifier that could not be kept would differ at the next start, so this throws instead
    // of returning it.
    if (const auto error = files.write(Folder::documents, fileName, id))
        throw std::system_error(error, "cannot write " + files.path(Folder::documents, fileName));
    return id;
}

/// Language and country.
std::pair<std::string, std::string> preferredLocale() {
    // SDL's list ends with an entry whose language is null, so an empty list is told by its first
    // entry. The country may be null by itself.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language)
        return {"en", ""};
    return {locales->language, locales->country ? locales->country : ""};
}

// A variable that is set but empty counts as unset.
std::string environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

/// Desktops name this folder in the user's language, and record the name in "user-dirs.dirs".
fs::path picturesFolder() {
    const std::string home = environment("HOME", ".");
    const std::string list =
        readFile(environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs").value_or("");
    // The line XDG_PICTURES_DIR="$HOME/Bilder" is cut at its quotes into the name with its equals
    // sign, the path, and the nothing after the closing quote. With a home of /home/me it gives
    // /home/me/Bilder. A line commented out fails the comparison of the name.
    for (const std::string_view line : split(list, "\n"))
        if (const auto fields = split(line, "\""); fields.size() == 3 && fields[0] == "XDG_PICTURES_DIR=")
            return replaceAll(fields[1], "$HOME", home);
    return home + "/Pictures";
}

} // namespace

DesktopDevice::DesktopDevice(Engine& engine, const Files& files)
    : engine(engine), opener(engine.scheduler, unopened) {
    utsname system{};
    uname(&system);
    // A release such as "6.8.0" gives "6"; one without a dot is kept whole, because substr then
    // runs to the end.
    const std::string_view release = system.release;
    const auto [language, country] = preferredLocale();
    description = {.id = loadOrMakeId(files),
                   .platformName = SDL_GetPlatform(),
                   .platformVersion = std::string(release.substr(0, release.find('.'))),
                   .model = "desktop",
                   .architecture = system.machine,
                   .uiLanguage = language,
                   .localeLanguage = language,
                   .country = country,
                   .maxTextureSize = engine.maxTextureSize()};
}

// Looks for a running interface, other than loopback, with an IPv4 or IPv6 address. Nothing is
// sent, so true means that there is a link, not that a server answers.
bool DesktopDevice::canReachNetworks() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (link->ifa_addr &&
            (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6) &&
            (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK))
            return true;
    return false;
}

MemoryUse DesktopDevice::memoryUse() const {
    return engine.memoryUse();
}

// Keeps just the last part of the name, so "shots/one.png" is written as "one.png" in the pictures
// folder itself. An existing folder is no error to create_directories.
bool DesktopDevice::saveToPhotoAlbum(std::string_view fileName, std::string_view bytes) {
    const fs::path folder = picturesFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && !replaceFile(folder / fs::path(fileName).filename(), bytes);
}

bool DesktopDevice::launchBrowser(const std::string& url) {
    return opener.open(url);
}

} // namespace engine
