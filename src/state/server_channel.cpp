/*
 * Builds and sends the requests for the data server and the games list. `send` joins the address
 * from settings and the call, and drops the call when the device is offline unless it is marked
 * `regardless`. What passes goes through `sendTo`, which adds the headers, hands the request to
 * the HTTP client and sorts the reply into success or failure.
 */
#include "state/server_channel.hpp"

#include "engine/core/log.hpp"
#include "frame/core/run_state.hpp"
#include "frame/core/settings.hpp"
#include "state/cipher.hpp"

namespace plotmere {

bool ServerChannel::isOnline() const {
    return run.gameOnline;
}

const std::string& ServerChannel::ownId() const {
    return run.deviceID;
}

void ServerChannel::send(engine::Scope& scope, ServerCall call, engine::HttpClient::Callback callback) {
    std::string url = settings.dataServerBaseUrl + std::string(call.endpoint);
    if (!call.query.empty())
        url += "?" + call.query;
    if (isOnline() || (call.regardless && !settings.dataServerBaseUrl.empty()))
        sendTo(scope, std::move(url), std::move(call), std::move(callback));
}

// The empty call keeps its default `idHeader`, so this request names the own city and its hash
// too.
void ServerChannel::fetchGamesList(engine::Scope& scope, engine::HttpClient::Callback callback) {
    if (isOnline())
        sendTo(scope, settings.gamesListUrl, {}, std::move(callback));
}

void ServerChannel::sendTo(engine::Scope& scope, std::string url, ServerCall call,
                           engine::HttpClient::Callback callback) {
    engine::HttpRequest request{.url = std::move(url), .body = std::move(call.body), .timeout = 15s};
    if (!call.idHeader.empty()) {
        // The hash is taken from the same id that the header names; with a `cityId` that is the
        // other city's, not the own one.
        const std::string id = call.cityId.value_or(ownId());
        request.headers = {{std::string(call.idHeader), id}, {"hash", md5Hex(id)}};
    }
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");

    // The reply handler captures the log itself rather than `this`, so it reads nothing from the
    // channel.
    http.send(scope, std::move(request),
              [&log = log, callback = std::move(callback)](const engine::HttpResponse& response) {
                  if (!response.error.empty())
                      log.print("Network error: {}", response.error);
                  // A failed request still reaches the callback, with only its error and status,
                  // so the callback has to check for success itself.
                  if (callback && response.isSuccess())
                      callback(response);
                  else if (callback)
                      callback({.error = response.error, .status = response.status});
              });
}

} // namespace plotmere
