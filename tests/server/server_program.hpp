#pragma once

#include "engine/core/time.hpp"
#include "state/cipher.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace loopback {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// `plotmere-server` as a process of its own, so that its memory can be read and its signals sent.
class ServerProgram {
public:
    /// Waits for the line that the program prints once it listens; `port` 0 takes any free one. Its standard
    /// error goes to the file `errors`, beside the database unless given.
    explicit ServerProgram(const std::string& database, int wantedPort = 0, std::string errorsFile = {})
        : errors(errorsFile.empty() ? database + ".errors" : std::move(errorsFile)) {
        int output[2];
        if (pipe(output) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addclose(&actions, output[1]);
        const std::string portText = std::to_string(wantedPort);
        const char* argv[] = {PLOTMERE_SERVER, "--port", portText.c_str(), "--db", database.c_str(), nullptr};
        const int failure =
            posix_spawn(&pid, PLOTMERE_SERVER, &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failure != 0) {
            close(output[0]);
            throw std::system_error(failure, std::generic_category(), "cannot start the server");
        }
        std::string line;
        char byte = 0;
        pollfd waiting{.fd = output[0], .events = POLLIN};
        while (poll(&waiting, 1, 30'000) == 1 && read(output[0], &byte, 1) == 1 && byte != '\n')
            line += byte;
        close(output[0]);
        if (byte == '\n')
            port = std::stoi(nlohmann::json::parse(line)
                                 .at("dataServerBaseUrl")
                                 .get<std::string>()
                                 .substr(std::string_view("http://127.0.0.1:").size()));
    }
    ~ServerProgram() {
        if (!status) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    bool isListening() const { return port != 0; }

    /// VmRSS of /proc/PID/status, in MiB.
    double residentMiB() const {
        std::ifstream statusFile(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(statusFile, line);)
            if (line.starts_with("VmRSS:"))
                return std::stod(line.substr(6)) / 1024;
        return 0;
    }

    void send(int signal) const { ::kill(pid, signal); }

    /// The exit status, once the program has ended within `limit`; nothing while it still runs.
    std::optional<int> exitStatus(engine::Millis limit) {
        const auto deadline = Clock::now() + limit;
        while (!status) {
            int ended = 0;
            if (waitpid(pid, &ended, WNOHANG) == pid)
                status = WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended);
            else if (Clock::now() > deadline)
                break;
            else
                std::this_thread::sleep_for(5ms);
        }
        return status;
    }

    const std::string errors;
    int port = 0;

private:
    pid_t pid = 0;
    std::optional<int> status;
};

/// A connection of the test's own to a loopback port, which sends and reads exactly what it is told.
class Connection {
public:
    explicit Connection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    fmt::format("cannot reach port {}", port));
        fcntl(socket, F_SETFL, O_NONBLOCK);
    }
    ~Connection() { close(socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Sends what the socket takes within `limit`; false once the server has closed the connection.
    bool send(std::string_view bytes, engine::Millis limit = 10s) {
        const auto deadline = Clock::now() + limit;
        while (!bytes.empty() && isOpen) {
            const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(sent));
                sentBytes += static_cast<std::size_t>(sent);
            } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
                isOpen = false;
            } else if (Clock::now() > deadline) {
                break;
            } else {
                pollfd waiting{.fd = socket, .events = POLLOUT};
                poll(&waiting, 1, 10);
            }
        }
        return isOpen;
    }

    /// Whatever arrives until the server closes, `maxBytes` have come or `limit` has passed.
    std::string receive(engine::Millis limit = 10s, std::size_t maxBytes = 64 << 20) {
        const auto deadline = Clock::now() + limit;
        std::string received;
        char buffer[64 * 1024];
        while (received.size() < maxBytes && Clock::now() < deadline) {
            pollfd waiting{.fd = socket, .events = POLLIN};
            if (poll(&waiting, 1, 10) != 1)
                continue;
            const ssize_t size = ::recv(socket, buffer, sizeof buffer, 0);
            if (size <= 0) {
                isOpen = isOpen && size < 0 && errno == EAGAIN;
                if (!isOpen)
                    break;
                continue;
            }
            received.append(buffer, static_cast<std::size_t>(size));
        }
        return received;
    }

    bool isOpen = true;
    std::size_t sentBytes = 0;

private:
    const int socket;
};

/// The status of a reply, 0 for none.
inline int statusOf(std::string_view reply) {
    return reply.starts_with("HTTP/1.") && reply.size() >= 12 ? std::stoi(std::string(reply.substr(9, 3)))
                                                              : 0;
}

/// What follows the reply's headers.
inline std::string_view bodyOf(std::string_view reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : reply.substr(end + 4);
}

/// A whole request, in the form that the game sends it, to a server that closes the connection after it.
inline std::string requestText(std::string_view method, std::string_view target, std::string_view host,
                               std::string_view device, std::string_view body = {},
                               std::string_view moreHeaders = {}) {
    std::string text = fmt::format("{} {} HTTP/1.1\r\n", method, target);
    if (!host.empty())
        text += fmt::format("Host: {}\r\n", host);
    if (!device.empty())
        text += fmt::format("device: {}\r\nhash: {}\r\n", device, plotmere::md5Hex(device));
    text += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n{}",
                        moreHeaders);
    if (method == "POST")
        text += fmt::format("Content-Length: {}\r\n", body.size());
    return text + "\r\n" + std::string(body);
}

} // namespace loopback
