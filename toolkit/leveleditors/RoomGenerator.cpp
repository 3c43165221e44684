/*
 * Sizes a GridManager, found or added on the same object, from the room's settings, then checks
 * the floor list and logs a warning when it is empty.
 */
#include "toolkit/leveleditors/RoomGenerator.h"

#include "engine/core/Log.h"

namespace Tervane::LevelEditors {

void RoomGenerator::GenerateRoom() {
    GridManager* grid = GetComponent<GridManager>();
    if (!grid) grid = AddComponent<GridManager>();
    grid->SetCellSize(floorSize);
    grid->SetGridSize(gridXSize, gridYSize);
    grid->GenerateGrid();
    GenerateFloor(*grid);
}

void RoomGenerator::GenerateFloor(GridManager&) {
    if (AvailableFloors.empty()) engine::Log::Warning(NoFloorWarning);
}

}  // namespace Tervane::LevelEditors
