#pragma once

#include "engine/core/http.hpp"

namespace engine {
class Log;
}

namespace plotmere {

struct RunState;
struct Settings;

struct ServerCall {
    std::string_view endpoint; ///< A file under the server's base address.
    std::string query;
    std::optional<std::string> body; ///< Makes the call a POST.
    /// The city that the headers name, when it is not the own one.
    std::optional<std::string> cityId;
    /// Two endpoints spell it "Device"; empty sends neither an id nor its hash.
    std::string_view idHeader = "device";
    /// Goes out even when the device seems to be offline.
    bool regardless = false;
};

/// The form that every request to the data server takes.
class ServerChannel {
public:
    ServerChannel(engine::HttpClient& http, engine::Scheduler& scheduler, const Settings& settings,
                  const RunState& run, const engine::Log& log)
        : http(http), settings(settings), run(run), log(log), unanswered(scheduler) {}

    bool isOnline() const;
    const std::string& ownId() const;

    /// Offline nothing is sent and the callback is never called. The body of an HTTP error is withheld, so
    /// that an error page cannot pass for data.
    void send(engine::Scope& scope, ServerCall call, engine::HttpClient::Callback callback);
    /// For calls whose reply is of no interest.
    void tell(ServerCall call) { send(unanswered, std::move(call), {}); }
    /// The list of games lies on the maker's site, but is asked for in the same way.
    void fetchGamesList(engine::Scope& scope, engine::HttpClient::Callback callback);

private:
    void sendTo(engine::Scope& scope, std::string url, ServerCall call,
                engine::HttpClient::Callback callback);

    engine::HttpClient& http;
    const Settings& settings;
    const RunState& run;
    const engine::Log& log;
    engine::Scope unanswered;
};

} // namespace plotmere
