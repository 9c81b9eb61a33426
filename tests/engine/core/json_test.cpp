/*
 * Feeds parse numbers too large for a double and checks that they become infinities while the rest
 * of the text keeps its values, and that malformed text is still discarded.
 */
#include "engine/core/json.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace engine::json {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Json, ANumberBeyondADoubleIsReadAsAnInfinityAndTheRestStands) {
    const std::string tenThousandDigits = "1" + std::string(10'000, '0');
    // The limit is about 1.8e308 and applies to the value, not the exponent: 0.5e309 is 5e308 and
    // too large, while 0.000e999 is plain 0. Look-alikes inside strings and keys must stay as they
    // are.
    const struct {
        std::string text;
        Value expected;
    } cases[] = {
        {R"({"a":1e400,"b":2})", {{"a", infinity}, {"b", 2}}},
        {R"({"a":-1E+400,"b":"1e400"})", {{"a", -infinity}, {"b", "1e400"}}},
        {"[" + tenThousandDigits + ", -" + tenThousandDigits + ".5]", {infinity, -infinity}},
        {R"({"a":{"b":[0.0001e400, 3]},"c\"1e400":0.5e309})",
         {{"a", {{"b", {infinity, 3}}}}, {"c\"1e400", infinity}}},
        // Too close to zero for a double is nearly 0, as the parse has it anyway.
        {R"([1e-400, 0.000e999, 1e400])", {0.0, 0.0, infinity}},
    };
    for (const auto& [text, expected] : cases) {
        const Value value = parse(text);
        EXPECT_EQ(value, expected) << text.substr(0, 60);
        EXPECT_TRUE(hasNumbersOutOfRange(value)) << text.substr(0, 60);
    }
    EXPECT_FALSE(number(parse(R"({"a":1e400})"), "a")) << "it is no number to read";
    // 1e300 still fits, and the quoted 1e400 is a string.
    EXPECT_FALSE(hasNumbersOutOfRange(parse(R"({"a":[1e300, "1e400", -1.5]})")));
}

TEST(Json, ATextThatIsNoJsonStaysUnread) {
    // An oversized number excuses no other error, be it a stray or missing comma, an open bracket
    // or string, or a trailing letter.
    for (const char* text : {"", R"({"a":1e400,})", R"({"a":1e400 "b"})", "[1e400", R"(["1e400])", "1e400x"})
        EXPECT_TRUE(parse(text).is_discarded()) << text;
}

} // namespace
} // namespace engine::json
