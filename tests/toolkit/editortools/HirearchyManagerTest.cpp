/*
 * Checks how HirearchyManager lines up the children of the objects in ObjectsToActOn. One shelf
 * with five children stands away from the world origin, so a mix-up of local and world coordinates
 * changes the numbers. The tests set the manager's public fields, call one of its methods and read
 * the children's positions back.
 */
#include "toolkit/editortools/HirearchyManager.h"

#include <gtest/gtest.h>
#include <vector>
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tervane::EditorTools {
namespace {

using engine::Vector3;

class HirearchyManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Reset();
        manager = engine::Entity::Create("Tools")->AddComponent<HirearchyManager>();
        shelf = engine::Entity::Create("Shelf");
        // With the shelf at (10, 20, 30) and each child at local (1, 1, 1), the children start at
        // world (11, 21, 31).
        shelf->transform()->SetPosition({10, 20, 30});
        for (int k = 0; k < 5; ++k) {
            engine::Entity* e = engine::Entity::Create("Toy", shelf->transform());
            e->transform()->SetLocalPosition({1, 1, 1});
        }
        manager->ObjectsToActOn = {shelf};
    }
    void TearDown() override { engine::World::Reset(); }
    std::vector<Vector3> Local() const {
        std::vector<Vector3> out;
        for (engine::Transform* c : shelf->transform()->children()) out.push_back(c->localPosition());
        return out;
    }
    HirearchyManager* manager = nullptr;
    engine::Entity* shelf = nullptr;
};

TEST_F(HirearchyManagerTest, CentredLineRunsDownTheAxisInLocalSpace) {
    manager->AutoAlignInCenter = true;
    manager->ChildSortAxis = SortingAxis::Y;
    manager->SortChildrenSpacing();
    // Five children with the default spacing of 2 span 8, so the line starts at 8 / 2 = 4 and
    // steps down by 2 to -4. The coordinates off the sort axis keep their 1.
    EXPECT_EQ(Local(), (std::vector<Vector3>{{1, 4, 1}, {1, 2, 1}, {1, 0, 1}, {1, -2, 1}, {1, -4, 1}}));
    // After a centred sort both flags are on, which is why the line runs in local space and
    // downwards.
    EXPECT_TRUE(manager->ArrangeChildInLocalSpace);
    EXPECT_TRUE(manager->UseNegetiveAxis);
}

TEST_F(HirearchyManagerTest, LinesFromAStartInWorldOrLocalSpace) {
    struct Case { bool local, negative; SortingAxis axis; std::vector<float> expect; };
    for (const Case& c : {Case{false, false, SortingAxis::Z, {1, 3, 5, 7, 9}},
                          Case{true, false, SortingAxis::X, {1, 3, 5, 7, 9}},
                          Case{true, true, SortingAxis::X, {1, -1, -3, -5, -7}}}) {
        // Run again by hand for each case: the previous one has moved the children and set flags
        // on the manager, so a fresh world is needed. It also replaces the pointers manager and
        // shelf.
        SetUp();
        manager->ChildstartingPos = 1;
        manager->ArrangeChildInLocalSpace = c.local;
        manager->UseNegetiveAxis = c.negative;
        manager->ChildSortAxis = c.axis;
        manager->SortChildrenSpacing();
        const auto& kids = shelf->transform()->children();
        for (size_t k = 0; k < kids.size(); ++k) {
            const Vector3 p = c.local ? kids[k]->localPosition() : kids[k]->position();
            EXPECT_FLOAT_EQ(c.axis == SortingAxis::Z ? p.z : p.x, c.expect[k]);
            // The other two coordinates stay.
            if (c.local) EXPECT_FLOAT_EQ(p.y, 1);
            else EXPECT_FLOAT_EQ(p.x, 11);
        }
    }
}

TEST_F(HirearchyManagerTest, ResetPutsChildrenAtTheOriginAndNothingToActOnIsFine) {
    manager->ResetChildPos();
    EXPECT_EQ(Local(), std::vector<Vector3>(5, Vector3()));
    // With an empty list both calls must return without touching the children, which therefore
    // stay at the origin from the reset before.
    manager->ObjectsToActOn.clear();
    manager->SortChildrenSpacing();
    manager->ResetChildPos();
    EXPECT_EQ(Local(), std::vector<Vector3>(5, Vector3()));
}

}  // namespace
}  // namespace Tervane::EditorTools
