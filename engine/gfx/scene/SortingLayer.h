// Sorting layers: named bands that renderers draw in, in the order the layers were defined
// ("Default" first unless SetOrder puts others before it). Ids stay fixed once given.
#pragma once
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr int DefaultID = 0;

    /// Adds a layer after the others; an existing name keeps its id and place.
    static int Define(const std::string& name);
    /// Defines any new names and orders the layers as listed; unlisted layers keep their
    /// relative order after the listed ones.
    static void SetOrder(const std::vector<std::string>& names);
    /// -1 for an unknown name.
    static int NameToID(const std::string& name);
    /// The id of the name; an unknown name is logged for `who` and gives DefaultID.
    static int NameToIDOrDefault(const std::string& name, const char* who);
    /// Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    /// Drawing rank of the layer: 0 for the first layer; unknown ids rank as Default.
    static int GetLayerValueFromID(int id);
    static std::vector<std::string> layerNames();
    /// Back to "Default" alone (tests).
    static void Reset();
};

}  // namespace engine
