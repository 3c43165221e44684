// The asset catalog: entries gathered from bake manifests, checked against the baked content
// folder, written sorted by address.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake {

class Catalog {
public:
    /// Adds the entries of a manifest `{"assets": [...]}`; `source` names it in messages.
    bool AddManifest(const nlohmann::ordered_json& manifest, const std::string& source, std::string& error);
    bool AddManifestFile(const std::string& path, std::string& error);

    /// Every problem found: unknown kind or label, a file that is missing, outside the content
    /// folder or (for atlases) pointing at a missing texture. Empty when the catalog can ship.
    std::vector<std::string> Check(const std::string& contentDir) const;

    /// The catalog document, entries sorted by address.
    nlohmann::ordered_json ToJson() const;
    bool Write(const std::string& path, std::string& error) const;

    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::string address;
        std::string file;
        nlohmann::ordered_json json;
        std::string source;
    };
    std::vector<Entry> _entries;
};

}  // namespace bake
