/*
 * Checks the text helpers for splitting, encoding, number parsing and UTF-8, and then the rules
 * for addresses. The address tests go from the plain predicates to a virtual device, which notes
 * what it was asked to open.
 */
#include "engine/core/files.hpp"
#include "engine/core/http.hpp"
#include "engine/core/text.hpp"
#include "engine/core/virtual_device.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsAndEncodes) {
    EXPECT_THAT(split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    // A line feed is encoded as CR LF and a blank as a plus; unlike percentEncode() below, this
    // also encodes the dot.
    EXPECT_EQ(urlEncode("a b&c.\né"), "a+b%26c%2E%0D%0A%C3%A9");
    EXPECT_EQ(percentEncode("a+b@c.d"), "a%2Bb%40c.d");
}

TEST(Text, OnlyFiniteNumbersParse) {
    EXPECT_EQ(parseNumber(" -1.5e2 "), -150);
    // The last one has the form of a number but is too large for a double.
    for (const char* text : {"", "1x", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(utf8::substring("Ёж東京", 1, 2), "ж東");
    EXPECT_EQ(utf8::lower("ÄЁA"), "äёa");
    EXPECT_EQ(utf8::decode("a\xff"), U"a\uFFFD");
    // The limit counts decoded characters, and the invalid byte counts as one, taken by its
    // replacement.
    EXPECT_EQ(utf8::decode("a\xff東京", 3), U"a\uFFFD東");
    EXPECT_EQ(utf8::substring("Ёж\xff東京", 2), "\uFFFD東京");
}

TEST(Addresses, OnlyTheWebIsOpenedAndOnlyThisMachineIsLoopback) {
    EXPECT_TRUE(isWebAddress("HTTPS://example.org/a#b"));
    for (const char* url : {"file:///etc/passwd", "--help", "http://a b", ""})
        EXPECT_FALSE(isWebAddress(url)) << url;
    for (const char* url : {"http://127.0.0.1:80/a", "http://localhost/", "http://[::1]:8/"})
        EXPECT_TRUE(isLoopbackAddress(url)) << url;
    // Both only begin like a loopback address: the first is a longer host name, and in the second
    // "localhost" is the user name before the host.
    for (const char* url : {"http://127.0.0.1.example.org/", "http://localhost@example.org/"})
        EXPECT_FALSE(isLoopbackAddress(url)) << url;
}

TEST(Addresses, TheGamesOwnPagesMayBeFilesButAddressesFromOutsideOnlyWebPages) {
    EXPECT_EQ(fileAddress("/a b/ü%.html"), "file:///a%20b/%C3%BC%25.html");
    const std::tuple<std::string, bool, bool> cases[] = {
        {"https://example.org/a", true, true},
        {fileAddress("/usr/share/plotmere/pages/help.html") + "#game=Plotmere&debug=a+%3D+1", false, true},
        {"FILE:///etc/x", false, true},
        {"file://host/etc", false, false},
        {"file:///a b", false, false},
        {"javascript:alert(1)", false, false},
        {"", false, false},
    };
    for (const auto& [url, isOpened, isOpenedAsOwn] : cases) {
        VirtualDevice device;
        EXPECT_EQ(device.openUrl(url), isOpened) << url;
        EXPECT_EQ(device.openOwnUrl(url), isOpenedAsOwn) << url;
        // An address accepted by both calls is noted twice, one accepted only as the game's own
        // once, and a refused one not at all.
        EXPECT_EQ(device.openedUrls.size(), std::size_t(isOpened) + isOpenedAsOwn) << url;
    }
}

} // namespace
} // namespace engine
