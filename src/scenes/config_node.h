#pragma once
// ConfigNode: a value inside a parsed JSON configuration file, with the path
// that leads to it ("payTable.item3[1]"), so that every problem found while
// reading it is reported as a ConfigError naming the file and the field.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace scenes {

class ConfigNode {
public:
    /// Reads and parses a file; a missing file, invalid JSON, a key given twice in one object
    /// or a NUL byte after the document is a ConfigError.
    static ConfigNode Load(const std::string& path);
    /// Parses text as if it were the file `path` (for fixtures).
    static ConfigNode Parse(const std::string& text, const std::string& path);

    /// The member `key` of an object; a ConfigError when this is not an object or the key is missing.
    ConfigNode operator[](const std::string& key) const;
    bool Has(const std::string& key) const;
    /// Entry i of an array.
    ConfigNode operator[](size_t i) const;

    /// The number of entries of an array holding between minSize and maxSize entries.
    size_t ArraySize(size_t minSize, size_t maxSize) const;
    /// A whole number within [min, max].
    int Int(int min, int max) const;
    /// A number within [min, max], compared as the float it is kept in.
    float Float(float min, float max) const;
    /// A non-empty string.
    std::string String() const;

    /// A text from a file made fit for a message: control characters escaped,
    /// cut short when long.
    static std::string Printable(const std::string& text);

    /// Throws a ConfigError about this field.
    [[noreturn]] void Fail(const std::string& problem) const;

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }

private:
    ConfigNode(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* value, std::string file,
               std::string path)
        : doc_(std::move(doc)), value_(value), file_(std::move(file)), path_(std::move(path)) {}
    const char* TypeName() const;

    std::shared_ptr<const nlohmann::json> doc_;  // keeps the document alive
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace scenes
