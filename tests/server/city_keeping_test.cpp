#include "engine/core/curl_http_client.hpp"
#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "server/database.hpp"
#include "server/loopback.hpp"
#include "state/cipher.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

struct Reply {
    int status = 0;
    std::string body;
};

/// Requests as the game forms them, each answered before `send` returns.
class Wire {
public:
    explicit Wire(const server::LocalServer& server) : base(server.dataServerBaseUrl()) {}

    Reply send(const std::string& id, const std::string& endpoint, std::optional<std::string> body = {}) {
        Reply reply;
        curl.send(scope, {base + endpoint, {{"device", id}, {"hash", plotmere::md5Hex(id)}}, std::move(body)},
                  [&reply](const engine::HttpResponse& response) {
                      reply = {response.status, response.body};
                  });
        curl.finishTransfers(30s);
        scheduler.step();
        return reply;
    }

    /// A city of level 10 with a record that names it, and a small map.
    void save(const std::string& id, const std::string& figures = "res=100&com=100&ind=0") {
        const std::string map = json(std::vector(20, std::vector<std::string>(20, id))).dump();
        const std::string record = json{{"deviceID", id}}.dump();
        const std::string body =
            fmt::format("did={}&name={}&email=&ver=1&lev=10&xp=1&{}&hap=1&net=1&eco=1&data={}&map={}", id, id,
                        figures, engine::percentEncode(record), engine::percentEncode(map));
        ASSERT_EQ(send(id, "set.php", body).status, 200) << id;
    }

    /// The id in the record that get.php gives the city.
    std::string recordOf(const std::string& id) {
        return json::parse(send(id, "get.php").body).at("deviceID");
    }

    json leaderboard(const std::string& sortKey) {
        return json::parse(send("reader", "getleaderboard.php?sort=" + sortKey).body);
    }

private:
    std::string base;
    engine::Scheduler scheduler;
    engine::Scope scope{scheduler};
    engine::CurlHttpClient curl{scheduler};
};

struct CityKeeping : testing::Test, loopback::Server {
    Wire wire{*running};
    const std::string database = folder.path + "/plotmere.db";
};

/// In octal, as `ls` and `chmod` give it.
std::string modeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? fmt::format("{:o}", status.st_mode & 0777) : "missing";
}

TEST_F(CityKeeping, KeepsTheDatabaseAndItsSideFilesPrivateHoweverTheyWereLeft) {
    // As any program of the user's may run, and as the server itself did before.
    const mode_t umaskBefore = ::umask(S_IWGRP | S_IWOTH);
    const server::LocalServer fresh(folder.path + "/fresh.db", 0);
    Wire(fresh).save("new");
    for (const char* file : {"/fresh.db", "/fresh.db-wal", "/fresh.db-shm"})
        EXPECT_EQ(modeOf(folder.path + file), "600") << file;

    // What a server ended without closing the database leaves: the latest save is in the log alone.
    wire.save("ann");
    const std::string left = folder.path + "/left.db";
    for (const std::string side : {"", "-wal"}) {
        fs::copy_file(database + side, left + side);
        fs::permissions(left + side, fs::perms(0644));
    }
    running.emplace(left, 0);
    Wire later(*running);
    EXPECT_EQ(later.recordOf("ann"), "ann");
    for (const std::string side : {"", "-wal", "-shm"})
        EXPECT_EQ(modeOf(left + side), "600") << side;

    // Through a link, whose file's side files lie beside the file, not the link.
    const std::string aside = folder.path + "/aside/kept.db";
    fs::create_directory(folder.path + "/aside");
    for (const std::string side : {"", "-wal"}) {
        fs::copy_file(left + side, aside + side);
        fs::permissions(aside + side, fs::perms(0644));
    }
    fs::create_symlink(aside, folder.path + "/linked.db");
    running.emplace(folder.path + "/linked.db", 0);
    EXPECT_EQ(Wire(*running).recordOf("ann"), "ann");
    for (const std::string side : {"", "-wal", "-shm"})
        EXPECT_EQ(modeOf(aside + side), "600") << side;
    ::umask(umaskBefore);
}

TEST_F(CityKeeping, MakesTheMissingFoldersOfTheDatabaseOrSaysWhyItCannot) {
    const std::string town = folder.path + "/town/north";
    Wire(server::LocalServer(town + "/plotmere.db", 0)).save("ann");
    EXPECT_EQ(modeOf(town), "700");
    EXPECT_EQ(modeOf(folder.path + "/town"), "700");
    EXPECT_EQ(modeOf(town + "/plotmere.db"), "600");

    ASSERT_FALSE(engine::replaceFile(folder.path + "/file", "not a folder"));
    // Which no one may find taken from them: the server's own mode is not to be laid on it.
    const std::string pipe = folder.path + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        std::string database;
        const char* reason;
    } cases[] = {
        {folder.path + "/file/plotmere.db", "Not a directory"},
        {folder.path + "/file/deeper/plotmere.db", "Not a directory"},
        {town, "Is a directory"},
        {pipe, "is not a plain file"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            const server::LocalServer opened(file, 0);
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(file));
            EXPECT_THAT(failure.what(), HasSubstr(reason));
        }
    }
    EXPECT_EQ(modeOf(pipe), "644");
}

TEST_F(CityKeeping, LinksTheCallersOwnCityAloneToTheCityThatPlays) {
    for (const char* id : {"la", "lb", "lc", "ld"})
        wire.save(id);
    ASSERT_EQ(wire.send("lb", "linkgames.php?linkdid=lc").status, 200);
    ASSERT_EQ(wire.send("la", "linkgames.php?linkdid=lb").status, 200);
    EXPECT_EQ(wire.recordOf("lb"), "lc");
    EXPECT_EQ(wire.recordOf("la"), "lc");
    EXPECT_EQ(wire.leaderboard("pm").size(), 2u);
    // A link to the caller itself, whose own link leads on, changes nothing.
    for (const char* id : {"la", "lb"})
        EXPECT_EQ(wire.send(id, fmt::format("linkgames.php?linkdid={}", id)).status, 400) << id;
    EXPECT_EQ(wire.recordOf("lb"), "lc");
    EXPECT_EQ(wire.recordOf("la"), "lc");

    // Through lb, la's city is lc's: leading lc back to either would make a city its own link.
    for (const char* from : {"la", "lb"})
        EXPECT_EQ(wire.send("lc", fmt::format("linkgames.php?linkdid={}", from)).status, 400) << from;
    ASSERT_EQ(wire.send("lc", "linkgames.php?linkdid=ld").status, 200);
    for (const char* id : {"la", "lb", "lc"})
        EXPECT_EQ(wire.recordOf(id), "ld") << id;

    wire.save("lc");
    EXPECT_EQ(wire.recordOf("la"), "lc");
    EXPECT_EQ(wire.leaderboard("pm").size(), 2u);
}

TEST_F(CityKeeping, StoresAndReportsOnlyFiniteFigures) {
    wire.save("huge", "res=1e308&com=0&ind=0&rank1=20&rank2=1e308&rank3=0&rank4=0&rank5=0&rank6=0");
    wire.save("lopsided", "res=1e308&com=1e308&ind=1e308");
    for (const char* sortKey : {"pm", "residential", "net", "random"})
        for (const json& row : wire.leaderboard(sortKey))
            EXPECT_TRUE(row.at("value").is_number()) << sortKey << " " << row;
    EXPECT_EQ(wire.leaderboard("pm").at(0).at("deviceid"), "huge");

    // A figure that an earlier server let overflow.
    running.reset();
    server::Database(database).execute("UPDATE cities SET pm = 9e999");
    running.emplace(database, 0);
    for (const json& row : Wire(*running).leaderboard("pm"))
        EXPECT_TRUE(row.at("value").is_number()) << row;
}

/// The program started in a folder of its own, until it prints its settings or ends, then asked to end.
struct Ended {
    std::string output;
    int status = -1;
};

Ended runServer(const std::string& folder, const std::vector<std::string>& arguments) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(PLOTMERE_SERVER)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (::chdir(folder.c_str()) == 0 && ::dup2(pipe[1], 1) == 1 && ::dup2(pipe[1], 2) == 2)
            ::execv(PLOTMERE_SERVER, argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    Ended run;
    char bytes[4096];
    pollfd readable{.fd = pipe[0], .events = POLLIN};
    while (!run.output.ends_with("}\n") && ::poll(&readable, 1, 10'000) == 1) {
        const ssize_t size = ::read(pipe[0], bytes, sizeof bytes);
        if (size <= 0)
            break;
        run.output.append(bytes, static_cast<std::size_t>(size));
    }
    ::close(pipe[0]);
    ::kill(child, SIGTERM);
    ::waitpid(child, &run.status, 0);
    return run;
}

TEST(ServerProgram, KeepsItsCitiesInTheFileNamedAndRefusesAnEmptyName) {
    const support::TemporaryFolder folder;
    const Ended refused = runServer(folder.path, {"--port", "0", "--db", ""});
    EXPECT_THAT(refused.output, HasSubstr("--db"));
    EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) != 0) << refused.output;

    // Names that SQLite would take for a database in memory, or for an address, are files too.
    for (const char* name : {":memory:", "file:town.db"}) {
        const Ended run = runServer(folder.path, {"--port", "0", "--db", name});
        EXPECT_THAT(run.output, HasSubstr("dataServerBaseUrl")) << name;
        EXPECT_TRUE(fs::exists(folder.path + "/" + name)) << name;
    }
}

} // namespace
