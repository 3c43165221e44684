/*
 * Feeds a null sprite to the three texture setters of the brush controller and checks that the
 * mesh built earlier survives. A table of captureless lambdas pairs a setter with the getter of
 * the mesh it would replace, so one loop covers them.
 */
#include "OldPaintFixture.h"
#include "engine/core/Log.h"

namespace old_paint_test {
namespace {

using BrushControllerTest = OldPaintTest;

TEST_F(BrushControllerTest, AMissingSpriteIsLoggedAndTheOldMeshKept) {
    struct Case { const char* what; void (*set)(BrushController&, const SpritePtr&); MeshPtr (*mesh)(const BrushController&); };
    for (const Case& c : std::vector<Case>{
             {"brush", [](BrushController& b, const SpritePtr& s) { b.SetBrushTexture(s); }, [](const BrushController& b) { return b.BrushMesh(); }},
             {"pattern", [](BrushController& b, const SpritePtr& s) { b.SetPatternTexture(s); }, [](const BrushController& b) { return b.PatternMesh(); }},
             {"spray", [](BrushController& b, const SpritePtr& s) { b.SetSprayTexture(s); }, [](const BrushController& b) { return b.SprayMesh(); }}}) {
        // Taken before the call and compared as a pointer afterwards: the controller must keep the
        // same mesh object, not build an equal one.
        const MeshPtr before = c.mesh(*brush);
        ASSERT_TRUE(before) << c.what;
        // A new capture for each case, so the count of 1 belongs to this setter's message alone.
        LogCapture logs;
        c.set(*brush, nullptr);
        EXPECT_EQ(logs.Count(std::string("no ") + c.what + " sprite"), 1) << c.what;
        EXPECT_EQ(c.mesh(*brush), before) << c.what;
    }
    PaintStroke(a, Color::red());  // and it still paints
    EXPECT_EQ(Centre(a), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace old_paint_test
