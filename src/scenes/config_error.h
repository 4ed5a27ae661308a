#pragma once
// ConfigError: a configuration file that cannot be used. The message names the
// file and the field: "data/lines.json: lines[3].rowIndex[2]: 5 is not a row (0 to 2)".
#include <stdexcept>
#include <string>

namespace scenes {

class ConfigError : public std::runtime_error {
public:
    ConfigError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + ": " + field + ": " + problem), file_(file), field_(field) {}

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace scenes
