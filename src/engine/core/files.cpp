/*
 * Reads, replaces and lists files under three root folders, and replaces several files as one.
 * Names are checked and joined to their root in one place, and a refused name becomes an empty
 * path, on which the operations fail or do nothing. A single file is written to a draft, flushed
 * and renamed over the old one. For several, a checksummed ledger of the renames is flushed before
 * the first of them, so that a replacement cut short can be carried to its end later from the
 * ledger and the drafts that remain.
 */
#include "engine/core/files.hpp"

#include "engine/core/descriptor.hpp"
#include "engine/core/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    // The added slashes let one search find the step up anywhere: ".." becomes "/../" and "a/.."
    // becomes "/a/../", while "a..b" holds none and passes.
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

std::error_code writeToDisk(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest is offered again until none is
        // left.
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    // Callers rename or list the file only after this, so that a name never takes over bytes that
    // are not yet flushed.
    return ::fsync(file.number) == 0 ? std::error_code{} : lastError();
}

/// Makes a rename last through a power cut, where the file system allows.
void flushFolder(const std::string& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.number);
}

void flushFolderOf(const std::string& path) {
    flushFolder(fs::path(path).parent_path());
}

/// Writes the file in place, from its start, and flushes it to the disk.
std::error_code overwrite(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return std::make_error_code(std::errc::invalid_argument);
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    return file.isOpen() ? writeToDisk(file, bytes) : lastError();
}

// A ledger is a line "draft<TAB>name" a file, then "end<TAB>" and the checksum of all before it. One cut
// short, or left half on the disk by a power cut, fails the checksum and counts as none.
constexpr std::string_view ledgerEnd = "end\t";

std::string checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u; // 64-bit FNV-1a
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return fmt::format("{:016x}", hash);
}

bool fitsALedger(std::string_view name) {
    // A tab parts the two names of a ledger's line and a line feed ends it, so a name with either
    // would be read back as something else.
    return name.find_first_of("\t\n") == std::string_view::npos;
}

/// Pairs of a draft and the name that it takes.
std::optional<std::vector<std::pair<std::string, std::string>>> readLedger(std::string_view text) {
    // For "a.new\ta\nend\t" and its checksum, the end mark is at 8 and the byte before it is a
    // line feed. That test keeps a draft whose name merely ends in "end" from passing for the
    // mark.
    const std::size_t end = text.rfind(ledgerEnd);
    if (end == std::string_view::npos || (end > 0 && text[end - 1] != '\n') ||
        text.substr(end + ledgerEnd.size()) != checksum(text.substr(0, end)) + "\n")
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::string_view lines = text.substr(0, end); !lines.empty();) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // Takes the line feed too, which is there for each line because the text before the end
        // mark closes with one.
        lines.remove_prefix(line.size() + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return pairs;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return std::nullopt;
    std::string bytes;
    // Room for a file's size at once; a pipe, or a file that grows meanwhile, makes more as it goes.
    if (struct stat status{}; ::fstat(file.number, &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
    // Zero ends the loop at the end of the file. A failure is -1 and enters the body, where an
    // interrupted read is tried again and any other gives up the bytes read so far.
    while (const ssize_t count = ::read(file.number, block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return std::make_error_code(std::errc::invalid_argument);
    // The draft lies beside its target, since a rename is atomic only within one file system. A
    // reader finds the old file or the new one, never a part.
    std::string draft = path + ".draft-XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.isOpen())
        return lastError();

    std::error_code error = writeToDisk(file, bytes);
    if (!error && ::rename(draft.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error)
        ::unlink(draft.c_str());
    else
        flushFolderOf(path);
    return error;
}

Files::Files(std::string resources, std::string documents)
    : resources(std::move(resources)), documents(std::move(documents)) {
    std::error_code error;
    // The parameter of the same name has been moved from, so the member is used.
    fs::create_directories(this->documents, error);
    if (error)
        throw std::system_error(error, "cannot make the folder " + this->documents);
    clearLeftFolders();
}

std::string Files::path(Folder folder, std::string_view name) const {
    if (!staysInside(name))
        return {};
    const std::string& root = folder == Folder::resources   ? resources
                              : folder == Folder::documents ? documents
                                                            : temporary.path();
    return root + "/" + std::string(name);
}

bool Files::exists(Folder folder, std::string_view name) const {
    return ::access(path(folder, name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    return readFile(path(folder, name));
}

std::error_code Files::write(Folder folder, std::string_view name, std::string_view bytes) const {
    const std::error_code error = replaceFile(path(folder, name), bytes);
    if (!error)
        reached(name);
    return error;
}

std::error_code Files::rename(Folder folder, std::string_view from, std::string_view to) const {
    const std::string target = path(folder, to);
    if (::rename(path(folder, from).c_str(), target.c_str()) != 0)
        return lastError();
    flushFolderOf(target);
    reached(to);
    return {};
}

void Files::remove(Folder folder, std::string_view name) const {
    // Gives no result: a caller that must know whether the file has gone asks `exists` afterwards.
    if (const std::string file = path(folder, name); !file.empty())
        ::unlink(file.c_str());
}

std::vector<std::string> Files::names(Folder folder) const {
    std::vector<std::string> found;
    std::error_code error;
    // The name "." stands for the root folder itself. Folders in it are listed as well as files,
    // and an error ends the list with what was found until then.
    for (fs::directory_iterator file(path(folder, "."), error), end; !error && file != end;
         file.increment(error))
        found.push_back(file->path().filename());
    return found;
}

std::optional<ReplaceFailure> Files::replaceTogether(Folder folder, std::string_view ledger,
                                                     std::span<const Replacement> replacements) const {
    const std::string ledgerPath = path(folder, ledger);
    const std::string folderPath = fs::path(ledgerPath).parent_path();
    // For failures while every name still has its old file. The ledger goes first, so that it
    // never stands while only some of its drafts are left.
    const auto giveUp = [&](std::error_code error, std::size_t file, bool isRename) {
        remove(folder, ledger);
        for (const Replacement& replacement : replacements)
            remove(folder, replacement.draft);
        // Before the drafts' names serve again, so that no power cut can bring back this ledger with them.
        flushFolder(folderPath);
        return ReplaceFailure{error, file, isRename};
    };
    // One left by a replacement cut short is finished first: removed, it would leave that one half done.
    // Left in place, it would pass off these drafts as whole.
    if (const Finishing earlier = finishReplacing(folder, ledger); earlier.outcome == Replacing::unfinished)
        return ReplaceFailure{earlier.error, 0, true};
    // A ledger can still be there when it could not be read or removed. Nothing is cleaned up
    // then, as the drafts may belong to it.
    if (ledgerPath.empty() || exists(folder, ledger))
        return ReplaceFailure{std::make_error_code(std::errc::file_exists)};

    std::string text;
    for (std::size_t file = 0; file < replacements.size(); ++file) {
        const Replacement& replacement = replacements[file];
        if (!fitsALedger(replacement.draft) || !fitsALedger(replacement.name))
            return giveUp(std::make_error_code(std::errc::invalid_argument), file, false);
        // Each draft is flushed here, before the ledger that vouches for it is written.
        if (const std::error_code error = overwrite(path(folder, replacement.draft), replacement.bytes))
            return giveUp(error, file, false);
        reached(replacement.draft);
        text += fmt::format("{}\t{}\n", replacement.draft, replacement.name);
    }
    // One file needs no ledger: its rename alone replaces it whole.
    const bool needsLedger = replacements.size() > 1;
    if (needsLedger) {
        // The sum covers the lines so far without the end mark, which is the part that
        // `readLedger` checks.
        text += fmt::format("{}{}\n", ledgerEnd, checksum(text));
        if (const std::error_code error = overwrite(ledgerPath, text))
            return giveUp(error, replacements.size() - 1, false);
        // Before any rename, so that no rename can outlast a power cut that the ledger does not.
        flushFolder(folderPath);
        reached(ledger);
    }
    for (std::size_t file = 0; file < replacements.size(); ++file) {
        const Replacement& replacement = replacements[file];
        if (::rename(path(folder, replacement.draft).c_str(), path(folder, replacement.name).c_str()) != 0) {
            // After the first rename there is no way back: the ledger and the remaining drafts
            // stay for `finishReplacing`. If the very first fails, nothing has changed yet and all
            // is undone.
            if (file > 0)
                return ReplaceFailure{lastError(), file, true};
            return giveUp(lastError(), file, true);
        }
        reached(replacement.name);
    }
    // The renames are flushed before the ledger goes; otherwise a power cut could keep its removal
    // and lose a rename.
    flushFolder(folderPath);
    reached(folderPath);
    if (needsLedger) {
        remove(folder, ledger);
        flushFolder(folderPath);
        reached(ledger);
    }
    return std::nullopt;
}

// Can be run again after being cut short itself. A draft that is missing has already taken its
// name: if two files were listed and the first was renamed, only the second is renamed now.
Finishing Files::finishReplacing(Folder folder, std::string_view ledger) const {
    const std::optional<std::string> text = read(folder, ledger);
    if (!text)
        return {};
    const std::string folderPath = fs::path(path(folder, ledger)).parent_path();
    const auto pairs = readLedger(*text);
    if (pairs) {
        std::error_code firstError;
        for (const auto& [draft, name] : *pairs)
            if (exists(folder, draft))
                if (const std::error_code error = rename(folder, draft, name); error && !firstError)
                    firstError = error;
        flushFolder(folderPath);
        if (firstError)
            return {Replacing::unfinished, firstError};
    }
    // A ledger that fails its checksum is removed as well, and its drafts are left without being
    // renamed.
    remove(folder, ledger);
    flushFolder(folderPath);
    return {pairs ? Replacing::finished : Replacing::none};
}

// Finds the new bytes of a replacement cut short without moving anything: the draft while it still
// exists, otherwise the name itself.
std::string Files::newestCopy(Folder folder, std::string_view ledger, std::string_view name) const {
    if (const std::optional<std::string> text = read(folder, ledger))
        if (const auto pairs = readLedger(*text))
            for (const auto& [draft, listed] : *pairs)
                if (listed == name && exists(folder, draft))
                    return draft;
    return std::string(name);
}

std::string fileAddress(std::string_view path) {
    return "file://" + percentEncode(path, "/-._~");
}

bool isFileAddress(std::string_view url) {
    return asciiLower(left(url, 8)) == "file:///" &&
           std::none_of(url.begin(), url.end(),
                        [](unsigned char byte) { return byte <= ' ' || byte == 127; });
}

} // namespace engine
