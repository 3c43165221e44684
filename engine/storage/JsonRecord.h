// Plain records to and from JSON text, without the record seeing any JSON library.
//
// A record lists its fields once, in the order they are written:
//
//     struct Progress {
//         std::string name;
//         int count = 0;
//         std::vector<int> items;
//         template <class V> void Fields(V& v) { v("name", name); v("count", count); v("items", items); }
//     };
//     std::string text = engine::JsonRecord::ToJson(progress);
//     auto read = engine::JsonRecord::FromJson<Progress>(text);   // read.ok, read.value
//
// Reading rules, so that an old, newer or damaged file still loads what it can:
//  - a field missing from the text keeps the value the record starts with;
//  - a member the record does not know is ignored;
//  - a field of the wrong type (or a number out of the field's range) keeps its starting value,
//    and the call logs one warning naming every such field;
//  - empty text (or only white space) means "no record": ok = false, empty = true;
//  - malformed JSON or a top level that is not an object is ok = false with the error; never a throw.
// Field types: bool, integers (as JSON integers; int64 exact over its whole range), enums (as
// their integer), float and double (floats written in their shortest form that reads back to the
// same float), std::string, std::vector of any of these, nested records, Vector2/3/4 as
// {"x","y","z","w"} and Color as {"r","g","b","a"}. An integer field does not take 3.0; a float
// field takes 3.
#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/storage/JsonValue.h"

namespace engine {

template <class T>
struct JsonResult {
    bool ok = false;
    T value{};
    std::string error;
    bool empty = false;
};

namespace JsonRecord {
namespace detail {

// The built-in small structs map their components as a record would.
template <class V> void BuiltinFields(V& v, Vector2& p) { v("x", p.x); v("y", p.y); }
template <class V> void BuiltinFields(V& v, Vector3& p) { v("x", p.x); v("y", p.y); v("z", p.z); }
template <class V> void BuiltinFields(V& v, Vector4& p) { v("x", p.x); v("y", p.y); v("z", p.z); v("w", p.w); }
template <class V> void BuiltinFields(V& v, Color& c) { v("r", c.r); v("g", c.g); v("b", c.b); v("a", c.a); }

struct Probe {
    template <class F> void operator()(const char*, F&) {}
};

template <class T>
concept Record = requires(T& t, Probe& p) { t.Fields(p); } || requires(T& t, Probe& p) { BuiltinFields(p, t); };

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class V, class T>
void VisitFields(V& v, T& record) {
    if constexpr (requires { record.Fields(v); }) record.Fields(v);
    else BuiltinFields(v, record);
}

bool IsBlank(std::string_view text);
void ReportWrongFields(const std::vector<std::string>& fields);
void ReportParseError(const std::string& error);

template <class T>
JsonValue Write(const T& value);

struct Writer {
    JsonValue object = JsonValue::Object();
    template <class F> void operator()(const char* name, const F& field) { object.Set(name, Write(field)); }
};

template <class T>
JsonValue Write(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                  std::same_as<T, std::string>) {
        return JsonValue(value);
    } else if constexpr (std::integral<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields do not fit a JSON integer");
        return JsonValue(static_cast<int64_t>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value) {
        JsonValue list = JsonValue::Array();
        for (const auto& item : value) list.Push(Write(static_cast<const typename T::value_type&>(item)));
        return list;
    } else {
        static_assert(Record<T>, "a JSON record field must be a supported type or a record with Fields()");
        Writer w;
        VisitFields(w, const_cast<T&>(value));  // the writer only reads the fields
        return std::move(w.object);
    }
}

template <class I>
bool ReadInteger(const JsonValue& j, I& out) {
    if (!j.IsInt()) return false;
    int64_t v = j.AsInt();
    if constexpr (std::is_signed_v<I>) {
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
    } else {
        if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<I>::max()) return false;
    }
    out = static_cast<I>(v);
    return true;
}

template <class T>
bool Read(const JsonValue& j, T& out, std::vector<std::string>& wrong, const std::string& path);

struct Reader {
    const JsonValue& object;
    std::vector<std::string>& wrong;
    std::string prefix;
    template <class F> void operator()(const char* name, F& field) {
        const JsonValue* j = object.Find(name);
        if (!j) return;
        std::string path = prefix + name;
        if (!Read(*j, field, wrong, path)) wrong.push_back(path);
    }
};

// False when the value does not fit the field, which then keeps what it had.
template <class T>
bool Read(const JsonValue& j, T& out, std::vector<std::string>& wrong, const std::string& path) {
    if constexpr (std::same_as<T, bool>) {
        if (!j.IsBool()) return false;
        out = j.AsBool();
    } else if constexpr (std::same_as<T, float>) {
        // Anything up to half a step past the largest float still rounds to it.
        constexpr double Limit = 0x1.ffffffp+127;
        double d = j.AsDouble();
        if (!j.IsNumber() || !(d > -Limit && d < Limit)) return false;
        out = static_cast<float>(d);
    } else if constexpr (std::same_as<T, double>) {
        if (!j.IsNumber()) return false;
        out = j.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!j.IsString()) return false;
        out = j.AsString();
    } else if constexpr (std::integral<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
    } else if constexpr (IsVector<T>::value) {
        if (!j.IsArray()) return false;
        T list;
        list.reserve(j.Size());
        for (size_t i = 0; i < j.Size(); ++i) {
            typename T::value_type item{};
            if (!Read(j[i], item, wrong, path + "[" + std::to_string(i) + "]")) return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else {
        static_assert(Record<T>, "a JSON record field must be a supported type or a record with Fields()");
        if (!j.IsObject()) return false;
        Reader r{j, wrong, path + "."};
        VisitFields(r, out);
    }
    return true;
}

}  // namespace detail

/// The record as a JSON tree, for records that are part of a larger document.
template <class T>
    requires detail::Record<T>
JsonValue ToValue(const T& record) {
    return detail::Write(record);
}

/// Fills the record from an object tree by the reading rules above; false when the tree is not
/// an object. Wrong-typed fields are logged.
template <class T>
    requires detail::Record<T>
bool FromValue(const JsonValue& object, T& record) {
    if (!object.IsObject()) return false;
    std::vector<std::string> wrong;
    detail::Reader r{object, wrong, ""};
    detail::VisitFields(r, record);
    if (!wrong.empty()) detail::ReportWrongFields(wrong);
    return true;
}

/// The fields in declaration order, compact or two-space indented.
template <class T>
    requires detail::Record<T>
std::string ToJson(const T& record, bool pretty = false) {
    return ToValue(record).Dump(pretty);
}

template <class T>
    requires detail::Record<T>
JsonResult<T> FromJson(std::string_view text) {
    JsonResult<T> result;
    if (detail::IsBlank(text)) {
        result.empty = true;
        return result;
    }
    JsonParseResult parsed = JsonValue::Parse(text);
    if (!parsed.ok) {
        result.error = parsed.error;
    } else if (!FromValue(parsed.value, result.value)) {
        result.error = "the text is not a JSON object";
    } else {
        result.ok = true;
        return result;
    }
    detail::ReportParseError(result.error);
    result.value = T{};
    return result;
}

}  // namespace JsonRecord
}  // namespace engine
