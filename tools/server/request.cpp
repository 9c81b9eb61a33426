/*
 * Checks what a client sent at the moment an endpoint asks for it. Nothing is validated on
 * construction: each accessor tests its own value on every call, most of them through `text`, and
 * throws by way of `refuse`.
 */
#include "server/request.hpp"

#include "engine/core/text.hpp"
#include "state/cipher.hpp"
#include "state/wire_text.hpp"

#include <algorithm>
#include <utility>

namespace server {
namespace {

constexpr std::size_t maxEmailBytes = 254;
constexpr std::size_t maxIdListBytes = 64 * 1024;

// Names the field but not its value, as the message goes back to the client. It never returns, so
// callers may use the value straight after their check.
[[noreturn]] void refuse(const std::string& name) {
    throw BadRequest("missing or malformed: " + name);
}

} // namespace

Request::Request(std::string deviceHeader, std::string hashHeader, Fields fields)
    : deviceHeader(std::move(deviceHeader)), hashHeader(std::move(hashHeader)), fields(std::move(fields)) {}

const std::string& Request::device() const {
    if (!plotmere::isValidId(deviceHeader))
        refuse("device");
    if (hashHeader != plotmere::md5Hex(deviceHeader))
        refuse("hash");
    return deviceHeader;
}

const std::string& Request::text(const std::string& name, std::size_t maxBytes) const {
    const auto field = fields.find(name);
    // The limit counts bytes, not characters, and a value of exactly `maxBytes` passes.
    if (field == fields.end() || field->second.size() > maxBytes ||
        field->second.find('\0') != std::string::npos)
        refuse(name);
    return field->second;
}

const std::string& Request::cityId(const std::string& name) const {
    const std::string& id = text(name);
    if (!plotmere::isValidId(id))
        refuse(name);
    return id;
}

const std::string& Request::email(const std::string& name) const {
    const std::string& address = text(name, maxEmailBytes);
    // Tabs and line ends are refused here, which separate the fields and lines of the outbox.
    // Taken as unsigned, the bytes of UTF-8 letters are not mistaken for negative control codes.
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        refuse(name);
    return address;
}

double Request::number(const std::string& name) const {
    const std::optional<double> value = engine::parseNumber(text(name));
    if (!value)
        refuse(name);
    return *value;
}

// Order and duplicates are kept, and one bad entry refuses the whole list. With valid ids,
// `'a1',,'b2'` gives a1 and b2.
std::vector<std::string> Request::cityIds(const std::string& name) const {
    if (!has(name))
        return {};
    // A removal on the device may leave an empty entry; anything else must be a quoted id.
    std::vector<std::string> ids;
    for (const std::string_view entry : engine::split(text(name, maxIdListBytes), ",")) {
        if (entry.empty())
            continue;
        // A lone quote both starts and ends with a quote; the size test stops it before `size() -
        // 2` can wrap around.
        if (entry.size() < 2 || !entry.starts_with('\'') || !entry.ends_with('\'') ||
            !plotmere::isValidId(entry.substr(1, entry.size() - 2)))
            refuse(name);
        ids.emplace_back(entry.substr(1, entry.size() - 2));
    }
    return ids;
}

} // namespace server
