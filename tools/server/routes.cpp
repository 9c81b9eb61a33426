#include "server/routes.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

namespace server {
namespace {

constexpr const char* plainText = "text/plain; charset=utf-8";

// A map built over from edge to edge takes about 5 MB once it is percent-encoded.
constexpr std::size_t maxBodyBytes = 16 * 1024 * 1024;

void refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason, plainText);
}

void answer(Site& site, std::mutex& siteMutex, Method method, const httplib::Request& received,
            Request::Fields fields, httplib::Response& response) {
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

// The library's own reading of forms stops at 8 KB, and does not bound a chunked body.
void answerForm(Site& site, std::mutex& siteMutex, const httplib::Request& request,
                const httplib::ContentReader& reader, httplib::Response& response) {
    std::string body;
    const auto append = [&body](const char* data, std::size_t size) {
        return body.append(data, size).size() <= maxBodyBytes;
    };
    if (request.is_multipart_form_data() || !reader(append))
        return refuse(response, 400, "the body is too long, cut short or not a form");
    Request::Fields fields;
    httplib::detail::parse_query_text(body, fields);
    answer(site, siteMutex, Method::post, request, std::move(fields), response);
}

} // namespace

void routeSite(httplib::Server& http, Site& site, std::mutex& siteMutex) {
    http.set_payload_max_length(maxBodyBytes);
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        refuse(response, 405, "only GET and POST are served");
        return httplib::Server::HandlerResponse::Handled;
    });

    http.Get(R"(/games/([\w-]+\.(json|jpg)))", [&site](const httplib::Request& request,
                                                       httplib::Response& response) {
        if (const auto contents = site.files.gamesFile(request.matches[1]))
            response.set_content(*contents, request.matches[2] == "jpg" ? "image/jpeg" : "application/json");
        else
            refuse(response, 404, "no such file");
    });
    http.Get(".*", [&site, &siteMutex](const httplib::Request& request, httplib::Response& response) {
        answer(site, siteMutex, Method::get, request, request.params, response);
    });
    http.Post(".*", [&site, &siteMutex](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
        answerForm(site, siteMutex, request, reader, response);
    });
}

} // namespace server
