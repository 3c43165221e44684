// toolkit/leveleditors/ObjectSpwaner.h
// Fills the cells of its own grid with copies of templates chosen at random (the engine's seeded
// random), optionally jittered inside the cell, set onto a surface below them and kept apart.
//
// Rules:
// - A run walks the cells from cell 0, wrapping after the last, for MaxObjectsToGenerate steps,
//   at most one copy a step. Only RandomGrid (jittered) and OrderedGrid (on the mid points)
//   place anything.
// - With AvoidObjectOverlaps a step tries up to MaxOverlapItteration copies and keeps the first
//   that lies at least its template's avoidance radius from every copy of the run; when all are
//   rejected the cell stays empty with SkipOnOverlap, and otherwise takes one copy unchecked.
// - The surface step casts down the copy's own down axis; on a hit it moves the copy to where a
//   second ray along its backward axis hits. When that second ray misses, the copy stays where
//   it was.
// - A new run keeps the copies of earlier runs in the scene and starts a new list.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "toolkit/leveleditors/GridManager.h"

namespace Tervane::LevelEditors {

enum class AvailableGenerationModes { RandomGrid = 0, OrderedGrid = 1, RandomInRadius = 2, RandomBetweenVectors = 3,
                                      RemoveRandomObjects = 4 };
enum class ObjectGenrationFilters { FixedInRadius = 0, RandomInRadius = 1 };

struct SpwanableObjectHolder {
    /// The key of an object template (engine::Templates).
    std::string ObjectTemplate;
    float ObjectAvoidanceRadius = 0;
};

struct GeneratedObjectData {
    engine::Ref<engine::Entity> TargetObj;
    engine::Vector3 SpawnPos;  // kept for the scene; nothing fills it
};

class ObjectSpwaner : public engine::Behaviour {
public:
    static constexpr const char* SurfaceHitLine = "yes";

    // from the scene content
    AvailableGenerationModes GenerationMode = AvailableGenerationModes::RandomGrid;
    float GridCellSize = 1;
    int GridXSize = 10, GridZSize = 10;
    bool RandomizeInsideCell = false;  // not used
    bool MatchSurfaceHeight = false;
    bool AvoidObjectOverlaps = false;
    bool SkipOnOverlap = false;
    bool ApplyParentRotation = false;
    bool AdjustHeight = false;  // not used
    bool RotateAlongNormal = false;
    int MaxOverlapItteration = 10;
    float SurfaceRayDist = 2;
    std::vector<SpwanableObjectHolder> SpwanableTemplates;
    std::string HolderName = "Generated props";  // not used
    bool ShowGrid = false;
    float GridVertSize = 0.1f;
    int MaxObjectsToGenerate = 10;

    std::vector<GeneratedObjectData> CurtActiveObjects;
    engine::Ref<GridManager> gridMang;

    /// Sets up the grid on this object from the spawner's sizes.
    void Initalize();
    void GenerateObjects();
    void SetGridDebug();
    void GenerateGridBased(ObjectGenrationFilters filter);
    /// One copy in the cell; true when it stayed.
    bool GenerateSingleObject(ObjectGenrationFilters filter, int cellIndex, bool checkOverlap);
    std::optional<engine::RaycastHit> GetCollidingSurface(engine::Vector3 origin, engine::Vector3 direction) const;

private:
    void MatchSurface(engine::Entity& copy) const;
};

}  // namespace Tervane::LevelEditors
