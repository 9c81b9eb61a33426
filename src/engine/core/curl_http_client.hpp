#pragma once

#include "engine/core/http.hpp"

namespace engine {

/// Web requests that run beside the game and are looked after once a frame. Certificates are verified.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(Scheduler& scheduler);
    ~CurlHttpClient() override;

    Task send(Scope& owner, HttpRequest request, Callback callback) override;

    /// Blocks until every request under way has ended, or for `limit` of real time. Their answers are
    /// still handed out by the next frame. For virtual clocks, and for the last upload before quitting.
    void finishTransfers(Millis limit);

private:
    struct Transfer;

    /// Moves bytes without blocking; gives the number of transfers still running.
    int pump();
    void deliver();

    void* multi;
    std::vector<std::shared_ptr<Transfer>> transfers;
    Scope scope;
};

} // namespace engine
