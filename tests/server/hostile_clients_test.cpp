// The server program against clients that do not keep to the game's ways: each client is a socket of the
// test's own on the loopback address, bounded in the bytes it sends and the time it waits.

#include "engine/core/text.hpp"
#include "server/server_program.hpp"
#include "state/saved_map.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <numeric>

namespace plotmere {
namespace {

using loopback::Connection;
using testing::HasSubstr;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps freed memory aside for a while, so the heap cannot be measured there; the release build
// measures it.
constexpr bool isHeapMeasured = false;
#else
constexpr bool isHeapMeasured = true;
#endif

std::string summaryOf(const std::string& id) {
    return fmt::format("did={}&name={}ville&email=&ver=1&lev=10&xp=1&res=1&com=1&ind=1&hap=1&net=1&eco=1", id,
                       id);
}

struct AServerProgram : testing::Test {
    /// That the server has grown by less than `mebibytes` since it held `before` (MiB).
    void expectGrowthBelow(double before, double mebibytes, std::string_view when) const {
        if (isHeapMeasured) {
            EXPECT_LT(server->residentMiB() - before, mebibytes) << when;
        }
    }

    std::string host() const { return fmt::format("127.0.0.1:{}", server->port); }

    std::string exchange(const std::string& request, engine::Millis limit = 10s) {
        Connection connection(server->port);
        connection.send(request);
        return connection.receive(limit);
    }

    std::string ask(const std::string& endpoint, const std::string& device, const std::string& body = {}) {
        return exchange(loopback::requestText(body.empty() ? "GET" : "POST", "/plotmere/php/" + endpoint,
                                              host(), device, body));
    }

    /// What a read gets once the server serves reads again, as it does when it has learned of the connections
    /// that closed while their replies filled what it may hold: it learns of them as it comes to them.
    std::string askOnceServed(const std::string& endpoint, const std::string& device) {
        std::string reply;
        for (const auto deadline = loopback::Clock::now() + 5s;
             loopback::statusOf(reply) != 200 && loopback::Clock::now() < deadline;)
            reply = ask(endpoint, device);
        return reply;
    }

    /// Saves the city with a record that holds `padBytes` more than it needs; gives that record.
    std::string upload(const std::string& id, std::size_t padBytes = 10) {
        std::string record =
            fmt::format(R"({{"cityName":"{}ville","level":10,"pad":"{}"}})", id, std::string(padBytes, 'x'));
        const std::string map = encodeMap(SavedMap(20, std::vector<std::string>(20, "53,1")));
        const std::string reply = ask("set.php", id,
                                      summaryOf(id) + "&data=" + engine::percentEncode(record) +
                                          "&map=" + engine::percentEncode(map));
        EXPECT_EQ(loopback::statusOf(reply), 200) << reply.substr(0, 200);
        return record;
    }

    support::TemporaryFolder folder;
    const std::string database = folder.path + "/plotmere.db";
    std::optional<loopback::ServerProgram> server{std::in_place, database};
};

/// Connections that each send a request a byte every 100 ms, for 30 s at most, until they are let go.
class Tricklers {
public:
    Tricklers(int port, int count) {
        for (int made = 0; made < count; ++made)
            connections.push_back(std::make_unique<Connection>(port));
        sender = std::jthread([this](const std::stop_token& stop) {
            const std::string request = "GET /plotmere/php/gettime.php HTTP/1.1\r\nX-Slow: ";
            for (std::size_t sent = 0; !stop.stop_requested() && sent < 300; ++sent) {
                for (const auto& connection : connections)
                    connection->send(request.substr(std::min(sent, request.size() - 1), 1), 0ms);
                std::this_thread::sleep_for(100ms);
            }
        });
    }

private:
    std::vector<std::unique_ptr<Connection>> connections;
    std::jthread sender;
};

TEST_F(AServerProgram, HoldsNoMoreMemoryForALineOrHeadersWithoutEnd) {
    const std::string header = "X-Pad: " + std::string(8000, 'a') + "\r\n";
    std::string headers;
    while (headers.size() < 64 * 1024)
        headers += header;
    const struct {
        const char* name;
        std::string start;
        std::string piece;
    } cases[] = {
        {"a request line", "GET /", std::string(64 * 1024, 'a')},
        {"a header line", "GET /plotmere/php/gettime.php HTTP/1.1\r\nX-Long: ", std::string(64 * 1024, 'a')},
        {"headers", "GET /plotmere/php/gettime.php HTTP/1.1\r\n", headers},
    };
    constexpr std::size_t bytesEach = 32 << 20;
    for (const auto& [name, start, piece] : cases) {
        SCOPED_TRACE(name);
        const double before = server->residentMiB();
        {
            std::vector<std::unique_ptr<Connection>> clients;
            for (int made = 0; made < 4; ++made) {
                clients.push_back(std::make_unique<Connection>(server->port));
                clients.back()->send(start);
            }
            const auto deadline = loopback::Clock::now() + 30s;
            for (bool isSending = true; isSending && loopback::Clock::now() < deadline;) {
                isSending = false;
                for (const auto& client : clients)
                    if (client->isOpen && client->sentBytes < bytesEach)
                        isSending |= client->send(piece, 100ms);
            }
            expectGrowthBelow(before, 16, "while 4 connections send 32 MiB each");
            for (const auto& client : clients) {
                const std::string reply = client->receive(100ms, 4096);
                const int status = loopback::statusOf(reply);
                EXPECT_TRUE(!client->isOpen || (status >= 400 && status < 500)) << reply.substr(0, 100);
            }
        }
        EXPECT_EQ(loopback::statusOf(ask("gettime.php", "")), 200);
        expectGrowthBelow(before, 16, "once those connections have closed");
    }
}

TEST_F(AServerProgram, HoldsABoundedShareOfBodiesAndRepliesAtOnce) {
    constexpr std::size_t bodyBytes = 15 << 20;
    const std::string form = summaryOf("ann") + "&pad=";
    const double before = server->residentMiB();
    {
        std::vector<std::unique_ptr<Connection>> clients;
        for (int made = 0; made < 8; ++made) {
            clients.push_back(std::make_unique<Connection>(server->port));
            Connection& client = *clients.back();
            const std::string request =
                loopback::requestText("POST", "/plotmere/php/set.php", host(), "ann",
                                      form + std::string(bodyBytes - form.size(), 'x'));
            client.send(request.substr(0, request.size() - 1));
        }
        expectGrowthBelow(before, 112, "while 8 bodies of 15 MiB are held");
        // No reply can be given in the midst of a body: a body that did not fit is refused once it ends.
        int refused = 0;
        for (const auto& client : clients) {
            client->send("x");
            refused += loopback::statusOf(client->receive(5s, 4096)) == 503;
        }
        EXPECT_EQ(refused, 4) << "of 8, when 4 fill what the server may hold at once";
    }

    const std::string record = upload("ann", 6 << 20);
    const double uploaded = server->residentMiB();
    std::vector<std::unique_ptr<Connection>> clients;
    for (int made = 0; made < 24; ++made) {
        clients.push_back(std::make_unique<Connection>(server->port));
        clients.back()->send(loopback::requestText("GET", "/plotmere/php/get.php", host(), "ann"));
    }
    std::this_thread::sleep_for(300ms);
    expectGrowthBelow(uploaded, 96, "while 24 replies of 6 MiB are not read");
    clients.clear();

    // A form that only reads can be answered at length: a city's name and version escape to 6 KiB each, in a
    // list of 500 cities.
    const std::string wide = engine::percentEncode(std::string(1024, '\x01'));
    std::string ids;
    for (int city = 0; city < 500; ++city) {
        const std::string id = fmt::format("wide{}", city);
        ASSERT_EQ(
            loopback::statusOf(ask(
                "set.php", id,
                engine::replaceAll(engine::replaceAll(summaryOf(id), "name=" + id + "ville", "name=" + wide),
                                   "ver=1", "ver=" + wide))),
            200);
        ids += fmt::format("{}'{}'", ids.empty() ? "" : ",", id);
    }
    const std::string friends = loopback::requestText("POST", "/plotmere/php/getfriends.php", host(), "ann",
                                                      "ids=" + engine::percentEncode(ids));
    ASSERT_GT(loopback::bodyOf(exchange(friends)).size(), 5u << 20);
    const double listed = server->residentMiB();
    for (int made = 0; made < 24; ++made) {
        clients.push_back(std::make_unique<Connection>(server->port));
        clients.back()->send(friends);
    }
    int refused = 0;
    for (const auto& client : clients)
        refused += loopback::statusOf(client->receive(10s, 12)) == 503;
    EXPECT_GT(refused, 0) << "of 24 lists of friends of 5.9 MiB that are not read";
    expectGrowthBelow(listed, 96, "while 24 lists of friends of 5.9 MiB are not read");
    clients.clear();
    EXPECT_TRUE(loopback::bodyOf(askOnceServed("get.php", "ann")) == record);
}

TEST_F(AServerProgram, CountsEveryByteOfABodyWhateverItsHeadersDeclare) {
    const struct {
        const char* name;
        std::string headers;
    } cases[] = {
        {"a length and chunks", "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n"},
        {"chunks", "Transfer-Encoding: chunked\r\n"},
    };
    const std::string chunk = fmt::format("10000\r\n{}\r\n", std::string(0x10000, 'x'));
    for (const auto& [name, headers] : cases) {
        SCOPED_TRACE(name);
        const double before = server->residentMiB();
        Connection client(server->port);
        client.send(fmt::format("POST /plotmere/php/set.php HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                                "application/x-www-form-urlencoded\r\n{}\r\n4\r\npad=\r\n",
                                host(), headers));
        while (client.isOpen && client.sentBytes < (128u << 20) && client.send(chunk, 1s)) {
        }
        EXPECT_FALSE(client.isOpen) << "after " << client.sentBytes << " bytes";
        EXPECT_LT(client.sentBytes, 48u << 20);
        // A value of 16 MiB, grown piece by piece, can take twice that.
        expectGrowthBelow(before, 48, "after a body of chunks past 16 MiB");
    }
    EXPECT_EQ(loopback::statusOf(ask("gettime.php", "")), 200);
}

TEST_F(AServerProgram, RefusesAFormOfTooManyFieldsOrCutShortAndChangesNothing) {
    std::string fields;
    while (fields.size() < (15 << 20))
        fields += "a=&";
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"too many fields", summaryOf("ann") + "&" + fields},
        {"a form that ends within an escape", summaryOf("ann") + "&pad=x%4"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        const double before = server->residentMiB();
        const auto start = loopback::Clock::now();
        const std::string reply = ask("set.php", "ann", body);
        EXPECT_EQ(loopback::statusOf(reply), 400) << reply.substr(0, 200);
        EXPECT_LT(loopback::Clock::now() - start, 1s);
        expectGrowthBelow(before, 32, "after the form");
    }
    EXPECT_EQ(loopback::bodyOf(ask("searchleaderboard.php?name=annville", "ann")), "[]");
}

TEST_F(AServerProgram, TakesAFormWhereverItsPiecesEnd) {
    const std::string record = R"({"cityName":"annville","level":10})";
    const std::string body = summaryOf("ann") + "&data=" + engine::percentEncode(record) + "&map=" +
                             engine::percentEncode(encodeMap(SavedMap(20, std::vector<std::string>(20))));
    const std::string request = loopback::requestText("POST", "/plotmere/php/set.php", host(), "ann", body);
    const std::size_t bodyStart = request.size() - body.size();
    // Every place up to the first cells of the map, and about its end.
    std::vector<std::size_t> splits(body.find("&map=") + 40);
    std::iota(splits.begin(), splits.end(), bodyStart);
    for (std::size_t split = request.size() - 40; split < request.size(); ++split)
        splits.push_back(split);
    for (const std::size_t split : splits) {
        Connection client(server->port);
        client.send(request.substr(0, split));
        std::this_thread::sleep_for(5ms); // so that the server reads the first piece alone
        client.send(request.substr(split));
        const std::string reply = client.receive(5s);
        EXPECT_EQ(loopback::statusOf(reply), 200)
            << "split after \"" << body.substr(0, split - bodyStart) << "\": " << loopback::bodyOf(reply);
    }
    EXPECT_EQ(loopback::bodyOf(ask("get.php", "ann")), record);
}

TEST_F(AServerProgram, AnswersTheGameWhileOthersTrickleBodiesOrLeaveRepliesUnread) {
    upload("ann");
    std::vector<std::unique_ptr<Connection>> clients;
    for (int made = 0; made < 4; ++made) {
        clients.push_back(std::make_unique<Connection>(server->port));
        clients.back()->send(fmt::format("POST /plotmere/php/set.php HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\np",
                                         host(), 16 << 20));
    }
    std::this_thread::sleep_for(300ms);
    for (const char* endpoint : {"gettime.php", "get.php"})
        EXPECT_EQ(loopback::statusOf(ask(endpoint, "ann")), 200) << endpoint << " while bodies trickle";
    upload("bob");

    upload("cat", 6 << 20);
    for (int made = 0; made < 24; ++made) {
        clients.push_back(std::make_unique<Connection>(server->port));
        clients.back()->send(loopback::requestText("GET", "/plotmere/php/get.php", host(), "cat"));
    }
    std::this_thread::sleep_for(300ms);
    for (const auto& [endpoint, body] :
         {std::pair("getmyrank.php", ""), std::pair("getfriends.php", "ids=%27cat%27")})
        EXPECT_EQ(loopback::statusOf(ask(endpoint, "ann", body)), 503)
            << endpoint << ", a read, while the replies fill the room";
    // A save, or any other change, is answered, and kept, whatever the others hold.
    const std::string record = upload("dan");
    EXPECT_EQ(loopback::statusOf(ask("setscore.php?score=5", "dan")), 200);
    EXPECT_EQ(
        loopback::statusOf(ask("logbuilding.php?did=dan&building=park&money=1&gold=0&diamonds=0", "dan")),
        200);
    clients.clear();
    EXPECT_TRUE(loopback::bodyOf(askOnceServed("get.php", "dan")) == record);
}

TEST_F(AServerProgram, CutsOffARequestThatIsNotReadWholeInTime) {
    const std::string headers = fmt::format("POST /plotmere/php/set.php HTTP/1.1\r\nHost: {}\r\n", host());
    const std::string body = summaryOf("ann");
    const std::string whole = loopback::requestText("POST", "/plotmere/php/set.php", host(), "ann", body);
    // Each sends its first part at once, then a byte a second, well within the time a connection may be idle.
    const struct {
        const char* name;
        std::string first;
        std::string rest;
    } cases[] = {
        {"headers", headers.substr(0, 10), headers.substr(10)},
        {"a body", whole.substr(0, whole.size() - body.size()), body},
    };
    std::vector<std::unique_ptr<Connection>> clients;
    for (const auto& client : cases) {
        clients.push_back(std::make_unique<Connection>(server->port));
        clients.back()->send(client.first);
    }
    const auto start = loopback::Clock::now();
    for (std::size_t sent = 0; sent < 25; ++sent) {
        std::this_thread::sleep_for(1s);
        for (std::size_t which = 0; which < clients.size(); ++which)
            if (clients[which]->isOpen)
                clients[which]->send(cases[which].rest.substr(sent, 1), 100ms);
        if (std::ranges::none_of(clients, [](const auto& client) { return client->isOpen; }))
            break;
    }
    for (std::size_t which = 0; which < clients.size(); ++which)
        EXPECT_FALSE(clients[which]->isOpen) << cases[which].name << " after 25 s";
    EXPECT_LT(loopback::Clock::now() - start, 20s);
    EXPECT_EQ(loopback::bodyOf(ask("searchleaderboard.php?name=annville", "ann")), "[]");
}

TEST_F(AServerProgram, AnswersEveryChangeThatItMakesHoweverLongItsHeaders) {
    upload("ann");
    const std::string change =
        "/plotmere/php/logbuilding.php?did=ann&building=park&money=1&gold=0&diamonds=0";
    std::size_t tried = 0;
    std::size_t logged = 0;
    // About the room of a connection, where a reply may find too little of it left. A change that is not
    // answered with 200, by a refusal or a connection closed without a status, must not have been made.
    for (std::size_t pad = 26 * 1024; pad < 33 * 1024; pad += 128, ++tried) {
        SCOPED_TRACE(pad);
        const std::string padding = fmt::format("X-Pad: {}\r\n", std::string(pad, 'a'));
        logged += loopback::statusOf(
                      exchange(loopback::requestText("GET", change, host(), "ann", {}, padding))) == 200;
        const std::string id = fmt::format("pad{}", pad);
        const int saved = loopback::statusOf(exchange(
            loopback::requestText("POST", "/plotmere/php/set.php", host(), id, summaryOf(id), padding)));
        EXPECT_EQ(loopback::bodyOf(ask(fmt::format("searchleaderboard.php?name={}ville", id), "ann")) != "[]",
                  saved == 200)
            << saved;
    }
    EXPECT_GT(logged, 0u);
    EXPECT_LT(logged, tried);
    EXPECT_EQ(nlohmann::json::parse(loopback::bodyOf(ask("getbuildinghistory.php", "ann"))).size(), logged);
}

TEST_F(AServerProgram, AnswersARangeWithTheWholeReplyOnce) {
    const std::string record = upload("ann", 100'000);
    std::string parts = "bytes=0-";
    for (int part = 1; part < 50; ++part)
        parts += ",0-";
    for (const std::string& range : {parts, std::string("bytes=2-9")}) {
        SCOPED_TRACE(range);
        const std::string reply = exchange(loopback::requestText(
            "GET", "/plotmere/php/get.php", host(), "ann", {}, fmt::format("Range: {}\r\n", range)));
        EXPECT_EQ(loopback::statusOf(reply), 200);
        EXPECT_EQ(loopback::bodyOf(reply).size(), record.size());
        EXPECT_TRUE(loopback::bodyOf(reply) == record);
    }
}

TEST_F(AServerProgram, AnswersTheGameAtOnceWhileIdleAndTricklingClientsStand) {
    upload("ann");
    std::vector<std::unique_ptr<Connection>> idle;
    idle.reserve(140);
    for (int made = 0; made < 140; ++made)
        idle.push_back(std::make_unique<Connection>(server->port));
    const Tricklers tricklers(server->port, 14);
    for (const char* endpoint : {"gettime.php", "get.php", "getmyrank.php"}) {
        Connection game(server->port);
        game.send(loopback::requestText("GET", fmt::format("/plotmere/php/{}", endpoint), host(), "ann"));
        EXPECT_EQ(loopback::statusOf(game.receive(5s)), 200) << endpoint << ", within 5 s";
    }
}

TEST_F(AServerProgram, EndsAtASignalWhatItsClientsDoAndKeepsEveryAcknowledgedSave) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string record = upload("ann", static_cast<std::size_t>(signal)); // a record of its own
        const Tricklers tricklers(server->port, 2);
        Connection uploading(server->port);
        uploading.send(loopback::requestText("POST", "/plotmere/php/set.php", host(), "bob",
                                             summaryOf("bob") + std::string(1000, 'x'))
                           .substr(0, 400));
        std::this_thread::sleep_for(300ms);
        server->send(signal);
        EXPECT_EQ(server->exitStatus(1s), 0) << "within a second of the signal";

        server.emplace(database);
        EXPECT_EQ(loopback::bodyOf(ask("get.php", "ann")), record);
        EXPECT_EQ(loopback::bodyOf(ask("get.php", "bob")), "null");
    }
}

TEST_F(AServerProgram, AnswersOnlyRequestsAddressedToItself) {
    const std::string port = std::to_string(server->port);
    const std::string otherPort = std::to_string(server->port == 65535 ? 1 : server->port + 1);
    const struct {
        const char* method;
        const char* endpoint;
        std::string host;
        int status;
    } cases[] = {
        {"GET", "gettime.php", "127.0.0.1:" + port, 200},
        {"GET", "gettime.php", "localhost:" + port, 200},
        {"GET", "gettime.php", "LocalHost:" + port, 200},
        {"GET", "gettime.php", "[::1]:" + port, 200},
        {"GET", "gettime.php", "evil.example:" + port, 421},
        {"GET", "gettime.php", "127.0.0.1.evil.example:" + port, 421},
        {"GET", "gettime.php", "127.0.0.1:" + otherPort, 421},
        {"GET", "gettime.php", "127.0.0.1", 421},
        {"GET", "gettime.php", "", 421},
        {"POST", "set.php", "evil.example:" + port, 421},
        {"DELETE", "gettime.php", "127.0.0.1:" + port, 405},
        {"GET", "nothing.php", "127.0.0.1:" + port, 404},
    };
    for (const auto& [method, endpoint, host, status] : cases) {
        const std::string reply =
            exchange(loopback::requestText(method, fmt::format("/plotmere/php/{}", endpoint), host, "ann",
                                           method == std::string("POST") ? summaryOf("ann") : ""));
        EXPECT_EQ(loopback::statusOf(reply), status) << method << " " << endpoint << " for " << host;
    }
    EXPECT_EQ(loopback::bodyOf(ask("searchleaderboard.php?name=annville", "ann")), "[]");
}

TEST_F(AServerProgram, LetsASecondStartOnItsPortFailWithoutMakingADatabase) {
    for (const std::string& second : {folder.path + "/second.db", folder.path + "/new/second.db"}) {
        SCOPED_TRACE(second);
        loopback::ServerProgram other(second, server->port, folder.path + "/second.errors");
        EXPECT_FALSE(other.isListening());
        EXPECT_EQ(other.exitStatus(10s), 1);
        EXPECT_THAT(engine::readFile(other.errors).value_or(""), HasSubstr("port"));
        EXPECT_FALSE(std::filesystem::exists(second));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/new"));
    EXPECT_EQ(loopback::statusOf(ask("gettime.php", "")), 200);
}

} // namespace
} // namespace plotmere
