/*
 * Runs web requests on libcurl's multi interface without a thread of its own. A request becomes a
 * transfer that is shared between the client's list and the task given to the owner. Once a frame,
 * the client lets curl move bytes, marks the transfers that curl reports as ended, and then calls
 * their callbacks. Callbacks thus run from the frame, not from inside `send` or `finishTransfers`.
 */
#include "engine/core/curl_http_client.hpp"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

/// Far above the largest city; an endless answer must not fill the memory.
constexpr std::size_t maxBodyBytes = 32 << 20;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with a write error, and
    // `finish` then drops what had come so far.
    if (body.size() + count > maxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

// A line break in a name or a value would let one header pass for several.
bool breaksLine(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

} // namespace

// Curl keeps the address of the transfer and of its body, so it must neither be copied nor move
// while under way.
struct CurlHttpClient::Transfer : TaskState {
    Transfer(CURLM* multi, HttpRequest request, Callback callback)
        : multi(multi), request(std::move(request)), callback(std::move(callback)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Curl reads the header list through the handle without copying it, so the handle goes
        // first and the list last.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void start() {
        // A refused request is only marked as finished. `send` lists it all the same, so its
        // callback hears of the error from a frame like any other.
        if (!isWebAddress(request.url) ||
            std::any_of(request.headers.begin(), request.headers.end(), breaksLine))
            return finish(CURLE_URL_MALFORMAT);

        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": ").append(value).c_str());
        // Without this a large upload first waits for a go-ahead that many servers never send.
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (isLoopbackAddress(request.url))
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (request.body) {
            // The size is given because a body may hold zero bytes. Curl does not copy the body,
            // which therefore stays in `request` as long as the handle.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        }
        if (curl_multi_add_handle(multi, handle) != CURLM_OK)
            finish(CURLE_FAILED_INIT);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Only a failed transfer counts as an error here: a 404 answer arrives with CURLE_OK and
        // keeps its status and its body. Where no answer came, the status is 0.
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
            response.body.clear();
        }
        isFinished = true;
    }

    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    Callback callback;
    HttpResponse response;
    bool isFinished = false;
};

CurlHttpClient::CurlHttpClient(Scheduler& scheduler) : scope(scheduler) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    scope.everyFrame([this] {
        if (transfers.empty())
            return;
        pump();
        deliver();
    });
}

CurlHttpClient::~CurlHttpClient() {
    // The destructor of a transfer still uses `multi`, so the list is cleared before that is
    // cleaned up.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Task CurlHttpClient::send(Scope& owner, HttpRequest request, Callback callback) {
    const auto transfer = std::make_shared<Transfer>(multi, std::move(request), std::move(callback));
    transfer->start();
    transfers.push_back(transfer);
    return owner.adopt(transfer);
}

void CurlHttpClient::finishTransfers(Millis limit) {
    if (transfers.empty())
        return;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Each wait lasts at most 10 ms, so the limit is looked at often even when no bytes arrive.
    while (pump() > 0 && std::chrono::steady_clock::now() < deadline)
        curl_multi_poll(multi, nullptr, 0, 10, nullptr);
}

int CurlHttpClient::pump() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->finish(message->data.result);
    }
    return running;
}

void CurlHttpClient::deliver() {
    const auto firstFinished = std::stable_partition(
        transfers.begin(), transfers.end(), [](const auto& transfer) { return !transfer->isFinished; });
    // The finished ones leave the list before any callback runs, because a callback may send a new
    // request and so change the list. The partition is stable, so they are answered in the order
    // they were sent.
    const std::vector finished(firstFinished, transfers.end());
    transfers.erase(firstFinished, transfers.end());
    for (const auto& transfer : finished)
        if (std::exchange(transfer->isActive, false) && transfer->callback)
            scope.scheduler().guard("web request", [&] { transfer->callback(transfer->response); });
}

} // namespace engine
