#include "engine/core/files.hpp"

#include "engine/core/text.hpp"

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

class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number >= 0; }

    const int number;
};

bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    return ("/" + std::string(name) + "/").find("/../") == std::string::npos;
}

std::error_code writeToDisk(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file.number) == 0 ? std::error_code{} : lastError();
}

/// Makes a rename last through a power cut, where the file system allows.
void flushFolderOf(const std::string& path) {
    const Descriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.number);
}

} // namespace

std::string makePrivateFolder() {
    std::string pattern = fs::temp_directory_path() / "game-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(lastError(), "cannot make a temporary folder");
    return pattern;
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return std::nullopt;
    std::string bytes;
    // Room for a file's size at once; a pipe, or a file that grows meanwhile, makes more as it goes.
    if (struct stat status{}; ::fstat(file.number, &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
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
    fs::create_directories(this->documents, error);
    if (error)
        throw std::system_error(error, "cannot make the folder " + this->documents);
    temporary = makePrivateFolder();
}

Files::~Files() {
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
}

std::string Files::path(Folder folder, std::string_view name) const {
    if (!staysInside(name))
        return {};
    const std::string& root = folder == Folder::resources   ? resources
                              : folder == Folder::documents ? documents
                                                            : temporary;
    return root + "/" + std::string(name);
}

bool Files::exists(Folder folder, std::string_view name) const {
    return ::access(path(folder, name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    return readFile(path(folder, name));
}

std::error_code Files::write(Folder folder, std::string_view name, std::string_view bytes) const {
    return replaceFile(path(folder, name), bytes);
}

std::error_code Files::rename(Folder folder, std::string_view from, std::string_view to) const {
    return ::rename(path(folder, from).c_str(), path(folder, to).c_str()) == 0 ? std::error_code{}
                                                                               : lastError();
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
