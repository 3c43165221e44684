/*
 * Turns JSON text into a tree of values and back. Parse feeds the text to the nlohmann event
 * parser, which calls TreeBuilder for each value, key and bracket; if the library stops at a
 * number too large for a double, the text is patched by WithOverflowsAsNull and parsed again from
 * the start. Dump walks a finished tree with Writer, which places brackets and indentation itself
 * and hands scalars to the library. Between the two, a type mismatch is an ordinary case: readers
 * give a fallback or a shared empty object, and the mutators turn null into a container or do
 * nothing.
 */
#include "engine/storage/JsonValue.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
// At, operator[], items and members return references, so a miss needs an object that outlives the
// call. These three serve all such misses and must stay empty.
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

    // Each handler answers true to let the parser go on. Add returns a pointer, which converts to
    // true because the value has been stored by then.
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
    // JSON text has no binary values; the parser's interface demands the handler all the same.
    bool binary(Json::binary_t&) { return Add(JsonValue()); }
    bool start_object(std::size_t) { return Open(JsonValue::Object()); }
    bool key(Json::string_t& k) {
        // Held until the value's event arrives. A nested object may reuse the field, since Open
        // has already added that object under its own key before any inner key comes.
        _key = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error = ex.what();
        // Parse compares this id with NumberOverflowError to decide on a second attempt. It stays
        // 0 when the depth check stops the parse, so that case is not retried.
        errorId = ex.id;
        return false;
    }

    int errorId = 0;

private:
    // Where the value went, so a container can be filled next.
    JsonValue* Add(JsonValue v) {
        if (_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        JsonValue* parent = _stack.back();
        if (parent->IsArray()) return parent->Push(std::move(v));
        // Append skips the search for an equal key, so repeated keys are all kept and building an
        // object stays linear.
        return parent->Append(_key, std::move(v));
    }
    bool Open(JsonValue container) {
        // With 256 containers open, the next one is refused before it is added to the tree.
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

    // The open containers, outermost first. The pointers stay valid because only the innermost one
    // grows: when its vector reallocates, the children it moves are already closed and off the
    // stack.
    std::vector<JsonValue*> _stack;
    std::string _key;
};

// The library refuses a number beyond a double's range (1e400) as an error of the whole text.
// We read such a number as null, the way Dump writes an infinity, so one odd value costs only
// itself: each is overwritten in a copy with "null" and spaces (it is at least five characters
// long, so every later position stays where it was).
constexpr int NumberOverflowError = 406;

// Writes the number as d.ddd times ten to the power of magnitude and compares that power with 308,
// the largest a double can hold. For 0.001e312, lead is -3 and exponent 312, so magnitude is 309
// and the number overflows. The view must not be empty.
bool Overflows(std::string_view number) {
    size_t i = number[0] == '-' ? 1 : 0;
    // The decimal exponent of the first significant digit, saturated well past any double.
    int64_t lead = 0, exponent = 0;
    bool significant = false, fraction = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            fraction = true;
        } else if (!significant) {
            if (fraction) --lead;  // 0.001 leads at 10^-3
            significant = number[i] != '0';
        } else if (!fraction && lead < 1'000'000) {
            ++lead;
        }
    }
    // Zero stays zero under any exponent, so 0e999 does not overflow.
    if (!significant) return false;
    if (++i < number.size()) {
        bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        // The cap is applied at every digit, so even a very long exponent cannot overflow the
        // int64_t.
        for (; i < number.size(); ++i) exponent = std::min<int64_t>(exponent * 10 + (number[i] - '0'), 1'000'000);
        if (negative) exponent = -exponent;
    }
    int64_t magnitude = lead + exponent;
    // Only at 308 do the digits matter: 1.7e308 fits and 1.8e308 does not, so the conversion below
    // settles it.
    if (magnitude != 308) return magnitude > 308;
    double d = 0;
    const char* first = number.data() + (number[0] == '-' ? 1 : 0);
    return std::from_chars(first, number.data() + number.size(), d).ec == std::errc::result_out_of_range;
}

// Returns the index just past the number that starts at i, which must be a minus sign or a digit;
// the result is therefore greater than i and the caller's loop moves forward. It may accept
// malformed numbers such as "1.", which the second parse then rejects.
size_t NumberEnd(std::string_view text, size_t i) {
    auto digits = [&] { while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i; };
    if (text[i] == '-') ++i;
    digits();
    if (i < text.size() && text[i] == '.') { ++i; digits(); }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        digits();
    }
    return i;
}

std::string WithOverflowsAsNull(std::string_view text) {
    std::string out(text);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string. Digits inside strings
            // are left alone this way.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = NumberEnd(text, i);
            if (Overflows(text.substr(i, end - i)) && end - i >= 4) {
                // Blanks the whole number first, then writes the word over its start: -1e400
                // becomes null and two spaces.
                out.replace(i, end - i, end - i, ' ');
                out.replace(i, 4, "null");
            }
            // The loop's own increment then lands on the character right after the number, which
            // may be a quote that opens a string.
            i = end - 1;
        }
    }
    return out;
}

// Writes the tree ourselves: building the library's ordered object looks each key up before
// adding it, which made a save quadratic in the number of keys. Scalars still go through the
// library, so numbers and escapes are written exactly as before.
class Writer {
public:
    explicit Writer(bool pretty) : _pretty(pretty) {}

    void Write(const JsonValue& v, int depth) {
        switch (v.type()) {
            case JsonValue::Type::Array: {
                const JsonValue::Items& items = v.items();
                // An empty container stays on one line even in pretty mode.
                if (items.empty()) return Put("[]");
                _out += '[';
                for (size_t i = 0; i < items.size(); ++i) {
                    if (i) _out += ',';
                    NewLine(depth + 1);
                    Write(items[i], depth + 1);
                }
                NewLine(depth);
                _out += ']';
                return;
            }
            case JsonValue::Type::Object: {
                const JsonValue::Members& members = v.members();
                if (members.empty()) return Put("{}");
                _out += '{';
                for (size_t i = 0; i < members.size(); ++i) {
                    if (i) _out += ',';
                    NewLine(depth + 1);
                    // Keys go through the same path as string values, so they are quoted and
                    // escaped too.
                    Scalar(members[i].first);
                    _out += _pretty ? ": " : ":";
                    Write(members[i].second, depth + 1);
                }
                NewLine(depth);
                _out += '}';
                return;
            }
            case JsonValue::Type::Null: return Put("null");
            case JsonValue::Type::Bool: return Put(v.AsBool() ? "true" : "false");
            // Int and Double go to the library as different types, so the double 1 is written as
            // 1.0 and parses back as a Double.
            case JsonValue::Type::Int: return Scalar(v.AsInt());
            case JsonValue::Type::Double: return Scalar(v.AsDouble());
            case JsonValue::Type::String: return Scalar(v.AsString());
        }
    }

    // Empties the writer, so it is called once, after the outermost Write.
    std::string Take() { return std::move(_out); }

private:
    template <class T>
    void Scalar(const T& value) {
        // Without the replace handler, one invalid UTF-8 byte would throw and Dump would give
        // "null" for the whole tree.
        _out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    void Put(std::string_view text) { _out += text; }
    void NewLine(int depth) {
        if (!_pretty) return;
        _out += '\n';
        _out.append(static_cast<size_t>(depth) * 2, ' ');
    }

    bool _pretty;
    std::string _out;
};
}  // namespace

// Starts from the plain widened value, which stays in place for a NaN, an infinity or a failed
// conversion. Otherwise the float's shortest text is read back as a double.
JsonValue::JsonValue(float f) : _v(static_cast<double>(f)) {
    if (!std::isfinite(f)) return;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, f);
    double d = 0;
    if (ec == std::errc() && std::from_chars(text, end, d).ec == std::errc()) _v = d;
}

bool JsonValue::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_v) : fallback; }
// A Double is not converted, not even a whole one: 2.0 gives the fallback.
int64_t JsonValue::AsInt(int64_t fallback) const { return IsInt() ? std::get<int64_t>(_v) : fallback; }

double JsonValue::AsDouble(double fallback) const {
    if (IsDouble()) return std::get<double>(_v);
    // Integers beyond 2^53 may be rounded here.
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
    // For a non-array this list is empty, so every index is out of range and gives the null value.
    const Items& list = items();
    return index < list.size() ? list[index] : g_null;
}

JsonValue* JsonValue::Push(JsonValue item) {
    if (IsNull()) _v = Items{};
    if (!IsArray()) return nullptr;
    // The pointer holds only until the array next grows, since growth may move its items.
    return &std::get<Items>(_v).emplace_back(std::move(item));
}

const JsonValue::Items& JsonValue::items() const { return IsArray() ? std::get<Items>(_v) : g_noItems; }
const JsonValue::Members& JsonValue::members() const { return IsObject() ? std::get<Members>(_v) : g_noMembers; }

const JsonValue* JsonValue::Find(std::string_view key) const {
    const Members& list = members();
    // Searches from the back so that {"a":1,"a":2} gives 2. The cost is linear in the number of
    // members.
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
    // Casting away const is allowed because Set itself runs on a non-const object. With a repeated
    // key, the member replaced is the last one, the same one Find reads.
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
    // Removes every member with this key; taking out only the last would bring an earlier
    // duplicate back into view.
    return std::erase_if(std::get<Members>(_v), [&](const auto& m) { return m.first == key; }) > 0;
}

JsonParseResult JsonValue::Parse(std::string_view text) {
    JsonParseResult result;
    TreeBuilder builder;
    auto parse = [&](std::string_view t) {
        try {
            result.ok = nlohmann::json::sax_parse(t.begin(), t.end(), &builder);
        } catch (const std::exception& e) {
            result.ok = false;
            builder.error = e.what();
        }
    };
    parse(text);
    // One retry is enough, because a single pass replaces all the overflowing numbers. Any other
    // error still in the text is then reported by the second parse.
    if (!result.ok && builder.errorId == NumberOverflowError) {
        std::string mended = WithOverflowsAsNull(text);
        // Drops the partial tree, the stack of open containers and the old error. The lambda holds
        // the builder by reference, so it fills the new state.
        builder = TreeBuilder();
        parse(mended);
    }
    // On failure the value stays null; a half-built tree is not handed out.
    if (!result.ok) {
        result.error = builder.error.empty() ? "malformed JSON" : builder.error;
        return result;
    }
    result.value = std::move(builder.root);
    return result;
}

std::string JsonValue::Dump(bool pretty) const {
    try {
        Writer writer(pretty);
        writer.Write(*this, 0);
        return writer.Take();
    } catch (const std::exception&) {
        return "null";  // only allocation can fail here
    }
}

}  // namespace engine
