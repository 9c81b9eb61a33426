#include "server/local_server.hpp"

#include "server/endpoints.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* plainText = "text/plain; charset=utf-8";
constexpr std::string_view endpointFolder = "/plotmere/php/";

// A map built over from edge to edge takes about 5 MB once it is percent-encoded.
constexpr std::size_t maxBodyBytes = 16 * 1024 * 1024;

void refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason, plainText);
}

} // namespace

class LocalServer::Implementation {
public:
    Implementation(const std::string& databaseFile, int wantedPort)
        : site{CityStore(databaseFile), SiteFiles(std::filesystem::path(databaseFile).parent_path())} {
        configure();
        route();
        port = wantedPort == 0                           ? http.bind_to_any_port(loopback)
               : http.bind_to_port(loopback, wantedPort) ? wantedPort
                                                         : -1;
        if (port < 0)
            throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
        listener = std::jthread([this] { http.listen_after_bind(); });
        // A stop that came before the listener ran would be lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~Implementation() { http.stop(); }

    std::string url(std::string_view path) const {
        return fmt::format("http://{}:{}{}", loopback, port, path);
    }

    int boundPort() const { return port; }

private:
    void configure() {
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(1); // An idle connection would hold up the shutdown.
        http.set_payload_max_length(maxBodyBytes);
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "GET" || request.method == "POST")
                return httplib::Server::HandlerResponse::Unhandled;
            refuse(response, 405, "only GET and POST are served");
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    void route() {
        http.Get(R"(/games/([\w-]+\.(json|jpg)))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     if (const auto contents = site.files.gamesFile(request.matches[1]))
                         response.set_content(*contents, request.matches[2] == "jpg" ? "image/jpeg"
                                                                                     : "application/json");
                     else
                         refuse(response, 404, "no such file");
                 });
        http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(Method::get, request, request.params, response);
        });
        http.Post(".*",
                  [this](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& reader) { answerForm(request, reader, response); });
    }

    // The library's own reading of forms stops at 8 KB, and does not bound a chunked body.
    void answerForm(const httplib::Request& request, const httplib::ContentReader& reader,
                    httplib::Response& response) {
        std::string body;
        const auto append = [&body](const char* data, std::size_t size) {
            return body.append(data, size).size() <= maxBodyBytes;
        };
        if (request.is_multipart_form_data() || !reader(append))
            return refuse(response, 400, "the body is too long, cut short or not a form");
        Request::Fields fields;
        httplib::detail::parse_query_text(body, fields);
        answer(Method::post, request, std::move(fields), response);
    }

    void answer(Method method, const httplib::Request& received, Request::Fields fields,
                httplib::Response& response) {
        const auto endpoint = std::ranges::find_if(endpoints(), [&](const Endpoint& candidate) {
            return received.path == fmt::format("{}{}", endpointFolder, candidate.file);
        });
        if (endpoint == endpoints().end())
            return refuse(response, 404, "no such endpoint");
        if (endpoint->method != method)
            return refuse(response, 400, "wrong method");

        const Request request(received.get_header_value("device"), received.get_header_value("hash"),
                              std::move(fields));
        try {
            if (endpoint->file != "gettime.php")
                request.device();
            const std::scoped_lock lock(siteMutex);
            response.set_content(endpoint->answer(site, request), plainText);
        } catch (const BadRequest& fault) {
            refuse(response, 400, fault.what());
        } catch (const std::exception& failure) {
            fmt::print(stderr, "plotmere-server: {}: {}\n", endpoint->file, failure.what());
            refuse(response, 500, "the request could not be served");
        }
    }

    Site site;
    std::mutex siteMutex; ///< Requests arrive on a pool of threads, and share one database connection.
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};

LocalServer::LocalServer(const std::string& databaseFile, int port)
    : implementation(std::make_unique<Implementation>(databaseFile, port)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return implementation->boundPort();
}

std::string LocalServer::dataServerBaseUrl() const {
    return implementation->url(endpointFolder);
}

std::string LocalServer::gamesListUrl() const {
    return implementation->url("/games/games.json");
}

} // namespace server
