#pragma once

#include "engine/core/files.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// The file that a file:// address names, fragment aside; nothing for any other address.
inline std::optional<std::filesystem::path> pageFile(std::string_view url) {
    if (!engine::isFileAddress(url))
        return {};
    url.remove_prefix(std::string_view("file://").size());
    url = url.substr(0, url.find('#'));
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i)
        if (url[i] == '%' && i + 2 < url.size()) {
            path += static_cast<char>(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    return path;
}

/// The title of the page that a file:// address names, which tells the shipped pages apart.
inline std::string pageTitle(std::string_view url) {
    const std::optional<std::filesystem::path> file = pageFile(url);
    const std::string text = file ? engine::readFile(*file).value_or("") : "";
    const std::size_t start = text.find("<title>");
    const std::size_t end = text.find("</title>");
    return start < end && end != std::string::npos ? text.substr(start + 7, end - start - 7) : "";
}

} // namespace support
