#include <gtest/gtest.h>
#include "app/framework/PlatformSpecificObject.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// The flags come from the scene content, so they are set before creation, as a scene build does.
class FlaggedObject : public VazeDuzOzadiv::PlatformSpecificObject {
public:
    static inline bool nextAndroid = false;
    FlaggedObject() { showOnAndroid = nextAndroid; showOnIOS = true; showOnAmazon = true; }
};
}  // namespace

TEST(PlatformSpecificObject, OnlyTheAndroidFlagDecidesAtCreation) {
    for (bool android : {false, true}) {
        SCOPED_TRACE(android);
        World::Reset();
        FlaggedObject::nextAndroid = android;
        Entity* e = Entity::Create("Badge");
        e->AddComponent<FlaggedObject>();
        EXPECT_EQ(e->activeSelf(), android);  // already before the first frame is drawn
        World::Step(1 / 60.f);
        EXPECT_EQ(e->activeSelf(), android);
    }
    World::Reset();
}

TEST(PlatformSpecificObject, UpdateStateFollowsTheFlag) {
    World::Reset();
    FlaggedObject::nextAndroid = true;
    Entity* e = Entity::Create("Badge");
    auto* p = e->AddComponent<FlaggedObject>();
    p->showOnAndroid = false;
    p->UpdateState();
    EXPECT_FALSE(e->activeSelf());
    World::Reset();
}
