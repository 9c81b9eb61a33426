#include "server/database.hpp"

#include "engine/core/descriptor.hpp"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

namespace server {
namespace {

constexpr int busyTimeoutMs = 5000;

/// The files that SQLite keeps beside a database, with the database's own permissions when it makes them.
constexpr std::array sideFiles = {"-wal", "-shm", "-journal"};

[[noreturn]] void failWithErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// As SQLite takes a plain file: alone, a name such as ":memory:" or "file:x" means something else to it.
std::string plainFileName(const std::string& file) {
    if (file.empty())
        throw std::runtime_error("the name of the database file is empty");
    return file.starts_with('/') ? file : "./" + file;
}

/// Makes the missing folders on the way to the database, each the user's alone.
void makeFolders(const std::string& file) {
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(file).parent_path()) {
        folder /= part;
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            failWithErrno("cannot make the folder " + folder.string() + " for the database " + file);
    }
}

/// Takes the group's and others' permissions from `name`, a plain file that is open: a file of another kind,
/// such as a device, is refused, not changed.
void makePrivate(int descriptor, const std::string& name) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        failWithErrno("cannot make " + name + " private to the user");
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(name + " is not a plain file");
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(descriptor, status.st_mode & S_IRWXU) != 0)
        failWithErrno("cannot make " + name + " private to the user");
}

/// The database holds e-mail addresses: it, and whatever SQLite left beside it, is the user's alone. SQLite
/// keeps its side files beside the file that a link leads to.
void preparePrivateFile(const std::string& path, const std::string& file) {
    makeFolders(file);
    // Opened for writing once, so that a file that the server could only read is told of before it serves.
    const engine::Descriptor database(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, S_IRUSR | S_IWUSR));
    if (!database.isOpen())
        failWithErrno("cannot open the database " + file);
    makePrivate(database.number, "the database " + file);
    std::error_code unresolved;
    const std::string real = std::filesystem::canonical(path, unresolved).string();
    if (unresolved)
        throw std::system_error(unresolved, "cannot find the database " + file);
    for (const char* side : sideFiles) {
        const engine::Descriptor left(
            ::open((real + side).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (left.isOpen())
            makePrivate(left.number, file + side);
        else if (errno != ENOENT)
            failWithErrno("cannot make " + file + side + " private to the user");
    }
}

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

nlohmann::json readRow(sqlite3_stmt* statement) {
    auto row = nlohmann::json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: row[name] = sqlite3_column_int64(statement, column); break;
        case SQLITE_FLOAT: row[name] = sqlite3_column_double(statement, column); break;
        case SQLITE_TEXT:
            row[name] = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            break;
        default: break;
        }
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    const std::string path = plainFileName(file);
    preparePrivateFile(path, file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    if (status != SQLITE_OK)
        throw std::runtime_error("cannot open the database " + file + ": " + sqlite3_errmsg(opened));
    sqlite3_busy_timeout(opened, busyTimeoutMs);
}

void Database::execute(Sql script) {
    check(sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr));
}

nlohmann::json Database::query(Sql statement, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), statement.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values)
        check(bindValue(prepared, ++index, value));

    auto rows = nlohmann::json::array();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(readRow(prepared));
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace server
