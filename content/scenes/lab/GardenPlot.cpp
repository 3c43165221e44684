/*
 * Runs a garden plot on a level-editor spawner, whose grid size and list of active objects are the
 * state the steps share. Layout turns the vertex counts into a cell size, has the spawner set up
 * its grid and builds beds, fences and label to match; it runs on the first frame and after a
 * change of size. Planting goes through Fill for the whole plot or TapAt for one cell, and PopIn
 * then times what was added.
 */
#include "content/scenes/lab/GardenPlot.h"

#include <algorithm>
#include <cmath>
#include "app/framework/PluginManager.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "toolkit/animations/TransformSequencer.h"

namespace content::lab {

using Tervane::Animations::SequenceDataHolder;
using Tervane::Animations::TransformSequencer;
using Tervane::LevelEditors::AvailableGenerationModes;
using Tervane::LevelEditors::ObjectGenrationFilters;
using engine::Vector2;
using engine::Vector3;

namespace {
// Sprites face the camera from their -z side; laid flat they face up the ground's y axis.
constexpr Vector3 Flat{90, 0, 0};
// Art sizes in world units at scale 1 (100 pixels a unit).
constexpr float BedArt = 2.0f, HighlightArt = 2.2f, RailArt = 2.0f;
// Beds leave a little lawn between them; fences stand just outside the plot.
constexpr float BedShare = 0.94f, FenceGap = 0.45f;
// Things in a row pop in one after another.
constexpr float PopStagger = 0.04f;
// The pop: past the size, then back to it.
constexpr float PopOvershoot = 1.25f, PopSpeed = 9, SettleSpeed = 8;
// A press that moves further than this (window pixels) is no tap.
constexpr float TapSlop = 24;
// Shuffled things keep this share of a bed apart, with so many tries a bed.
constexpr float ShuffleSpacing = 0.75f;
constexpr int ShuffleTries = 6;
// Sorting of the ground art under the things; the scene puts the bed mark and the grid marks between.
constexpr int BedOrder = -10, FenceOrder = 0, ThingOrder = 1;

struct Thing {
    const char* key;
    const char* art;
    float size;  // share of ThingShare: a tree is a little bigger than a flower
};
const Thing Things[] = {
    {"LevelEditorFlowerBerry", "Assets/Sprites/LevelEditor/FlowerBerry.png", 0.9f},
    {"LevelEditorFlowerSky", "Assets/Sprites/LevelEditor/FlowerSky.png", 0.9f},
    {"LevelEditorTree", "Assets/Sprites/LevelEditor/Tree.png", 1.15f},
    {"LevelEditorMushroom", "Assets/Sprites/LevelEditor/Mushroom.png", 0.8f},
    {"LevelEditorRock", "Assets/Sprites/LevelEditor/Rock.png", 0.8f},
};

// Place and turn are set in world space, so the parent's own position does not shift the sprite;
// the scale is local.
engine::Entity* FlatSprite(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                           Vector3 at, float scale, int order) {
    engine::Entity* e = engine::Entity::Create(name, parent);
    e->transform()->SetPosition(at);
    e->transform()->SetEulerAngles(Flat);
    e->transform()->SetLocalScale({scale, scale, 1});
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return e;
}

// Walks a copy of the child list, so destroying a child cannot upset the loop. The destruction is
// immediate, so Layout can refill the same parent straight away.
void DestroyChildren(engine::Entity* e) {
    if (!e) return;
    const std::vector<engine::Transform*> children = e->transform()->children();
    for (engine::Transform* c : children) engine::DestroyImmediate(c->entity());
}
}  // namespace

std::vector<std::string> GardenThingKeys() {
    std::vector<std::string> keys;
    for (const Thing& t : Things) keys.emplace_back(t.key);
    return keys;
}

void RegisterGardenThings(const engine::Ref<GardenPlot>& plot) {
    for (const Thing& thing : Things) {
        const engine::SpritePtr sprite = kit::LoadSprite(thing.art);
        const float share = thing.size;
        // The cell size is read in here rather than at registration, so things spawned after a
        // resize fit the new beds. With a cell of 2, a share of 0.9 and art 2 units across, the
        // scale is 2 * 0.85 * 0.9 / 2 = 0.765, and the pop first goes to 1.25 times that.
        engine::Templates::Register(thing.key, [plot, sprite, share](engine::Entity& root) {
            const float cell = plot ? plot->cellSize() : 1;
            const float across = sprite ? std::max(sprite->bounds().size().x, sprite->bounds().size().y) : 1;
            const float scale = cell * GardenPlot::ThingShare * share / across;
            // The art grows from nothing on a child, so the thing's own place and turn stay the spawner's.
            engine::Entity* art = FlatSprite(root.transform(), "Art", sprite, {}, 0, ThingOrder);
            // FlatSprite put the art at the world's origin; this brings it onto its root.
            art->transform()->SetLocalPosition({});
            auto* seq = root.AddComponent<TransformSequencer>();
            SequenceDataHolder pop;
            pop.TargetObject = art;
            pop.TargetRot = Flat;
            pop.MoveOnLocalAxis = true;
            pop.TargetScale = {scale * PopOvershoot, scale * PopOvershoot, 1};
            pop.TrackSpeed = PopSpeed;
            SequenceDataHolder settle = pop;
            settle.TargetScale = {scale, scale, 1};
            settle.TrackSpeed = SettleSpeed;
            settle.SequenceID = 1;
            seq->SequenceInArray = {pop, settle};
        });
    }
}

float GardenPlot::cellSize() const { return spawner ? spawner->GridCellSize : 1; }

// An entry counts only while its object exists and is not waiting to be destroyed, so the list can
// be longer than this number.
int GardenPlot::Planted() const {
    if (!spawner) return 0;
    int n = 0;
    for (const auto& g : spawner->CurtActiveObjects) n += g.TargetObj && !g.TargetObj->IsDestroyPending();
    return n;
}

void GardenPlot::OnFirstFrame() { Layout(); }

// Whether a press belongs to the UI is settled when it starts, and the distance when it ends. The
// press is handled first, so a down and up seen in one frame still make a tap. From (100, 100) to
// (118, 124) is 30 pixels, over the slop of 24, so nothing is planted.
void GardenPlot::OnFrame() {
    using engine::Input;
    const Vector3 m = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        engine::EventSystem* events = engine::EventSystem::current();
        _pressOverUi = events && events->IsPointerOverGameObject();
        _pressed = true;
        _pressAt = Vector2(m.x, m.y);
    }
    if (Input::GetMouseButtonUp(0) && _pressed) {
        _pressed = false;
        if (!_pressOverUi && Vector2::Distance(_pressAt, Vector2(m.x, m.y)) <= TapSlop) TapAt({m.x, m.y});
    }
}

void GardenPlot::Layout() {
    if (!spawner) return;
    const int x = spawner->GridXSize, z = spawner->GridZSize;
    // The tightest limit wins, and x vertices make x - 1 cells. With the default box, 8 by 8
    // vertices give min(2.2, 14 / 7, 11 / 7), about 1.57, while 5 by 5 give 2.2. The inner max
    // keeps a one-vertex side from dividing by zero.
    const float cell = std::min({maxCellSize, box.x / float(std::max(1, x - 1)), box.y / float(std::max(1, z - 1))});
    spawner->GridCellSize = cell;
    const Vector2 half{cell * float(x - 1) / 2, cell * float(z - 1) / 2};
    // The spawner stands at the grid's low corner, so half the plot's extent is taken off the
    // centre.
    spawner->transform()->SetPosition({centre.x - half.x, 0, centre.y - half.y});
    spawner->ShowGrid = true;
    spawner->SetGridDebug();
    for (auto& t : spawner->SpwanableTemplates) t.ObjectAvoidanceRadius = cell * ShuffleSpacing;

    DestroyChildren(beds.get());
    if (beds && spawner->gridMang)
        for (const auto& c : spawner->gridMang->cells)
            FlatSprite(beds->transform(), "Bed", bedSprite, c.midPos - Vector3(0, 0.02f, 0), cell * BedShare / BedArt,
                       BedOrder);

    // Two fences, below and above the plot: a rail a column and a closing post, lined up by the
    // hierarchy tool so the posts stand on the plot's corner lines.
    const float edge[] = {centre.y - half.y - FenceGap, centre.y + half.y + FenceGap};
    const float fenceScale = cell / RailArt;
    for (size_t f = 0; f < fences.size(); ++f) {
        engine::Entity* fence = fences[f].get();
        if (!fence) continue;
        DestroyChildren(fence);
        fence->transform()->SetPosition({centre.x, 0, edge[std::min<size_t>(f, 1)]});
        // A row of x - 1 cells takes x pieces: with 5 vertices, four rails and then the post. They
        // all start at the fence's middle, and the liner below spreads them.
        for (int k = 0; k < x; ++k) {
            engine::Entity* piece = FlatSprite(fence->transform(), k + 1 < x ? "FenceRail" : "FencePost",
                                               k + 1 < x ? railSprite : postSprite, {}, fenceScale, FenceOrder);
            piece->transform()->SetLocalPosition({});
        }
    }
    if (fenceLiner) {
        fenceLiner->ObjectsToActOn = fences;
        fenceLiner->AutoAlignInCenter = true;
        fenceLiner->CenterPosRef = 0;
        fenceLiner->ChildSortAxis = Tervane::EditorTools::SortingAxis::X;
        fenceLiner->ChildSpacing = cell;
        fenceLiner->SortChildrenSpacing();
    }

    // A cell index from the old grid may name another bed now, so the selection and its mark go.
    _selected = -1;
    if (highlight) highlight->SetActive(false);
    if (sizeLabel) sizeLabel->text = engine::Str(x - 1, " x ", z - 1);
}

// Delays the entries from the given index to the end of the list: the first new one gets 0, the
// third 2 * 0.04 = 0.08.
void GardenPlot::PopIn(size_t from) {
    if (!spawner) return;
    auto& placed = spawner->CurtActiveObjects;
    for (size_t i = from; i < placed.size(); ++i) {
        if (!placed[i].TargetObj) continue;
        auto* seq = placed[i].TargetObj->GetComponent<TransformSequencer>();
        // Read on the sequencer's first frame, the next one.
        if (seq && !seq->SequenceInArray.empty())
            seq->SequenceInArray.front().SequenceStartDelay = PopStagger * float(i - from);
    }
}

void GardenPlot::Sound(int which) const {
    if (auto* pm = VazeDuzOzadiv::PluginManager::Instance.get()) pm->PlaySound(static_cast<VazeDuzOzadiv::CommonSound>(which));
}

void GardenPlot::Plant() { Fill(AvailableGenerationModes::OrderedGrid, false); }
void GardenPlot::Shuffle() { Fill(AvailableGenerationModes::RandomGrid, true); }

// Replaces whatever is planted. Both modes share one spawner, so its settings are written anew
// before each generation. The limit is one object a cell: 16 for 5 by 5 vertices.
void GardenPlot::Fill(AvailableGenerationModes mode, bool keepApart) {
    if (!spawner || !spawner->gridMang) return;
    Clear();
    spawner->GenerationMode = mode;
    // Kept apart, a thing that finds no room in its bed leaves the bed empty.
    spawner->AvoidObjectOverlaps = keepApart;
    spawner->SkipOnOverlap = true;
    spawner->MaxOverlapItteration = ShuffleTries;
    spawner->MaxObjectsToGenerate = int(spawner->gridMang->cells.size());
    spawner->GenerateObjects();
    PopIn(0);
    Sound(int(VazeDuzOzadiv::CommonSound::DropSticker));
}

void GardenPlot::Clear() {
    if (!spawner) return;
    // Counted before the list is emptied, so the sound plays only if something was there. The list
    // is emptied at once, so in a Fill that follows, PopIn(0) meets just the new things.
    const bool any = Planted() > 0;
    for (auto& g : spawner->CurtActiveObjects)
        if (g.TargetObj) engine::Destroy(g.TargetObj.get());
    spawner->CurtActiveObjects.clear();
    if (any) Sound(int(VazeDuzOzadiv::CommonSound::RemoveSticker));
}

void GardenPlot::Grow() { Resize(spawner ? spawner->GridXSize + 1 : 0, spawner ? spawner->GridZSize + 1 : 0); }
void GardenPlot::Shrink() { Resize(spawner ? spawner->GridXSize - 1 : 0, spawner ? spawner->GridZSize - 1 : 0); }

void GardenPlot::Resize(int x, int z) {
    if (!spawner) return;
    x = std::clamp(x, MinVertices, MaxVertices);
    z = std::clamp(z, MinVertices, MaxVertices);
    // Sizes are compared after clamping: Grow at 8 by 8 asks for 9, gets 8 and stops here, so the
    // plants stay and no sound plays.
    if (x == spawner->GridXSize && z == spawner->GridZSize) return;
    Clear();
    spawner->GridXSize = x;
    spawner->GridZSize = z;
    Layout();
    Sound(int(VazeDuzOzadiv::CommonSound::ButtonClick));
}

// Returns an index into CurtActiveObjects, not a cell, or -1 for an empty bed. It finds a thing's
// cell with the same call TapAt uses for the finger, so both agree on where a bed ends.
int GardenPlot::ThingIn(int cell) const {
    const auto* grid = spawner ? spawner->gridMang.get() : nullptr;
    if (!grid) return -1;
    const auto& placed = spawner->CurtActiveObjects;
    for (size_t i = 0; i < placed.size(); ++i)
        if (placed[i].TargetObj && grid->GetNearestCellIndex(placed[i].TargetObj->transform()->position()) == cell)
            return int(i);
    return -1;
}

void GardenPlot::TapAt(Vector2 screen) {
    if (!camera || !spawner || !spawner->gridMang) return;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    // A ray almost level with the ground has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(ray.direction.y) < 1e-5f) return;
    const float ground = spawner->transform()->position().y;
    // Follows the ray to the ground's height: from y 10 down to 0 with a direction y of -0.8, the
    // step is 12.5.
    const Vector3 at = ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
    const int cell = spawner->gridMang->GetNearestCellIndex(at);
    if (cell < 0) return;
    _selected = cell;
    if (highlight) {
        const float size = spawner->GridCellSize / HighlightArt;
        // The beds lie 0.02 below the cell's middle, so at 0.01 the mark is just above the soil.
        highlight->transform()->SetPosition(spawner->gridMang->cells[size_t(cell)].midPos - Vector3(0, 0.01f, 0));
        highlight->transform()->SetLocalScale({size, size, size});
        highlight->SetActive(true);
    }
    const int there = ThingIn(cell);
    if (there >= 0) {
        // A thing already there hops: its sequencer plays its pop again.
        if (auto* seq = spawner->CurtActiveObjects[size_t(there)].TargetObj->GetComponent<TransformSequencer>())
            seq->Play();
        Sound(int(VazeDuzOzadiv::CommonSound::ButtonClick));
        return;
    }
    // The old size is the index the next entry takes, which is where PopIn has to begin.
    const size_t before = spawner->CurtActiveObjects.size();
    if (spawner->GenerateSingleObject(ObjectGenrationFilters::FixedInRadius, cell, false)) PopIn(before);
    Sound(int(VazeDuzOzadiv::CommonSound::DropSticker));
}

}  // namespace content::lab
