/*
 * Saves a fetched address to a temporary file, and classifies addresses by their text alone, with
 * no name lookup.
 */
#include "engine/core/http.hpp"

#include "engine/core/text.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>

namespace engine {

Task HttpClient::download(Scope& scope, std::string url, const Files& files, std::string name,
                          std::function<void(bool)> callback) {
    // The answer's handler holds `files` by reference, so that object must outlive the request.
    return send(
        scope, {.url = std::move(url)},
        [&files, name = std::move(name), callback = std::move(callback)](const HttpResponse& response) {
            // An error code is true on failure, hence the negation; without a 2xx status nothing
            // is written.
            callback(response.isSuccess() && !files.write(Folder::temporary, name, response.body));
        });
}

bool isWebAddress(std::string_view url) {
    const std::string lowered = asciiLower(url);
    // Bytes are tested unsigned, since those above 127 could otherwise be negative and count as
    // blanks.
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(),
                        [](unsigned char byte) { return byte <= ' ' || byte == 127; });
}

bool isLoopbackAddress(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* hostText = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &hostText, 0) != CURLUE_OK)
        return false;
    const std::string host = asciiLower(hostText);
    curl_free(hostText);

    in_addr address{};
    // In host order the first number of the address is the top byte: 0x7F000001 shifted right by
    // 24 gives 127.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

} // namespace engine
