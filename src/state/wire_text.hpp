#pragma once

#include <string>
#include <string_view>
#include <vector>

// The forms that values take in requests and saved records.
namespace plotmere {

/// Ids end up in headers, queries and quoted lists, so they hold only letters, digits, "-", "_" and ".".
bool isValidId(std::string_view id);

/// The valid ids of a list such as `'a','b'`, in order.
std::vector<std::string> parseQuotedIds(std::string_view list);
std::string joinQuotedIds(const std::vector<std::string>& ids);

/// Whole numbers in full, others with at most 14 significant digits.
std::string wireNumber(double value);

/// The fields of a query or a request body, with every value percent-encoded.
class Form {
public:
    Form& add(std::string_view name, std::string_view value);
    Form& add(std::string_view name, double value) { return add(name, wireNumber(value)); }
    Form& addEncoded(std::string_view name, std::string_view value);

    const std::string& text() const& { return encoded; }
    std::string text() && { return std::move(encoded); }

private:
    std::string encoded;
};

} // namespace plotmere
