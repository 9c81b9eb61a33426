#pragma once

#include "engine/core/files.hpp"

#include <filesystem>

namespace support {

struct TemporaryFolder {
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    const std::string path = engine::makePrivateFolder();
};

} // namespace support
