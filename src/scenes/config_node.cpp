#include "scenes/config_node.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/config_error.h"

namespace scenes {

using nlohmann::json;

ConfigNode ConfigNode::Load(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, so the byte position in a parse error
    // matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ConfigError(path, "(file)", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

namespace {

/// Follows the reader through the document, so that a text that stops being
/// JSON, or a number too large to hold, is reported with the field it is in.
/// A key given twice in one object is refused: the reader would keep the last
/// and drop the first without a word.
class FieldTracker {
public:
    explicit FieldTracker(const std::string& file) : file_(file) {}

    bool operator()(int, json::parse_event_t event, json& parsed) {
        using Event = json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                StartElement();
                frames_.push_back({event == Event::array_start, {}, 0, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                break;
            case Event::key:
                frames_.back().key = parsed.get<std::string>();
                if (!frames_.back().keys.insert(frames_.back().key).second)
                    throw ConfigError(file_, Path(), "is given twice in the same object");
                break;
            case Event::value:
                StartElement();
                break;
        }
        return true;
    }

    /// The field being read: containers above it are at their current entry, the
    /// innermost one at the key just read or the entry about to start.
    std::string Path() const {
        if (frames_.empty()) return "(file)";
        std::string path;
        for (size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool innermost = i + 1 == frames_.size();
            if (f.array) {
                // An innermost array points at the entry about to start: after two values of "[1,
                // 2, x" the count is 2 and the field is [2]. An outer array has already counted
                // the entry being read, so it takes one less.
                path += "[" + std::to_string(innermost ? f.entries : f.entries - 1) + "]";
            } else {
                if (!path.empty()) path += '.';
                path += ConfigNode::Printable(f.key);
            }
        }
        if (path.empty()) return "(top level)";
        // A field nested thousands deep is named by its two ends.
        constexpr size_t kEnd = 60;
        if (path.size() > 3 * kEnd) path = path.substr(0, kEnd) + "..." + path.substr(path.size() - kEnd);
        return path;
    }

private:
    void StartElement() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().entries;
    }
    struct Frame {
        bool array;
        std::string key;
        size_t entries;
        std::set<std::string> keys;  // of an object, every key read so far
    };
    const std::string& file_;
    std::vector<Frame> frames_;
};

}  // namespace

ConfigNode ConfigNode::Parse(const std::string& text, const std::string& path) {
    std::shared_ptr<json> doc;
    FieldTracker tracker(path);
    try {
        doc = std::make_shared<json>(json::parse(text, std::ref(tracker)));
    } catch (const json::parse_error& e) {
        // e.byte tells where the text stops being JSON.
        throw ConfigError(path, tracker.Path(), "is not valid JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const json::out_of_range&) {
        throw ConfigError(path, tracker.Path(), "is a number too large to read");
    } catch (const json::exception& e) {
        throw ConfigError(path, tracker.Path(), std::string("cannot be read: ") + e.what());
    }
    // The reader stops at a NUL byte as if the file ended there; whatever
    // follows it would be dropped unseen.
    if (const size_t nul = text.find('\0'); nul != std::string::npos)
        throw ConfigError(path, "(file)", "has a NUL byte at byte " + std::to_string(nul) + " after the document");
    const json* root = doc.get();
    return ConfigNode(std::move(doc), root, path, "");
}

std::string ConfigNode::Printable(const std::string& text) {
    constexpr size_t kShown = 60;
    std::string out;
    // The limit counts bytes of the input: a 75-byte text shows its first 60, then "... (75
    // bytes)". Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters readable.
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

const char* ConfigNode::TypeName() const { return value_->type_name(); }

void ConfigNode::Fail(const std::string& problem) const {
    throw ConfigError(file_, path_.empty() ? "(top level)" : path_, problem);
}

ConfigNode ConfigNode::operator[](const std::string& key) const {
    if (!value_->is_object()) Fail(std::string("must be an object, not ") + TypeName());
    std::string childPath = path_.empty() ? key : path_ + "." + key;
    auto it = value_->find(key);
    // Thrown directly rather than through Fail, so that the message names the absent member and
    // not the object around it.
    if (it == value_->end()) throw ConfigError(file_, childPath, "is missing");
    return ConfigNode(doc_, &*it, file_, childPath);
}

bool ConfigNode::Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }

ConfigNode ConfigNode::operator[](size_t i) const {
    if (!value_->is_array()) Fail(std::string("must be an array, not ") + TypeName());
    std::string childPath = path_ + "[" + std::to_string(i) + "]";
    // The bound is checked first because indexing a const json array past its end is undefined.
    if (i >= value_->size()) throw ConfigError(file_, childPath, "is missing");
    return ConfigNode(doc_, &(*value_)[i], file_, childPath);
}

size_t ConfigNode::ArraySize(size_t minSize, size_t maxSize) const {
    if (!value_->is_array()) Fail(std::string("must be an array, not ") + TypeName());
    size_t n = value_->size();
    if (n < minSize || n > maxSize) {
        std::string want = minSize == maxSize ? std::to_string(minSize)
                                              : std::to_string(minSize) + " to " + std::to_string(maxSize);
        Fail("has " + std::to_string(n) + " entries, expected " + want);
    }
    return n;
}

int ConfigNode::Int(int min, int max) const {
    // A float without a fraction counts as whole: 5.0 passes, 2.5 does not.
    if (!value_->is_number_integer() && !(value_->is_number_float() && std::floor(value_->get<double>()) ==
                                                                           value_->get<double>()))
        Fail(std::string("must be a whole number, not ") + (value_->is_number() ? "a fraction" : TypeName()));
    // Compared as a double, which holds each int exactly, so 3000000000 is refused before the cast
    // could overflow.
    double v = value_->get<double>();
    if (v < min || v > max)
        Fail(value_->dump() + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(v);
}

// The double 0.1 lies slightly below 0.1f, so comparing doubles would refuse a 0.1 from the file
// against a minimum of 0.1f.
float ConfigNode::Float(float min, float max) const {
    if (!value_->is_number()) Fail(std::string("must be a number, not ") + TypeName());
    // Compared as the float it is kept in, so that a bound written in the file
    // as it is written in the code (0.1) is inside.
    const double v = value_->get<double>();
    // Casting a double beyond the range of float is undefined, so such a number gets 0 as a filler
    // and is refused below whatever the bounds are.
    const bool representable = std::fabs(v) <= std::numeric_limits<float>::max();
    const float f = representable ? static_cast<float>(v) : 0.0f;
    if (!representable || !(f >= min && f <= max)) {
        std::ostringstream range;
        range << min << " to " << max;
        Fail(value_->dump() + " is outside " + range.str());
    }
    return f;
}

std::string ConfigNode::String() const {
    if (!value_->is_string()) Fail(std::string("must be a string, not ") + TypeName());
    auto s = value_->get<std::string>();
    if (s.empty()) Fail("must not be empty");
    return s;
}

}  // namespace scenes
