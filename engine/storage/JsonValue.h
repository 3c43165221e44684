// A small JSON tree of our own, so no parser's types leak into the rest of the app.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonParseResult;

/// null, bool, 64-bit integer, double, string, array, or object. Objects keep their keys in
/// insertion order, so a file written from a record lists its fields as the record declares
/// them. Integers and doubles stay apart: 1 and 1.0 are different values of different types.
class JsonValue {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };
    using Items = std::vector<JsonValue>;
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : _v(b) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    JsonValue(I i) : _v(static_cast<int64_t>(i)) {}
    JsonValue(double d) : _v(d) {}
    /// Kept as the double nearest the float's shortest decimal form, so 0.1f is written as 0.1
    /// (not 0.10000000149011612) and still reads back to the very same float.
    JsonValue(float f);
    JsonValue(const char* s) : _v(std::string(s ? s : "")) {}
    JsonValue(std::string_view s) : _v(std::string(s)) {}
    JsonValue(std::string s) : _v(std::move(s)) {}
    static JsonValue Array() { return JsonValue(Storage(std::in_place_type<Items>)); }
    static JsonValue Object() { return JsonValue(Storage(std::in_place_type<Members>)); }

    Type type() const { return static_cast<Type>(_v.index()); }
    bool IsNull() const { return type() == Type::Null; }
    bool IsBool() const { return type() == Type::Bool; }
    bool IsInt() const { return type() == Type::Int; }
    bool IsDouble() const { return type() == Type::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return type() == Type::String; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsObject() const { return type() == Type::Object; }

    /// Each gives the fallback when the value is of another type; AsDouble takes integers too.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = "") const;

    /// Number of items of an array or members of an object; 0 for anything else.
    size_t Size() const;
    /// The item, or a null value when out of range (negative included) or not an array.
    const JsonValue& At(size_t index) const;
    template <std::integral I>  // a template, so that v[0] does not read as a null key
        requires(!std::same_as<I, bool>)
    const JsonValue& operator[](I index) const {
        if constexpr (std::is_signed_v<I>)
            if (index < 0) return At(SIZE_MAX);
        return At(static_cast<size_t>(index));
    }
    /// Appends to an array; a null value becomes an empty array first. Returns the new item,
    /// or nullptr (and nothing changes) on other types.
    JsonValue* Push(JsonValue item);
    /// The items of an array; empty for anything else.
    const Items& items() const;

    /// The member, or nullptr. Where a parsed object repeats a key, the last one counts.
    const JsonValue* Find(std::string_view key) const;
    /// The member, or a null value.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// Replaces the member in place or appends it; a null value becomes an empty object first.
    /// Ignored on other types.
    void Set(std::string_view key, JsonValue value);
    /// Appends a member without looking for the key first, for building large objects; as Set
    /// on a null value; returns the new member's value, or nullptr on other types.
    JsonValue* Append(std::string_view key, JsonValue value);
    bool Remove(std::string_view key);
    /// The members of an object in order; empty for anything else.
    const Members& members() const;

    /// Never throws: a malformed text, or one nested deeper than MaxDepth, gives ok = false
    /// and the error with its position. A number beyond a double's range (1e400) reads as
    /// null, as Dump writes an infinity: the rest of the text still counts.
    static JsonParseResult Parse(std::string_view text);
    /// Compact, or two-space indented, in time linear in the size of the tree. Doubles are
    /// written in their shortest exact form; a NaN or an infinity, which JSON cannot hold, is
    /// written as null; bytes that are not UTF-8 are written as U+FFFD. Members are written as
    /// held, a repeated key included, so parsing the text gives back the same tree.
    std::string Dump(bool pretty = false) const;

    static constexpr int MaxDepth = 256;

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members>;
    explicit JsonValue(Storage v) : _v(std::move(v)) {}
    Storage _v;
};

struct JsonParseResult {
    bool ok = false;
    JsonValue value;
    std::string error;
};

}  // namespace engine
