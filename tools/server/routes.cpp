#include "server/routes.hpp"

#include <fmt/format.h>
#include <microhttpd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace server {
namespace {

constexpr const char* plainText = "text/plain; charset=utf-8";

// A map built over from edge to edge takes about 5 MB once it is percent-encoded.
constexpr std::size_t maxBodyBytes = 16 * 1024 * 1024;
// What the bodies of all connections may hold at once, and apart from them their replies: a few of the
// largest.
constexpr std::size_t maxBodiesHeld = 4 * maxBodyBytes;
constexpr std::size_t maxRepliesHeld = 4 * maxBodyBytes;
// The largest form the game sends has 28 fields.
constexpr std::size_t maxFields = 64;
// A connection's request line and headers must fit in this, beside its buffers; past it the client gets
// 414 or 431 and the connection closes.
constexpr std::size_t connectionBytes = 32 * 1024;
// What a reply needs of the connection's room beside its request: its status line and headers.
constexpr std::size_t replyRoom = 4 * 1024;
// Within the 1,024 descriptors that a process is commonly allowed. Connections beyond it wait to be accepted.
constexpr unsigned maxConnections = 1000;
constexpr unsigned idleSeconds = 10;
// From a connection's start, or the end of its last reply, to the end of the next: its request line, headers,
// body and reply. Generous for the largest body on the loopback address, which takes a few milliseconds.
constexpr auto exchangeTime = std::chrono::seconds(15);
// How often the connections that are past their time are looked for.
constexpr int roundMillis = 100;
// Holds a field's name while it is read; values pass through in pieces.
constexpr std::size_t formBufferBytes = 16 * 1024;

/// Closes `socket` unless it is no longer the file that `was` describes. The library leaves the socket that
/// it was given open when it cannot start; should it close it on some path of its own, the number may by now
/// be another's.
void closeIfStill(int socket, const struct stat& was) {
    struct stat is {};
    if (socket >= 0 && ::fstat(socket, &is) == 0 && is.st_dev == was.st_dev && is.st_ino == was.st_ino)
        ::close(socket);
}

struct Reply {
    unsigned status;
    std::string body;
    const char* type = plainText;
};

std::string_view header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// A name of the folder "games": letters, digits, "_" and "-", then ".json" or ".jpg".
bool isGamesFileName(std::string_view name) {
    const std::size_t dot = std::min(name.find('.'), name.size());
    const std::string_view stem = name.substr(0, dot);
    const std::string_view kind = name.substr(dot);
    return !stem.empty() && (kind == ".json" || kind == ".jpg") &&
           std::ranges::all_of(stem, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// What the request line and headers hold in the connection's room, as the library keeps them.
std::size_t requestBytes(MHD_Connection* connection, std::string_view url) {
    std::size_t bytes = url.size();
    for (const MHD_ValueKind kind : {MHD_HEADER_KIND, MHD_GET_ARGUMENT_KIND})
        MHD_get_connection_values_n(
            connection, kind,
            [](void* sum, MHD_ValueKind, const char*, std::size_t keySize, const char*,
               std::size_t valueSize) {
                *static_cast<std::size_t*>(sum) += keySize + valueSize + 4;
                return MHD_YES;
            },
            &bytes);
    return bytes;
}

Request::Fields argumentsOf(MHD_Connection* connection) {
    Request::Fields fields;
    MHD_get_connection_values_n(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void* found, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
           std::size_t valueSize) {
            static_cast<Request::Fields*>(found)->emplace(std::string(key, keySize),
                                                          value ? std::string(value, valueSize) : "");
            return MHD_YES;
        },
        &fields);
    return fields;
}

/// A request between its headers and its reply.
struct Exchange {
    /// An endpoint, or a file of the folder "games".
    using Asked = std::variant<const Endpoint*, std::string>;

    explicit Exchange(Asked asked) : asked(std::move(asked)) {}
    ~Exchange() {
        if (form)
            MHD_destroy_post_processor(form);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Whether it changes nothing that is kept, as a file of the folder "games" does not.
    bool isReadOnly() const {
        const auto* endpoint = std::get_if<const Endpoint*>(&asked);
        return !endpoint || (*endpoint)->effect == Effect::reads;
    }

    /// Takes a piece of a field's value from the form.
    static MHD_Result take(void* into, MHD_ValueKind, const char* key, const char*, const char*, const char*,
                           const char* data, std::uint64_t offset, std::size_t size) {
        Exchange& exchange = *static_cast<Exchange*>(into);
        const std::string_view piece(data ? data : "", size);
        // A value whose first piece ends within an escape is first handed over empty, then again from its
        // start: that is the same field, not a second one of the same name. (So a field of no value followed
        // by one of the same name with a value counts as one, of that value.)
        const bool isSameField =
            exchange.lastField != exchange.fields.end() &&
            (offset > 0 || (exchange.isLastEmpty && size > 0 && exchange.lastField->first == key));
        if (isSameField) {
            exchange.lastField->second += piece;
        } else {
            if (exchange.fields.size() == maxFields) {
                exchange.hasTooManyFields = true;
                return MHD_NO;
            }
            exchange.lastField = exchange.fields.emplace(key, piece);
        }
        exchange.isLastEmpty = offset == 0 && size == 0;
        return MHD_YES;
    }

    const Asked asked;
    Request::Fields fields;
    Request::Fields::iterator lastField = fields.end();
    /// That the last field was handed over empty, as the first of its pieces.
    bool isLastEmpty = false;
    /// Reads the body of a POST.
    MHD_PostProcessor* form = nullptr;
    std::size_t bodyBytes = 0;
    /// Of the body, as it has come; let go once the body is dropped.
    std::size_t bytesHeld = 0;
    bool isMalformed = false;
    bool hasTooManyFields = false;
    bool isTooLong = false;
    /// That the body came while the bodies of others filled what may be held, and was dropped.
    bool isDropped = false;
};

} // namespace

class Routes::Implementation {
public:
    Implementation(Site& site, int port, int listener) : site(site), port(port) {
        struct stat given {};
        if (listener >= 0 && ::fstat(listener, &given) != 0)
            throw std::runtime_error("cannot start serving on a socket that is not open");
        std::vector<MHD_OptionItem> options = {
            {MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionBytes, nullptr},
            {MHD_OPTION_CONNECTION_LIMIT, maxConnections, nullptr},
            {MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds, nullptr},
            {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<std::intptr_t>(&completed), this},
            {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<std::intptr_t>(&noticed), this},
        };
        if (listener >= 0)
            options.push_back({MHD_OPTION_LISTEN_SOCKET, listener, nullptr});
        options.push_back({MHD_OPTION_END, 0, nullptr});
        http = MHD_start_daemon(listener >= 0 ? MHD_USE_EPOLL : MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
                                &respond, this, MHD_OPTION_ARRAY, options.data(), MHD_OPTION_END);
        if (!http) {
            closeIfStill(listener, given);
            throw std::runtime_error("cannot start serving");
        }
        if (listener < 0)
            return;
        try {
            serving = std::jthread([this](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    MHD_run_wait(http, roundMillis);
                    cutOverdue();
                }
            });
        } catch (...) {
            MHD_stop_daemon(http);
            throw;
        }
    }

    ~Implementation() {
        if (serving.joinable()) {
            serving.request_stop();
            serving.join();
        }
        MHD_stop_daemon(http);
    }

    MHD_Daemon* http = nullptr;

private:
    /// A reply's body, which is held until the connection has sent it.
    struct HeldReply {
        static void release(void* reply) {
            const auto* held = static_cast<HeldReply*>(reply);
            held->routes.repliesHeld -= held->body.size();
            delete held;
        }

        Implementation& routes;
        const std::string body;
    };

    static MHD_Result respond(void* routes, MHD_Connection* connection, const char* url, const char* method,
                              const char*, const char* upload, std::size_t* uploadSize, void** context) {
        Implementation& self = *static_cast<Implementation*>(routes);
        auto* exchange = static_cast<Exchange*>(*context);
        if (!exchange) {
            std::optional<Reply> reply = self.begin(connection, url, method, *context);
            return reply ? self.send(connection, std::move(*reply)) : MHD_YES;
        }
        if (*uploadSize > 0) {
            const bool isTaken = self.take(*exchange, upload, *uploadSize);
            *uploadSize = 0;
            return isTaken ? MHD_YES : MHD_NO;
        }
        return self.send(connection, self.finish(connection, *exchange));
    }

    static void completed(void* routes, MHD_Connection* connection, void** context,
                          MHD_RequestTerminationCode) {
        auto& self = *static_cast<Implementation*>(routes);
        if (auto* exchange = static_cast<Exchange*>(*context)) {
            self.drop(*exchange);
            delete exchange;
            *context = nullptr;
        }
        // The connection may carry another request, in a time of its own.
        if (const auto watch = self.watches.find(connection); watch != self.watches.end())
            watch->second.since = Clock::now();
    }

    static void noticed(void* routes, MHD_Connection* connection, void**,
                        MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Implementation*>(routes);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            self.watches.erase(connection);
        } else if (const MHD_ConnectionInfo* info =
                       MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)) {
            self.watches.emplace(connection, Watch{info->connect_fd, Clock::now()});
        }
    }

    /// Ends the connections that have taken longer than they may for a request and its reply, however
    /// steadily they trickle: the library sees the socket shut at once, and closes the connection.
    void cutOverdue() {
        const auto now = Clock::now();
        for (auto& [connection, watch] : watches)
            if (!watch.isCut && now - watch.since > exchangeTime) {
                ::shutdown(watch.socket, SHUT_RDWR);
                watch.isCut = true;
            }
    }

    /// The reply, unless a body is to be read first.
    std::optional<Reply> begin(MHD_Connection* connection, std::string_view url, std::string_view method,
                               void*& context) {
        // The reply is made in what the request leaves of the connection's room: one that leaves too little
        // is refused before anything is done, rather than done and left without its answer.
        if (requestBytes(connection, url) > connectionBytes - replyRoom)
            return Reply{MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "the request's headers are too long"};
        // A page on another site that has had its name turned to this address must not reach the cities.
        if (!isAddressedHere(header(connection, MHD_HTTP_HEADER_HOST)))
            return Reply{MHD_HTTP_MISDIRECTED_REQUEST,
                         fmt::format("only 127.0.0.1, localhost and [::1] at port {} are served", port)};
        if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_POST)
            return Reply{MHD_HTTP_METHOD_NOT_ALLOWED, "only GET and POST are served"};
        const Method asked = method == MHD_HTTP_METHOD_GET ? Method::get : Method::post;

        constexpr std::string_view gamesFolder = "/games/";
        if (asked == Method::get && url.starts_with(gamesFolder) &&
            isGamesFileName(url.substr(gamesFolder.size()))) {
            context = new Exchange(std::string(url.substr(gamesFolder.size())));
            return std::nullopt;
        }
        const auto endpoint = std::ranges::find_if(endpoints(), [&](const Endpoint& candidate) {
            return url.starts_with(endpointFolder) && url.substr(endpointFolder.size()) == candidate.file;
        });
        if (endpoint == endpoints().end())
            return Reply{MHD_HTTP_NOT_FOUND, "no such endpoint"};
        if (endpoint->method != asked)
            return Reply{MHD_HTTP_BAD_REQUEST, "wrong method"};
        if (asked == Method::post)
            return beginForm(connection, *endpoint, context);
        // Answered once the request has been read whole, so that the connection can serve the next.
        context = new Exchange(&*endpoint);
        return std::nullopt;
    }

    std::optional<Reply> beginForm(MHD_Connection* connection, const Endpoint& endpoint, void*& context) {
        // A client that names no type sends a form all the same.
        if (header(connection, MHD_HTTP_HEADER_CONTENT_TYPE).empty())
            MHD_set_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE,
                                     MHD_HTTP_POST_ENCODING_FORM_URLENCODED);
        if (!lowerCase(header(connection, MHD_HTTP_HEADER_CONTENT_TYPE))
                 .starts_with(MHD_HTTP_POST_ENCODING_FORM_URLENCODED))
            return Reply{MHD_HTTP_BAD_REQUEST, "the body is not a form"};

        auto exchange = std::make_unique<Exchange>(&endpoint);
        exchange->form =
            MHD_create_post_processor(connection, formBufferBytes, &Exchange::take, exchange.get());
        if (!exchange->form)
            return Reply{MHD_HTTP_BAD_REQUEST, "the body is not a form"};
        context = exchange.release();
        return std::nullopt;
    }

    /// Counts every byte of a body as it comes, whatever the headers declared. False once the connection is
    /// to close: no reply can be given in the midst of a body.
    bool take(Exchange& exchange, const char* data, std::size_t size) {
        exchange.bodyBytes += size;
        // A body a little too long is let pass, to be refused once it ends; one without end is cut off.
        if (exchange.bodyBytes > maxBodyBytes) {
            drop(exchange);
            exchange.isTooLong = true;
            return exchange.bodyBytes <= 2 * maxBodyBytes;
        }
        // The body of a GET is not read, nor the rest of one that is refused already.
        if (!exchange.form || exchange.isMalformed || exchange.isDropped)
            return true;
        if (bodiesHeld + size > maxBodiesHeld) {
            drop(exchange);
            exchange.isDropped = true;
            return true;
        }
        bodiesHeld += size;
        exchange.bytesHeld += size;
        if (MHD_post_process(exchange.form, data, size) != MHD_YES) {
            drop(exchange);
            exchange.isMalformed = true;
        }
        return true;
    }

    /// Lets go of what a body has brought.
    void drop(Exchange& exchange) {
        exchange.fields.clear();
        exchange.lastField = exchange.fields.end();
        bodiesHeld -= std::exchange(exchange.bytesHeld, 0);
    }

    Reply finish(MHD_Connection* connection, Exchange& exchange) {
        if (exchange.isTooLong)
            return Reply{MHD_HTTP_BAD_REQUEST, "the body is too long"};
        // A request that only reads is refused before it is answered. One that changes what is kept is
        // answered whatever the others hold, with a short reply, so that clients that read slowly cannot
        // keep a save out.
        if (exchange.isReadOnly() && repliesHeld >= maxRepliesHeld)
            return busy();
        if (const auto* name = std::get_if<std::string>(&exchange.asked)) {
            if (std::optional<std::string> contents = site.files.gamesFile(*name))
                return Reply{MHD_HTTP_OK, std::move(*contents),
                             name->ends_with(".jpg") ? "image/jpeg" : "application/json"};
            return Reply{MHD_HTTP_NOT_FOUND, "no such file"};
        }
        const Endpoint& endpoint = *std::get<const Endpoint*>(exchange.asked);
        if (endpoint.method == Method::get) {
            exchange.fields = argumentsOf(connection);
        } else {
            // The last field is handed over as the form ends; a form that ends within an escape is cut.
            if (MHD_destroy_post_processor(std::exchange(exchange.form, nullptr)) != MHD_YES &&
                !exchange.isDropped)
                exchange.isMalformed = true;
            if (exchange.isDropped || exchange.isMalformed)
                drop(exchange);
            if (exchange.isDropped)
                return busy();
            if (exchange.hasTooManyFields)
                return Reply{MHD_HTTP_BAD_REQUEST, fmt::format("a form has at most {} fields", maxFields)};
            if (exchange.isMalformed)
                return Reply{MHD_HTTP_BAD_REQUEST, "the body is not a form"};
        }
        Reply reply = answer(connection, endpoint, std::move(exchange.fields));
        drop(exchange);
        return reply;
    }

    Reply answer(MHD_Connection* connection, const Endpoint& endpoint, Request::Fields fields) {
        const Request request(std::string(header(connection, "device")),
                              std::string(header(connection, "hash")), std::move(fields));
        try {
            if (endpoint.file != "gettime.php")
                request.device();
            return Reply{MHD_HTTP_OK, endpoint.answer(site, request)};
        } catch (const BadRequest& fault) {
            return Reply{MHD_HTTP_BAD_REQUEST, fault.what()};
        } catch (const std::exception& failure) {
            fmt::print(stderr, "plotmere-server: {}: {}\n", endpoint.file, failure.what());
            return Reply{MHD_HTTP_INTERNAL_SERVER_ERROR, "the request could not be served"};
        }
    }

    /// Sends the reply whatever is held: the request it answers has been served.
    MHD_Result send(MHD_Connection* connection, Reply reply) {
        repliesHeld += reply.body.size();
        auto* held = new HeldReply{*this, std::move(reply.body)};
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            held->body.size(), const_cast<char*>(held->body.data()), &HeldReply::release, held);
        if (!response) {
            HeldReply::release(held);
            return MHD_NO;
        }
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type);
        const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    static Reply busy() {
        return Reply{MHD_HTTP_SERVICE_UNAVAILABLE, "the server holds too much at once; try again shortly"};
    }

    bool isAddressedHere(std::string_view host) const {
        const std::string name = lowerCase(host);
        return std::ranges::any_of(
            std::to_array<std::string_view>({"127.0.0.1", "localhost", "[::1]"}), [&](std::string_view own) {
                return name == fmt::format("{}:{}", own, port) || (port == 80 && name == own);
            });
    }

    using Clock = std::chrono::steady_clock;
    /// A connection that is open, and when its present request began.
    struct Watch {
        int socket;
        Clock::time_point since;
        bool isCut = false;
    };

    Site& site;
    const int port;
    std::unordered_map<MHD_Connection*, Watch> watches;
    /// Of the bodies being read, and of the replies being sent. Only the serving thread changes them, or the
    /// one that stops the server once that thread has ended.
    std::size_t bodiesHeld = 0;
    std::size_t repliesHeld = 0;
    /// Runs the library's loop, when the server listens of itself.
    std::jthread serving;
};

Routes::Routes(Site& site, int port, int listener)
    : implementation(std::make_unique<Implementation>(site, port, listener)) {}

Routes::~Routes() = default;

MHD_Daemon* Routes::daemon() const {
    return implementation->http;
}

} // namespace server
