/*
 * Collects asset entries from JSON manifests, checks them against a content folder and writes them
 * out as one catalog. AddManifestFile parses a file and hands it to AddManifest, which brings each
 * asset into a common shape and stores it in _entries; Check, ToJson and Write read that list.
 * AddManifest tests only what it needs to build an entry, and the finer rules wait for Check.
 * Write does not call Check, so a caller that wants a verified catalog runs it first.
 */
#include "tools/bake/Catalog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Matched exactly, including case: a kind or label absent from these sets is let in by AddManifest
// and reported by Check.
const std::set<std::string> Kinds = {"AudioClip", "Sprite", "Texture", "SpriteAtlas", "TextAsset", "Template", "Video"};
const std::set<std::string> Labels = {"Audios", "Sprites", "SpriteAtlas", "Json", "GamePrefabs"};

bool IsNumberArray(const json& j, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const json& v : j)
        if (!v.is_number()) return false;
    return true;
}

// A path from a manifest must stay inside the content folder.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    // Whole parts are compared, so "a/../b.png" is refused although it resolves inside the folder,
    // while "a..b.png" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

bool IsFile(const fs::path& p) {
    // With an error code, a filesystem failure gives false instead of an exception.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

// Stops at the first bad asset and returns false; the assets before it stay in the catalog.
bool Catalog::AddManifest(const json& manifest, const std::string& source, std::string& error) {
    if (!manifest.is_object() || !manifest.contains("assets") || !manifest["assets"].is_array()) {
        error = source + ": a manifest is {\"assets\": [...]}";
        return false;
    }
    for (const json& a : manifest["assets"]) {
        if (!a.is_object() || !a.contains("address") || !a["address"].is_string() || !a.contains("file") ||
            !a["file"].is_string() || !a.contains("kind") || !a["kind"].is_string()) {
            error = source + ": every asset needs string \"address\", \"kind\" and \"file\"";
            return false;
        }
        Entry e;
        e.address = a["address"].get<std::string>();
        e.file = a["file"].get<std::string>();
        e.source = source;
        // This JSON type keeps insertion order, so the known keys come out in the order set here,
        // followed by the manifest's other keys.
        json& out = e.json;
        out["address"] = e.address;
        out["labels"] = a.contains("labels") ? a["labels"] : json::array();
        out["kind"] = a["kind"];
        out["file"] = e.file;
        // Defaults are written out, so a Sprite without ppu compares equal below to one that
        // states 100.
        if (a["kind"] == "Sprite") {
            out["pivot"] = a.contains("pivot") ? a["pivot"] : json::array({0.5, 0.5});
            out["ppu"] = a.contains("ppu") ? a["ppu"] : json(100);
            out["border"] = a.contains("border") ? a["border"] : json::array({0, 0, 0, 0});
        }
        // Keys not handled above pass through unchecked; those already set are not overwritten.
        for (const auto& [key, value] : a.items())
            if (!out.contains(key)) out[key] = value;

        // The list already holds the earlier assets of this manifest, so a repeat within one file
        // is judged the same way as one across files.
        auto same = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& x) { return x.address == e.address; });
        if (same != _entries.end()) {
            if (same->json == e.json) continue;  // two rules agreeing on one asset is harmless
            error = source + ": address \"" + e.address + "\" is already listed by " + same->source;
            return false;
        }
        _entries.push_back(std::move(e));
    }
    return true;
}

bool Catalog::AddManifestFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read manifest " + path;
        return false;
    }
    // The last argument turns a syntax error into a discarded value rather than an exception.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        error = path + ": not valid JSON";
        return false;
    }
    return AddManifest(j, path, error);
}

// Goes on after a problem, so one run reports on all entries; an empty result means none was
// found. The keys read here without a presence test were put there by AddManifest.
std::vector<std::string> Catalog::Check(const std::string& contentDir) const {
    std::vector<std::string> problems;
    fs::path root(contentDir);
    for (const Entry& e : _entries) {
        const json& j = e.json;
        std::string where = "\"" + e.address + "\" (" + e.source + ")";
        if (e.address.empty()) problems.push_back(e.source + ": empty address");
        const std::string kind = j["kind"].get<std::string>();
        if (!Kinds.count(kind)) problems.push_back(where + ": unknown kind \"" + kind + "\"");
        if (!j["labels"].is_array()) {
            problems.push_back(where + ": labels must be a list");
        } else {
            for (const json& l : j["labels"])
                if (!l.is_string() || !Labels.count(l.get<std::string>()))
                    problems.push_back(where + ": unknown label " + l.dump());
        }
        if (kind == "Sprite") {
            if (!IsNumberArray(j["pivot"], 2)) problems.push_back(where + ": pivot must be [x, y]");
            // The type test comes first because reading a string as a double would throw.
            if (!j["ppu"].is_number() || j["ppu"].get<double>() <= 0) problems.push_back(where + ": ppu must be positive");
            if (!IsNumberArray(j["border"], 4)) problems.push_back(where + ": border must be [left, bottom, right, top]");
        }
        if (!IsSafeRelative(e.file)) {
            problems.push_back(where + ": file \"" + e.file + "\" must be a relative path inside the content folder");
            // A refused path is not looked up on disk; the field problems found above are already
            // listed.
            continue;
        }
        fs::path file = root / e.file;
        if (!IsFile(file)) {
            problems.push_back(where + ": missing file " + file.string());
            continue;
        }
        if (kind == "SpriteAtlas") {
            std::ifstream in(file);
            nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
            if (atlas.is_discarded() || !atlas.is_object() || !atlas.contains("texture") || !atlas["texture"].is_string() ||
                !atlas.contains("sprites") || !atlas["sprites"].is_array()) {
                problems.push_back(where + ": " + e.file + " is not an atlas ({\"texture\", \"sprites\"})");
                continue;
            }
            std::string texture = atlas["texture"].get<std::string>();
            // The texture is resolved from the atlas's own folder: atlas ui/main.json with texture
            // main.png needs ui/main.png.
            if (!IsSafeRelative(texture) || !IsFile(file.parent_path() / texture))
                problems.push_back(where + ": atlas texture \"" + texture + "\" is missing");
        }
    }
    return problems;
}

json Catalog::ToJson() const {
    std::vector<const Entry*> sorted;
    for (const Entry& e : _entries) sorted.push_back(&e);
    // AddManifest keeps addresses unique, so no two entries tie and the order does not depend on
    // which manifest was read first. Sorting pointers leaves _entries as it was.
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->address < b->address; });
    json assets = json::array();
    for (const Entry* e : sorted) assets.push_back(e->json);
    json doc;
    doc["version"] = 1;
    doc["assets"] = std::move(assets);
    return doc;
}

// Writes beside the target and renames at the end, so a failed write leaves the previous catalog
// at path untouched.
bool Catalog::Write(const std::string& path, std::string& error) const {
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        out << ToJson().dump(1) << "\n";
        // Output is buffered, so a full disk may show only at the flush. The end of the block then
        // closes the file before it is renamed.
        if (!out.flush()) {
            error = "failed writing " + temp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        error = "cannot move the catalog into " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace bake
