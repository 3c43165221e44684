// Layers by name and number (0..31) and tags.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

namespace Layers {
/// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
void Define(int layer, const std::string& name);
/// -1 for an unknown name.
int NameToLayer(const std::string& name);
/// Empty for an unnamed layer.
std::string LayerToName(int layer);
/// Mask of the named layers; unknown names are skipped.
uint32_t GetMask(std::initializer_list<const char*> names);
void Reset();
}  // namespace Layers

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;

}  // namespace engine
