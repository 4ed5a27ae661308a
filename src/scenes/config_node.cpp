#include "scenes/config_node.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "scenes/config_error.h"

namespace scenes {

using nlohmann::json;

ConfigNode ConfigNode::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ConfigError(path, "(file)", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

ConfigNode ConfigNode::Parse(const std::string& text, const std::string& path) {
    std::shared_ptr<json> doc;
    try {
        doc = std::make_shared<json>(json::parse(text));
    } catch (const json::parse_error& e) {
        // e.byte tells where the text stops being JSON.
        throw ConfigError(path, "(file)", "is not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    const json* root = doc.get();
    return ConfigNode(std::move(doc), root, path, "");
}

const char* ConfigNode::TypeName() const { return value_->type_name(); }

void ConfigNode::Fail(const std::string& problem) const {
    throw ConfigError(file_, path_.empty() ? "(top level)" : path_, problem);
}

ConfigNode ConfigNode::operator[](const std::string& key) const {
    if (!value_->is_object()) Fail(std::string("must be an object, not ") + TypeName());
    std::string childPath = path_.empty() ? key : path_ + "." + key;
    auto it = value_->find(key);
    if (it == value_->end()) throw ConfigError(file_, childPath, "is missing");
    return ConfigNode(doc_, &*it, file_, childPath);
}

bool ConfigNode::Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }

ConfigNode ConfigNode::operator[](size_t i) const {
    if (!value_->is_array()) Fail(std::string("must be an array, not ") + TypeName());
    std::string childPath = path_ + "[" + std::to_string(i) + "]";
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
    if (!value_->is_number_integer() && !(value_->is_number_float() && std::floor(value_->get<double>()) ==
                                                                           value_->get<double>()))
        Fail(std::string("must be a whole number, not ") + (value_->is_number() ? "a fraction" : TypeName()));
    double v = value_->get<double>();
    if (v < min || v > max)
        Fail(value_->dump() + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(v);
}

float ConfigNode::Float(float min, float max) const {
    if (!value_->is_number()) Fail(std::string("must be a number, not ") + TypeName());
    double v = value_->get<double>();
    if (!(v >= min && v <= max)) {
        std::ostringstream range;
        range << min << " to " << max;
        Fail(value_->dump() + " is outside " + range.str());
    }
    return static_cast<float>(v);
}

std::string ConfigNode::String() const {
    if (!value_->is_string()) Fail(std::string("must be a string, not ") + TypeName());
    auto s = value_->get<std::string>();
    if (s.empty()) Fail("must not be empty");
    return s;
}

}  // namespace scenes
