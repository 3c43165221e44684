/*
 * Reads the catalog JSON into one process-wide list and answers lookups by scanning that list in
 * order. Queries go through All, which loads the content folder's file on first use. Load and Add
 * both set the flag that stops this automatic read, and Clear, also run by the registered reset
 * entry, empties the list and lowers the flag so that the next query reads again.
 */
#include "engine/assets/Catalog.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
std::vector<AssetLocation> g_entries;
bool g_loaded = false;

float Num(const JsonValue& v, float fallback) { return v.IsNumber() ? static_cast<float>(v.AsDouble()) : fallback; }
}  // namespace

// Only the last extension goes: "Assets/Cat.v2.png" gives "Cat.v2".
std::string AssetLocation::name() const {
    std::filesystem::path p(address);
    return p.stem().string();
}

bool AssetLocation::HasLabel(const std::string& label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

bool Catalog::Load(const std::filesystem::path& catalogFile) {
    // Set before the read, so a failed load is not tried again on each query: until Clear, lookups
    // see whatever the list holds and the error is not repeated.
    g_loaded = true;
    auto text = ReadTextFile(catalogFile);
    if (!text) {
        Log::Error(Str("asset catalog not found: ", catalogFile.string()));
        return false;
    }
    JsonParseResult parsed = JsonValue::Parse(*text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        Log::Error(Str("asset catalog is not valid: ", catalogFile.string(), ": ", parsed.error));
        return false;
    }
    const JsonValue* assets = parsed.value.Find("assets");
    if (!assets || !assets->IsArray()) {
        Log::Error("asset catalog has no asset list");
        return false;
    }
    std::filesystem::path root = catalogFile.parent_path();
    for (const JsonValue& a : assets->items()) {
        // A field of the wrong type keeps its default and does not drop the entry; only address
        // and file are required.
        if (!a.IsObject()) continue;
        AssetLocation loc;
        if (const JsonValue* v = a.Find("address"); v && v->IsString()) loc.address = v->AsString();
        if (const JsonValue* v = a.Find("kind"); v && v->IsString()) loc.kind = v->AsString();
        std::string file;
        if (const JsonValue* v = a.Find("file"); v && v->IsString()) file = v->AsString();
        if (const JsonValue* v = a.Find("labels"); v && v->IsArray())
            for (const JsonValue& l : v->items()) if (l.IsString()) loc.labels.push_back(l.AsString());
        // Taken only as an array of exactly two; an element that is not a number becomes 0.5, so
        // [0, "x"] gives (0, 0.5).
        if (const JsonValue* v = a.Find("pivot"); v && v->IsArray() && v->Size() == 2)
            loc.pivot = {Num(v->At(0), 0.5f), Num(v->At(1), 0.5f)};
        if (const JsonValue* v = a.Find("ppu")) loc.pixelsPerUnit = Num(*v, 100);
        if (const JsonValue* v = a.Find("border"); v && v->IsArray() && v->Size() == 4) {
            const JsonValue& b = *v;
            loc.border = {Num(b[0], 0), Num(b[1], 0), Num(b[2], 0), Num(b[3], 0)};
        }
        if (loc.address.empty() || file.empty()) {
            Log::Error("asset catalog entry without address or file skipped");
            continue;
        }
        auto inside = Paths::ResolveInside(root, file);
        if (!inside) continue;  // refused and logged by ResolveInside
        if (!std::filesystem::exists(*inside)) {
            Log::Error(Str("asset catalog entry '", loc.address, "' points at a missing file: ", file));
            continue;
        }
        loc.file = *inside;
        // Appends without looking for duplicates: a second Load with no Clear between adds to the
        // list.
        g_entries.push_back(std::move(loc));
    }
    return true;
}

bool Catalog::EnsureLoaded() {
    // True here means that a load was tried or an entry added, not that the file was read well.
    if (g_loaded) return true;
    return Load(Paths::ContentFolder() / "catalog.json");
}

void Catalog::Clear() {
    g_entries.clear();
    g_loaded = false;
}
namespace { const ResetEntry reset{"assets.catalog", ResetPhase::Settings, &Catalog::Clear}; }

// Raises the flag too, so adding before the first query keeps the content folder's catalog from
// being read at all.
void Catalog::Add(AssetLocation loc) {
    g_loaded = true;
    g_entries.push_back(std::move(loc));
}

// Hands out the live list: Add, Load and Clear can invalidate references and iterators taken from
// it. ByLabel and Find return copies, which outlast such changes.
const std::vector<AssetLocation>& Catalog::All() {
    EnsureLoaded();
    return g_entries;
}

std::vector<AssetLocation> Catalog::ByLabel(const std::string& label, const std::string& kind) {
    std::vector<AssetLocation> out;
    for (auto& e : All())
        if (e.HasLabel(label) && (kind.empty() || e.kind == kind)) out.push_back(e);
    return out;
}

// With duplicate addresses the earliest entry wins.
std::optional<AssetLocation> Catalog::Find(const std::string& address) {
    for (auto& e : All()) if (e.address == address) return e;
    return std::nullopt;
}

}  // namespace engine
