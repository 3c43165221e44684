/*
 * Checks that generating a point-and-click controller leaves its host with one manager and one
 * input, whatever was there before. Each case builds a parent with none, one or both of the
 * components, generates, and compares the log with the expected warnings. The controller goes
 * either on a new entity or on the given parent, depending on one flag.
 */
#include "toolkit/controllers/CharacterSetupManager.h"

#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/controllers/pointclick/PointClickInput.h"
#include "toolkit/controllers/pointclick/PointClickManager.h"

namespace Tervane::Controllers {
namespace {

using PointClick::PointClickInput;
using PointClick::PointClickManager;

using CharacterSetupManagerTest = toolkit_test::CameraRig;

TEST_F(CharacterSetupManagerTest, GenerateControllerAddsWhatIsMissingAndWarnsOfTheRest) {
    // None leaves CharacterParent unset; the other values create the Hero entity with no
    // components, with the manager, or with both.
    enum Parent { None, Bare, WithManager, WithBoth };
    struct Case { const char* rule; bool overSelected; Parent parent; std::vector<std::string> warnings; };
    for (const Case& c : std::vector<Case>{
             {"a new host", false, WithBoth, {}},
             {"a bare parent gets both", true, Bare, {}},
             {"a parent with a manager gets the input", true, WithManager,
              {"Hero already contain a Point Click Manager!"}},
             {"a parent with both gets nothing new", true, WithBoth,
              {"Hero already contain a Point Click Manager!", "Hero already contain a Point Click Input!"}},
             {"no parent to set up", true, None, {"Character Setup Manager has no character parent to set up!"}},
         }) {
        // Entities are looked up by name and counted across the world below, so those of the case
        // before must be gone.
        TearDown();
        SetUp();
        SCOPED_TRACE(c.rule);
        auto* setup = engine::Entity::Create("Setup")->AddComponent<CharacterSetupManager>();
        setup->GenerateOverSelectedObject = c.overSelected;
        if (c.parent != None) {
            engine::Entity* hero = engine::Entity::Create("Hero");
            if (c.parent != Bare) hero->AddComponent<PointClickManager>();
            if (c.parent == WithBoth) hero->AddComponent<PointClickInput>();
            setup->CharacterParent = hero;
        }
        engine::LogCapture log;
        setup->GenerateController();
        // Each expected warning holds one exclamation mark, so this total also catches an extra
        // warning that has one, which the search for each text would miss.
        EXPECT_EQ(log.Count("!"), static_cast<int>(c.warnings.size()));
        for (const std::string& w : c.warnings) EXPECT_EQ(log.Count(w), 1) << w;
        // Without a parent to set up there is no host to look for, and the warning is the whole
        // result.
        if (!c.overSelected || c.parent != None) {
            engine::Entity* host = engine::FindEntity(c.overSelected ? "Hero" : "Point Click Controller");
            ASSERT_NE(host, nullptr);
            // Exactly one of each: a missing component was added and an existing one was not
            // doubled.
            EXPECT_EQ(host->GetComponents<PointClickManager>().size(), 1u);
            EXPECT_EQ(host->GetComponents<PointClickInput>().size(), 1u);
        }
        if (!c.overSelected) {
            // One manager is on the untouched Hero, which this case creates with both components,
            // and one is on the new host.
            EXPECT_EQ(engine::FindAll<PointClickManager>().size(), 2u) << "the parent is left alone";
        }
    }
}

}  // namespace
}  // namespace Tervane::Controllers
