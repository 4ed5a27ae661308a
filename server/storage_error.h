// A failure of the database itself (unreachable, full, corrupt). Its text is
// for the operator's log only; players see a generic message.
#pragma once

#include <stdexcept>
#include <string>

namespace server {

class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace server
