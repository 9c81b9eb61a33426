#pragma once

#include "engine/core/files.hpp"
#include "engine/core/scope.hpp"

#include <utility>

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// A request with a body is a POST, one without a GET.
    std::optional<std::string> body;
    Millis timeout = 15s;
};

struct HttpResponse {
    /// Why no whole answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    std::string body;

    bool isSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Answers in a later frame, unless the scope has ended by then. The request itself still goes out.
    virtual Task send(Scope& scope, HttpRequest request, Callback callback) = 0;

    /// Fetches an address into a file of the temporary folder, and tells whether that worked.
    Task download(Scope& scope, std::string url, const Files& files, std::string name,
                  std::function<void(bool)> callback);
};

/// Whether the text is an http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);
/// Whether a web address names this machine.
bool isLoopbackAddress(std::string_view url);

} // namespace engine
