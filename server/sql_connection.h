// One open connection to the SQL database, used inside a transaction.
// Queries are written once with $1, $2, ... placeholders; every value goes
// in as a bound parameter, never into the SQL text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using SqlParam = std::variant<std::nullptr_t, std::int64_t, std::string>;
// A result row: each column as text, or nothing for NULL.
using SqlRow = std::vector<std::optional<std::string>>;

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs one statement and returns its rows (none for statements without a
    // result). Throws StorageError on any database failure.
    virtual std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlParam>& params = {}) = 0;
};

}  // namespace server
