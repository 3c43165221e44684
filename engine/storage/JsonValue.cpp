#include "engine/storage/JsonValue.h"
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
const JsonValue g_null;
const JsonValue::Items g_noItems;
const JsonValue::Members g_noMembers;

// Builds our tree straight from the parser's events: no second tree, and the nesting depth is
// checked before it can grow, so a hostile file cannot exhaust the stack of anyone walking it.
class TreeBuilder {
public:
    using Json = nlohmann::json;

    JsonValue root;
    std::string error;

    bool null() { return Add(JsonValue()); }
    bool boolean(bool b) { return Add(JsonValue(b)); }
    bool number_integer(Json::number_integer_t i) { return Add(JsonValue(static_cast<int64_t>(i))); }
    bool number_unsigned(Json::number_unsigned_t u) {
        // Beyond the signed range a number can only be approximate.
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Add(JsonValue(static_cast<double>(u)));
        return Add(JsonValue(static_cast<int64_t>(u)));
    }
    bool number_float(Json::number_float_t d, const Json::string_t&) { return Add(JsonValue(d)); }
    bool string(Json::string_t& s) { return Add(JsonValue(std::move(s))); }
    bool binary(Json::binary_t&) { return Add(JsonValue()); }
    bool start_object(std::size_t) { return Open(JsonValue::Object()); }
    bool key(Json::string_t& k) {
        _key = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error = ex.what();
        return false;
    }

private:
    // Where the value went, so a container can be filled next.
    JsonValue* Add(JsonValue v) {
        if (_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        JsonValue* parent = _stack.back();
        if (parent->IsArray()) return parent->Push(std::move(v));
        return parent->Append(_key, std::move(v));
    }
    bool Open(JsonValue container) {
        if (static_cast<int>(_stack.size()) >= JsonValue::MaxDepth) {
            error = "nested deeper than " + std::to_string(JsonValue::MaxDepth) + " levels";
            return false;
        }
        _stack.push_back(Add(std::move(container)));
        return true;
    }
    bool Close() {
        _stack.pop_back();
        return true;
    }

    std::vector<JsonValue*> _stack;
    std::string _key;
};

nlohmann::ordered_json ToNlohmann(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return nullptr;
        case JsonValue::Type::Bool: return v.AsBool();
        case JsonValue::Type::Int: return v.AsInt();
        case JsonValue::Type::Double: return v.AsDouble();
        case JsonValue::Type::String: return v.AsString();
        case JsonValue::Type::Array: {
            auto out = nlohmann::ordered_json::array();
            for (const JsonValue& item : v.items()) out.push_back(ToNlohmann(item));
            return out;
        }
        case JsonValue::Type::Object: {
            auto out = nlohmann::ordered_json::object();
            for (const auto& [key, item] : v.members()) out[key] = ToNlohmann(item);
            return out;
        }
    }
    return nullptr;
}
}  // namespace

JsonValue::JsonValue(float f) : _v(static_cast<double>(f)) {
    if (!std::isfinite(f)) return;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, f);
    double d = 0;
    if (ec == std::errc() && std::from_chars(text, end, d).ec == std::errc()) _v = d;
}

bool JsonValue::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_v) : fallback; }
int64_t JsonValue::AsInt(int64_t fallback) const { return IsInt() ? std::get<int64_t>(_v) : fallback; }

double JsonValue::AsDouble(double fallback) const {
    if (IsDouble()) return std::get<double>(_v);
    if (IsInt()) return static_cast<double>(std::get<int64_t>(_v));
    return fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(_v) : std::string(fallback);
}

size_t JsonValue::Size() const {
    if (IsArray()) return std::get<Items>(_v).size();
    if (IsObject()) return std::get<Members>(_v).size();
    return 0;
}

const JsonValue& JsonValue::At(size_t index) const {
    const Items& list = items();
    return index < list.size() ? list[index] : g_null;
}

JsonValue* JsonValue::Push(JsonValue item) {
    if (IsNull()) _v = Items{};
    if (!IsArray()) return nullptr;
    return &std::get<Items>(_v).emplace_back(std::move(item));
}

const JsonValue::Items& JsonValue::items() const { return IsArray() ? std::get<Items>(_v) : g_noItems; }
const JsonValue::Members& JsonValue::members() const { return IsObject() ? std::get<Members>(_v) : g_noMembers; }

const JsonValue* JsonValue::Find(std::string_view key) const {
    const Members& list = members();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* v = Find(key);
    return v ? *v : g_null;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (IsNull()) _v = Members{};
    if (!IsObject()) return;
    if (JsonValue* existing = const_cast<JsonValue*>(Find(key))) {
        *existing = std::move(value);
        return;
    }
    Append(key, std::move(value));
}

JsonValue* JsonValue::Append(std::string_view key, JsonValue value) {
    if (IsNull()) _v = Members{};
    if (!IsObject()) return nullptr;
    return &std::get<Members>(_v).emplace_back(std::string(key), std::move(value)).second;
}

bool JsonValue::Remove(std::string_view key) {
    if (!IsObject()) return false;
    return std::erase_if(std::get<Members>(_v), [&](const auto& m) { return m.first == key; }) > 0;
}

JsonParseResult JsonValue::Parse(std::string_view text) {
    JsonParseResult result;
    TreeBuilder builder;
    try {
        result.ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        result.ok = false;
        builder.error = e.what();
    }
    if (!result.ok) {
        result.error = builder.error.empty() ? "malformed JSON" : builder.error;
        return result;
    }
    result.value = std::move(builder.root);
    return result;
}

std::string JsonValue::Dump(bool pretty) const {
    try {
        return ToNlohmann(*this).dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";  // only allocation can fail here
    }
}

}  // namespace engine
