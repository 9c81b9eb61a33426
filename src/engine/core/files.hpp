#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Folder { resources, documents, temporary };

/// The files of the game's three folders. A name is relative to its folder; one that would leave the
/// folder names no file.
class Files {
public:
    /// Makes the documents folder if need be, and a private temporary folder that goes with this object.
    /// Throws when either cannot be made.
    Files(std::string resources, std::string documents);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Empty for a name that would leave the folder.
    std::string path(Folder folder, std::string_view name) const;

    bool exists(Folder folder, std::string_view name) const;
    std::optional<std::string> read(Folder folder, std::string_view name) const;

    /// Replaces the file whole or not at all, even if the process dies or the disk is full.
    [[nodiscard]] std::error_code write(Folder folder, std::string_view name, std::string_view bytes) const;
    [[nodiscard]] std::error_code rename(Folder folder, std::string_view from, std::string_view to) const;

private:
    std::string resources;
    std::string documents;
    std::string temporary;
};

/// A new, empty folder that only this user can enter.
std::string makePrivateFolder();

std::optional<std::string> readFile(const std::string& path);
/// Writes beside the target, flushes to the disk and renames over it. Only the user can read the result.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// The file:// address of the file at the absolute `path`, as a browser takes it: every byte of the path
/// but letters, digits, "/" and "-._~" percent-encoded.
std::string fileAddress(std::string_view path);
/// An address that `fileAddress` could have made: of a file on this machine, with no blank or control byte.
bool isFileAddress(std::string_view url);

} // namespace engine
