// The local data server from the bytes of the connection up: one or more requests in a row, read, routed and
// answered by the endpoints over a new database in a temporary folder.

#include "fuzz/temporary_files.hpp"
#include "server/routes.hpp"
#include "support/temporary_folder.hpp"

#include <httplib.h>

#include <algorithm>
#include <cstring>

namespace {

/// A connection that delivers the input and forgets the answers.
class InputStream final : public httplib::Stream {
public:
    explicit InputStream(std::string_view input) : unread(input) {}

    bool hasMore() const { return !unread.empty(); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* buffer, std::size_t size) override {
        const std::size_t taken = std::min(size, unread.size());
        std::memcpy(buffer, unread.data(), taken);
        unread.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char*, std::size_t size) override { return static_cast<ssize_t>(size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 50'000;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 8080;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view unread;
};

/// The server's request handling, without the sockets and threads around it.
class InputServer final : public httplib::Server {
public:
    void answerAll(std::string_view input) {
        InputStream stream(input);
        bool closed = false;
        while (stream.hasMore() && !closed)
            if (!process_request(stream, false, closed, [](httplib::Request&) {}))
                break;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::TemporaryFolder folder;
    server::Site site{server::CityStore(folder.path + "/plotmere.db"), server::SiteFiles(folder.path)};
    std::mutex siteMutex;
    InputServer http;
    server::routeSite(http, site, siteMutex);
    http.answerAll({reinterpret_cast<const char*>(data), size});
    return 0;
}
