// The local data server from the bytes of the connection up: one or more requests in a row, read, routed and
// answered by the endpoints over a new database in a temporary folder.

#include "fuzz/temporary_files.hpp"
#include "server/routes.hpp"
#include "support/temporary_folder.hpp"

#include <microhttpd.h>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// The port that the seeds address their requests to.
constexpr int serverPort = 8080;
/// Each turn moves some bytes, or counts towards the quiet at the end.
constexpr int maxTurns = 100'000;
constexpr int quietTurnsAtTheEnd = 20;

/// Hands the input to the server as the bytes of one connection, runs the server until it has closed that
/// connection, and forgets the answers.
void answerAll(MHD_Daemon* daemon, std::string_view input) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    sockaddr_in client{.sin_family = AF_INET, .sin_port = htons(50'000)};
    client.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (MHD_add_connection(daemon, ends[1], reinterpret_cast<const sockaddr*>(&client), sizeof client) !=
        MHD_YES) {
        close(ends[0]);
        return;
    }
    // The end of the input is told only once the server has gone quiet, since a connection that the client
    // has closed gets no answer to the requests still queued on it.
    int quietTurns = 0;
    char answers[64 * 1024];
    for (int turn = 0; turn < maxTurns; ++turn) {
        ++quietTurns;
        if (!input.empty()) {
            const ssize_t sent = send(ends[0], input.data(), input.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                input.remove_prefix(static_cast<std::size_t>(sent));
                quietTurns = 0;
            } else if (errno != EAGAIN) {
                input = {};
            }
        }
        if (input.empty() && quietTurns == quietTurnsAtTheEnd)
            shutdown(ends[0], SHUT_WR);
        MHD_run(daemon);
        const ssize_t received = recv(ends[0], answers, sizeof answers, 0);
        if (received > 0)
            quietTurns = 0;
        else if (received == 0 || errno != EAGAIN)
            break;
    }
    close(ends[0]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepTemporaryFilesInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::TemporaryFolder folder;
    server::Site site{server::CityStore(folder.path + "/plotmere.db"), server::SiteFiles(folder.path)};
    const server::Routes routes(site, serverPort, -1);
    answerAll(routes.daemon(), {reinterpret_cast<const char*>(data), size});
    return 0;
}
