#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace server {

/// The text of a statement. Only a constant converts to it, so no request can become part of one.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// A connection to an SQLite file. Every failure throws `std::runtime_error`.
class Database {
public:
    using Value = std::variant<std::nullptr_t, double, std::string_view>;

    /// Makes the file, and the folders on its way, when missing; the file and its side files become the
    /// user's alone.
    explicit Database(const std::string& file);

    /// Runs statements that take no values.
    void execute(Sql script);
    /// Runs one statement with its values bound to ?1, ?2 and so on. The result is an array with an
    /// object for each row, keyed by column name; NULL columns are left out.
    nlohmann::json query(Sql statement, std::initializer_list<Value> values = {});

    /// Undoes everything since its construction, unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database) : database(database) { database.execute("BEGIN"); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit() { database.execute("COMMIT"); }

    private:
        Database& database;
    };

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
