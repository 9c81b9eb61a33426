#include "support/headless.hpp"

#include <gtest/gtest.h>

namespace plotmere {
namespace {

struct SettingsTest : testing::Test, support::Headless {};

TEST_F(SettingsTest, FaultsAreRefused) {
    for (const char* json : {"[]", "{", R"({"dataServer": ""})", R"({"savePassPhrase": 1})",
                             R"({"gamesListUrl": "file:///"})", R"({"developerDeviceIds": [1]})"})
        EXPECT_THROW(settings.apply(json, "test"), std::runtime_error) << json;
}

TEST_F(SettingsTest, OnlineNeedsAServerThatCanBeReached) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"", true, false},
        {"https://example.org/", false, false},
        {"https://example.org/", true, true},
        {"http://127.0.0.1:1/", false, true},
    };
    for (const auto& [server, isConnected, isOnline] : cases) {
        settings.dataServerBaseUrl = server;
        device.isConnected = isConnected;
        connection.test();
        EXPECT_EQ(run.gameOnline, isOnline) << server;
    }
}

} // namespace
} // namespace plotmere
