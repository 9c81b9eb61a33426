/*
 * Stands in for the web in tests, recording the requests and answering them through the scheduler,
 * never from within send().
 */
#pragma once

#include "engine/core/http.hpp"

namespace support {

/// Answers each request on the next frame with whatever `respond` gives.
class FakeHttpClient final : public engine::HttpClient {
public:
    engine::Task send(engine::Scope& scope, engine::HttpRequest request, Callback callback) override {
        requests.push_back(request);
        // The answer is worked out now and only delivered later, so changing `respond` afterwards
        // does not affect a request under way.
        return scope.after(delay, [response = respond(request), callback] {
            if (callback)
                callback(response);
        });
    }

    std::function<engine::HttpResponse(const engine::HttpRequest&)> respond = [](const auto&) {
        return engine::HttpResponse{.error = "no server"};
    };
    engine::Millis delay{};
    std::vector<engine::HttpRequest> requests;
};

} // namespace support
