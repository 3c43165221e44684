/*
 * Builds a grid on the spawner's own object and puts template copies into its cells.
 * GenerateObjects sets up the grid and picks the filter, GenerateGridBased chooses the cell and
 * the number of tries, and GenerateSingleObject makes, places and possibly rejects one copy.
 * CurtActiveObjects ties the steps together: a kept copy is added to it, and later copies are
 * measured against it. GenerateGridBased relies on gridMang, so Initalize has to come first.
 */
#include "toolkit/leveleditors/ObjectSpwaner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace Tervane::LevelEditors {

using engine::Vector3;

void ObjectSpwaner::Initalize() {
    GridManager* grid = GetComponent<GridManager>();
    if (!grid) grid = AddComponent<GridManager>();
    gridMang = grid;
    grid->vertColor = engine::Color::red();
    grid->SetCellSize(GridCellSize);
    grid->SetGridSize(GridXSize, GridZSize);
    grid->vertSize = GridVertSize;
    grid->updateWithObjectTransform = true;
    // The setters above rebuild the grid too, but on a newly added one updateWithObjectTransform
    // was still off; this call builds it at the object's position and rotation.
    grid->GenerateGrid();
}

void ObjectSpwaner::SetGridDebug() {
    Initalize();
    gridMang->showInEditor = ShowGrid;
    gridMang->vertColor = engine::Color::red();
}

void ObjectSpwaner::GenerateObjects() {
    Initalize();
    CurtActiveObjects.clear();
    switch (GenerationMode) {
        case AvailableGenerationModes::RandomGrid: GenerateGridBased(ObjectGenrationFilters::RandomInRadius); break;
        case AvailableGenerationModes::OrderedGrid: GenerateGridBased(ObjectGenrationFilters::FixedInRadius); break;
        default: break;
    }
}

void ObjectSpwaner::GenerateGridBased(ObjectGenrationFilters filter) {
    // The test for empty cells also keeps the modulo below from dividing by zero. With 81 cells,
    // step 83 lands in cell 2.
    if (MaxObjectsToGenerate <= 0 || !gridMang || gridMang->cells.empty()) return;
    const int cellCount = int(gridMang->cells.size());
    for (int step = 0; step < MaxObjectsToGenerate; ++step) {
        const int cell = step % cellCount;
        if (!AvoidObjectOverlaps) {
            GenerateSingleObject(filter, cell, false);
            continue;
        }
        // With no tries allowed, the cell gets one checked copy and no unchecked fallback,
        // whatever SkipOnOverlap says.
        if (MaxOverlapItteration <= 0) {
            GenerateSingleObject(filter, cell, true);
            continue;
        }
        // Each try draws the template anew, and with RandomInRadius the offset too, so a repeat
        // can succeed where the last one failed.
        bool placed = false;
        for (int attempt = 0; attempt < MaxOverlapItteration && !placed; ++attempt)
            placed = GenerateSingleObject(filter, cell, true);
        if (!placed && !SkipOnOverlap) GenerateSingleObject(filter, cell, false);
    }
}

bool ObjectSpwaner::GenerateSingleObject(ObjectGenrationFilters filter, int cellIndex, bool checkOverlap) {
    if (SpwanableTemplates.empty() || !gridMang) return false;
    if (cellIndex < 0 || size_t(cellIndex) >= gridMang->cells.size()) {
        engine::Log::Error(engine::Str("ObjectSpwaner: no cell ", cellIndex));
        return false;
    }
    const SpwanableObjectHolder& kind =
        SpwanableTemplates[size_t(engine::Random::Range(0, int(SpwanableTemplates.size())))];
    engine::Entity* copy = engine::Templates::Instantiate(kind.ObjectTemplate);
    if (!copy) return false;
    engine::Transform* t = copy->transform();
    t->SetPosition(gridMang->cells[size_t(cellIndex)].midPos);
    // Turned before the surface step, whose rays follow the copy's own axes.
    if (ApplyParentRotation) t->SetEulerAngles(transform()->eulerAngles());
    if (MatchSurfaceHeight) MatchSurface(*copy);
    if (filter == ObjectGenrationFilters::RandomInRadius) {
        const float half = GridCellSize / 2;
        Vector3 p = t->position();
        p.x += engine::Random::Range(-half, half);
        p.z += engine::Random::Range(-half, half);
        t->SetPosition(p);
        // The offset, up to 1 each way on x and z for a GridCellSize of 2, has moved the copy
        // since the first match, so the surface is looked up again.
        if (MatchSurfaceHeight) MatchSurface(*copy);
    }
    // Checked last because only now is the position final. Only the new copy's radius counts: with
    // radius 1 it may stay 1.2 away from a neighbour whose own template asks for 3.
    if (checkOverlap) {
        const Vector3 at = t->position();
        for (const GeneratedObjectData& placed : CurtActiveObjects) {
            if (!placed.TargetObj) continue;
            if (Vector3::Distance(placed.TargetObj->transform()->position(), at) < kind.ObjectAvoidanceRadius) {
                engine::DestroyImmediate(copy);
                return false;
            }
        }
    }
    CurtActiveObjects.push_back({copy, {}});
    return true;
}

std::optional<engine::RaycastHit> ObjectSpwaner::GetCollidingSurface(Vector3 origin, Vector3 direction) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, SurfaceRayDist)) return std::nullopt;
    engine::Log::Info(SurfaceHitLine);
    return hit;
}

void ObjectSpwaner::MatchSurface(engine::Entity& copy) const {
    engine::Transform* t = copy.transform();
    const Vector3 from = t->position();
    // This hit only decides whether to go on; its point is dropped.
    if (!GetCollidingSurface(from, -t->up())) return;
    const std::optional<engine::RaycastHit> back = GetCollidingSurface(from, -t->forward());
    if (!back) return;  // nothing behind: the copy keeps its place
    t->SetPosition(back->point);
    // Faces the copy from the hit point towards the spawner.
    if (RotateAlongNormal) t->SetRotation(engine::Quaternion::LookRotation(transform()->position() - back->point));
}

}  // namespace Tervane::LevelEditors
