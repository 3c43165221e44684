// toolkit/leveleditors/RoomGenerator.h
// Prepares the grid of a room floor on its own object. The floor placement options are kept for
// the scene; no floor is laid yet, and a room without floor data says so.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "toolkit/leveleditors/GridManager.h"

namespace Tervane::LevelEditors {

enum class FloorPlacementOptions { Centere = 0, Sides = 1, Fill = 2 };

struct FloorDataHolder {
    /// The key of an object template (engine::Templates).
    std::string FloorTemplate;
    FloorPlacementOptions PlacementType = FloorPlacementOptions::Centere;
};

struct TempFloorData {
    engine::Ref<engine::Entity> FloorObject;
    int xIndex = 0, zIndex = 0;
};

class RoomGenerator : public engine::Behaviour {
public:
    static constexpr const char* NoFloorWarning = "No floor data available! Check Available floors list";

    // from the scene content
    std::string roomContainerName = "Room";  // not used
    int gridXSize = 5, gridYSize = 5;
    float floorSize = 1;
    std::vector<FloorDataHolder> AvailableFloors;

    void GenerateRoom();
    void GenerateFloor(GridManager& grid);
};

}  // namespace Tervane::LevelEditors
