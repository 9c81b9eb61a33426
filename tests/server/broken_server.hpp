#pragma once

#include "engine/core/http.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <random>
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
        using httplib::Request, httplib::Response;
        http.set_keep_alive_max_count(1);
        for (const char* fault : serverFaults)
            http.Get(fmt::format("/{}", fault),
                     [fault](const Request&, Response& response) { misbehave(fault, response); });
        if (upstream != 0) {
            http.Get(".*",
                     [this](const Request& request, Response& response) { passOn(request, {}, response); });
            // The library's own reading of forms stops at 8 KB.
            http.Post(".*", [this](const Request& request, Response& response,
                                   const httplib::ContentReader& read) {
                std::string body;
                read([&body](const char* data, std::size_t size) { return body.append(data, size), true; });
                passOn(request, body, response);
            });
        }
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::yield();
    }
    ~BrokenServer() { http.stop(); }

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
    /// A hang ends with the line dropped, which the game sees as it sees a time-out, without the wait.
    static void misbehave(std::string_view fault, httplib::Response& response) {
        if (fault == "hang") {
            std::this_thread::sleep_for(100ms);
            response.set_content_provider(1000, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else if (fault == "500") {
            response.status = 500;
            response.set_content(R"({"xp":999})", "application/json");
        } else if (fault == "cut") {
            response.set_content_provider(1000, "application/json",
                                          [](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                              return sent == 0 && sink.write(R"({"xp":999})", 10);
                                          });
        } else {
            response.set_content(R"([["53"],{"xp":)"
                                 "\xff",
                                 "text/html");
        }
    }

    void passOn(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        if (const char* fault = chosenFault()) {
            ++requestsLetDown;
            return misbehave(fault, response);
        }
        ++requestsPassedOn;
        httplib::Client client("127.0.0.1", upstream);
        httplib::Headers headers = request.headers;
        for (const char* hop : {"Host", "Content-Length", "Connection"})
            headers.erase(hop);
        const httplib::Result answer = request.method == "POST"
                                           ? client.Post(request.target.c_str(), headers, body,
                                                         request.get_header_value("Content-Type").c_str())
                                           : client.Get(request.target.c_str(), headers);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, answer->get_header_value("Content-Type").c_str());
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
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};

} // namespace loopback
