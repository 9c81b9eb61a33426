#include "server/database.hpp"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int busyTimeoutMs = 5000;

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
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    check(status);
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
