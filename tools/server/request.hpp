#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

/// Answered with status 400 and the message.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a client sent: its identity headers and the decoded fields of the query or the form.
/// The accessors throw `BadRequest` for a value that is missing or malformed.
class Request {
public:
    using Fields = std::multimap<std::string, std::string>;

    Request(std::string deviceHeader, std::string hashHeader, Fields fields);

    /// The city that the `device` header names, once `hash` has been found to be its digest.
    const std::string& device() const;

    bool has(const std::string& name) const { return fields.contains(name); }
    const std::string& text(const std::string& name, std::size_t maxBytes = 1024) const;
    const std::string& cityId(const std::string& name) const;
    /// May be empty, which stands for no address.
    const std::string& email(const std::string& name) const;
    double number(const std::string& name) const;
    /// Ids in single quotes, joined by commas, empty entries skipped; none when the field is absent.
    std::vector<std::string> cityIds(const std::string& name) const;

private:
    std::string deviceHeader;
    std::string hashHeader;
    Fields fields;
};

} // namespace server
