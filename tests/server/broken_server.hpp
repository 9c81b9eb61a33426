#pragma once

#include "engine/core/curl_http_client.hpp"
#include "engine/core/scheduler.hpp"

#include <fmt/core.h>
#include <microhttpd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <random>
#include <stdexcept>
#include <strings.h>
#include <thread>

namespace loopback {

using namespace std::chrono_literals;

/// The ways in which a server lets a request down, each also the path that asks for it.
constexpr std::array<const char*, 4> serverFaults = {"hang", "500", "cut", "garbage"};

/// Misbehaves in the way that the path of a request names. With a server behind it, it passes every other
/// request on, but lets a share of them down in one of those ways at random.
class BrokenServer {
public:
    /// `upstreamPort` 0 leaves it on its own; `seed` chooses the requests that it lets down.
    explicit BrokenServer(int upstreamPort = 0, std::uint64_t seed = 1)
        : upstream(upstreamPort), chance(seed) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A thread for each connection, since a hang and a request passed on each wait.
        http = MHD_start_daemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr,
                                nullptr, &respond, this, MHD_OPTION_SOCK_ADDR, &address,
                                MHD_OPTION_URI_LOG_CALLBACK, &begin, nullptr, MHD_OPTION_NOTIFY_COMPLETED,
                                &end, nullptr, MHD_OPTION_END);
        if (!http)
            throw std::runtime_error("cannot start the broken server");
        port = MHD_get_daemon_info(http, MHD_DAEMON_INFO_BIND_PORT)->port;
    }
    ~BrokenServer() { MHD_stop_daemon(http); }
    BrokenServer(const BrokenServer&) = delete;
    BrokenServer& operator=(const BrokenServer&) = delete;

    /// Diverts the requests for one endpoint to this server.
    auto standIn(const std::string& endpoint, const std::string& fault) const {
        return [=, this](engine::HttpRequest& request) {
            if (request.url.find(endpoint) != std::string::npos)
                request = {.url = fmt::format("http://127.0.0.1:{}/{}", port, fault),
                           .timeout = fault == "hang" ? 50ms : 15'000ms};
        };
    }

    /// The text with each address of the server behind this one turned into the same address on this one.
    std::string inFront(std::string text) const {
        const std::string behind = fmt::format(":{}/", upstream);
        const std::string here = fmt::format(":{}/", port);
        for (auto at = text.find(behind); at != std::string::npos; at = text.find(behind, at + here.size()))
            text.replace(at, behind.size(), here);
        return text;
    }

    /// Of the requests passed on, from 0 to 1.
    std::atomic<double> faultShare = 0;
    std::atomic<int> requestsLetDown = 0;
    std::atomic<int> requestsPassedOn = 0;

private:
    using Headers = decltype(engine::HttpRequest::headers);

    /// A request as it arrived: the target with its query, and the body.
    struct Call {
        std::string target;
        std::string body;
        bool isBegun = false;
    };

    static void* begin(void*, const char* target, MHD_Connection*) { return new Call{target}; }
    static void end(void*, MHD_Connection*, void** call, MHD_RequestTerminationCode) {
        delete static_cast<Call*>(*call);
    }

    static MHD_Result respond(void* self, MHD_Connection* connection, const char* url, const char* method,
                              const char*, const char* upload, std::size_t* uploadSize, void** context) {
        Call& call = *static_cast<Call*>(*context);
        if (!std::exchange(call.isBegun, true))
            return MHD_YES;
        if (*uploadSize > 0) {
            call.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        for (const char* fault : serverFaults)
            if (url == fmt::format("/{}", fault))
                return misbehave(connection, fault);
        return static_cast<BrokenServer*>(self)->passOn(connection, method, call);
    }

    static MHD_Result reply(MHD_Connection* connection, unsigned status, MHD_Response* response,
                            const char* type) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
        const MHD_Result queued = MHD_queue_response(connection, status, response);
        MHD_destroy_response(response);
        return queued;
    }

    static MHD_Result reply(MHD_Connection* connection, unsigned status, std::string_view body,
                            const char* type = "application/json") {
        return reply(connection, status,
                     MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                                     MHD_RESPMEM_MUST_COPY),
                     type);
    }

    /// Declares 1,000 bytes of a reply and ends the connection before any of them.
    static ssize_t dropLine(void*, std::uint64_t, char*, std::size_t) {
        return MHD_CONTENT_READER_END_WITH_ERROR;
    }
    /// Declares 1,000 bytes and ends the connection after the first 10.
    static ssize_t cutShort(void*, std::uint64_t at, char* buffer, std::size_t room) {
        constexpr std::string_view start = R"({"xp":999})";
        if (at > 0)
            return MHD_CONTENT_READER_END_WITH_ERROR;
        return static_cast<ssize_t>(start.copy(buffer, std::min(room, start.size())));
    }

    /// A hang ends with the line dropped, which the game sees as it sees a time-out, without the wait.
    static MHD_Result misbehave(MHD_Connection* connection, std::string_view fault) {
        if (fault == "hang") {
            std::this_thread::sleep_for(100ms);
            return reply(connection, MHD_HTTP_OK,
                         MHD_create_response_from_callback(1000, 1000, &dropLine, nullptr, nullptr),
                         "application/json");
        }
        if (fault == "500")
            return reply(connection, MHD_HTTP_INTERNAL_SERVER_ERROR, R"({"xp":999})");
        if (fault == "cut")
            return reply(connection, MHD_HTTP_OK,
                         MHD_create_response_from_callback(1000, 1000, &cutShort, nullptr, nullptr),
                         "application/json");
        return reply(connection, MHD_HTTP_OK,
                     R"([["53"],{"xp":)"
                     "\xff",
                     "text/html");
    }

    MHD_Result passOn(MHD_Connection* connection, std::string_view method, const Call& call) {
        if (upstream == 0)
            return reply(connection, MHD_HTTP_NOT_FOUND, "");
        if (const char* fault = chosenFault()) {
            ++requestsLetDown;
            return misbehave(connection, fault);
        }
        ++requestsPassedOn;
        engine::HttpRequest request{.url = fmt::format("http://127.0.0.1:{}{}", upstream, call.target)};
        MHD_get_connection_values(
            connection, MHD_HEADER_KIND,
            [](void* headers, MHD_ValueKind, const char* name, const char* value) {
                const bool isOfThisLine = std::ranges::any_of(
                    std::to_array({"Host", "Content-Length", "Transfer-Encoding", "Connection"}),
                    [name](const char* hop) { return strcasecmp(name, hop) == 0; });
                if (!isOfThisLine)
                    static_cast<Headers*>(headers)->emplace_back(name, value ? value : "");
                return MHD_YES;
            },
            &request.headers);
        if (method == MHD_HTTP_METHOD_POST)
            request.body = call.body;

        engine::Scheduler scheduler;
        engine::CurlHttpClient client(scheduler);
        engine::Scope scope(scheduler);
        std::optional<engine::HttpResponse> answer;
        client.send(scope, std::move(request),
                    [&answer](const engine::HttpResponse& response) { answer = response; });
        client.finishTransfers(30s);
        scheduler.step();
        if (!answer || !answer->error.empty())
            return reply(connection, MHD_HTTP_BAD_GATEWAY, "");
        return reply(connection, static_cast<unsigned>(answer->status), answer->body);
    }

    const char* chosenFault() {
        const std::lock_guard lock(chanceInUse);
        if (std::uniform_real_distribution<double>(0, 1)(chance) >= faultShare)
            return nullptr;
        return serverFaults[std::uniform_int_distribution<std::size_t>(0, serverFaults.size() - 1)(chance)];
    }

    const int upstream;
    std::mutex chanceInUse;
    std::mt19937_64 chance;
    MHD_Daemon* http = nullptr;
    int port = 0;
};

} // namespace loopback
