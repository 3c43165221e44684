// One panel of each safe-area member under a scaled canvas, built inactive so each member's
// scene fields are set before it is created, as a scene build does.
#pragma once
#include <gtest/gtest.h>
#include "app/foundation/safearea/DirectionalSafeArea.h"
#include "app/foundation/safearea/FlexibleSafeArea.h"
#include "app/foundation/safearea/SafeArea.h"
#include "app/foundation/safearea/SafeAreaSetter.h"
#include "app/foundation/safearea/SafeAreas.h"
#include "app/foundation/safearea/SafeHeightArea.h"
#include "app/foundation/safearea/SafeWidthArea.h"
#include "app/foundation/safearea/ScreenSafeArea.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/support/AppFixture.h"

// Set the screen and the safe area before calling Build: some members fit as soon as they are
// created, and one test reads a directional panel's size without stepping a frame.
class SafeAreaTest : public engine::testing::AppFixture {
protected:
    SafeAreaTest() : AppFixture(Content::Empty, DevicePanels::Answered) {}

    // Anchors a member leaves alone on the axis it does not fit.
    static constexpr engine::Vector2 KeptMin{0.1f, 0.2f}, KeptMax{0.9f, 0.8f};
    // The size a directional panel starts with, and the edge rectangles' corners.
    static constexpr engine::Vector2 StartSize{100, 80};
    // A shift adds the same amount to both corners, so the size stays 100 x 100: a top inset of 35
    // gives {-50, -135} and {50, -35}.
    static constexpr engine::Vector2 EdgeMin{-50, -100}, EdgeMax{50, 0};

    // Plain pointers into the built entities; the struct owns nothing, so they hold only while
    // those entities live.
    struct Scene {
        engine::Canvas* canvas = nullptr;
        engine::CanvasScaler* scaler = nullptr;
        engine::Entity* holder = nullptr;
        AppShell::SafeArea* safeArea = nullptr;
        AppShell::ScreenSafeArea* screenSafeArea = nullptr;
        AppShell::SafeAreaSetter* setter = nullptr;
        engine::Image* setterImage = nullptr;
        AppShell::SafeHeightArea* height = nullptr;
        AppShell::SafeWidthArea* width = nullptr;
        AppShell::FlexibleSafeArea* flexWidth = nullptr;
        AppShell::FlexibleSafeArea* flexHeight = nullptr;
        // Indexed by the numeric value of DirectionalSafeArea::Type, which the tests read as top,
        // bottom, left, right, the same order as edge below.
        AppShell::DirectionalSafeArea* directional[4] = {};
        AppShell::SafeAreas* edges = nullptr;
        engine::RectTransform* edge[4] = {};  // top, bottom, left, right
    };

    static void SetScreen(int w, int h) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }

    // Every panel starts from the same odd anchors, so an axis that a member should leave alone
    // can be told from one it fitted. With a safe area of 0.05 to 0.93 in height, a height member
    // must end at {0.1, 0.05} and {0.9, 0.93}.
    static engine::RectTransform* Panel(const char* name, engine::Transform* parent) {
        auto* e = engine::Entity::Create<engine::RectTransform>(name, parent);
        auto* rt = e->GetComponent<engine::RectTransform>();
        rt->SetAnchors(KeptMin, KeptMax);
        return rt;
    }

    /// Builds the scene with every member created at once; match is the scaler's match factor
    /// (reference 2000 x 2000).
    static Scene Build(float match = 0) {
        Scene s;
        auto* ce = engine::Entity::Create<engine::RectTransform>("Canvas");
        s.canvas = ce->AddComponent<engine::Canvas>();
        s.scaler = ce->AddComponent<engine::CanvasScaler>();
        s.scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s.scaler->referenceResolution = {2000, 2000};
        // At 0 the width ratio alone counts, at 1 the height ratio. On 1000 x 500 these are 0.5
        // and 0.25 pixels per unit, so a top inset of 35 pixels is 70 or 140 units; at 0.5 the
        // blend is 0.375, about 93.3 units.
        s.scaler->matchWidthOrHeight = match;
        // Only the holder is switched off, so the canvas and its scaler are already active and set
        // up when the members under it are created.
        s.holder = engine::Entity::Create<engine::RectTransform>("Holder", ce->transform());
        s.holder->SetActive(false);
        engine::Transform* h = s.holder->transform();
        s.safeArea = Panel("Panel", h)->entity()->AddComponent<AppShell::SafeArea>();
        s.screenSafeArea = Panel("Screen", h)->entity()->AddComponent<AppShell::ScreenSafeArea>();
        engine::Entity* setter = Panel("Setter", h)->entity();
        s.setterImage = setter->AddComponent<engine::Image>();
        s.setter = setter->AddComponent<AppShell::SafeAreaSetter>();
        // The setter is the one member that is given its canvas through a field.
        s.setter->canvas = s.canvas;
        s.height = Panel("Height", h)->entity()->AddComponent<AppShell::SafeHeightArea>();
        s.width = Panel("Width", h)->entity()->AddComponent<AppShell::SafeWidthArea>();
        s.flexWidth = Panel("FlexWidth", h)->entity()->AddComponent<AppShell::FlexibleSafeArea>();
        s.flexWidth->_type = AppShell::FlexibleSafeArea::Type::Width;
        s.flexHeight = Panel("FlexHeight", h)->entity()->AddComponent<AppShell::FlexibleSafeArea>();
        s.flexHeight->_type = AppShell::FlexibleSafeArea::Type::Height;
        for (int i = 0; i < 4; ++i) {
            engine::RectTransform* rt = Panel("Directional", h);
            // Growth is added to this size on one axis only: a top inset of 35 pixels at 0.5
            // pixels per unit turns {100, 80} into {100, 150}.
            rt->SetSizeDelta(StartSize);
            s.directional[i] = rt->entity()->AddComponent<AppShell::DirectionalSafeArea>();
            s.directional[i]->type = static_cast<AppShell::DirectionalSafeArea::Type>(i);
        }
        // This component moves four other rectangles instead of its own. They are its siblings
        // under the holder, so moving one does not carry another along.
        s.edges = engine::Entity::Create<engine::RectTransform>("Edges", h)->AddComponent<AppShell::SafeAreas>();
        for (int i = 0; i < 4; ++i) {
            s.edge[i] = Panel("Edge", h);
            s.edge[i]->SetOffsetMin(EdgeMin);
            s.edge[i]->SetOffsetMax(EdgeMax);
        }
        s.edges->topSafeArea = s.edge[0];
        s.edges->bottomSafeArea = s.edge[1];
        s.edges->leftSafeArea = s.edge[2];
        s.edges->rightSafeArea = s.edge[3];
        // All members are created here, so a field set after this line comes too late for a member
        // that fits on creation.
        s.holder->SetActive(true);
        return s;
    }

    // The result is dereferenced unchecked, so the component's entity must have a RectTransform,
    // as all those made by Build do.
    static engine::RectTransform& RectOf(engine::Component* c) { return *c->GetComponent<engine::RectTransform>(); }

    static void ExpectAnchors(engine::Component* c, engine::Vector2 min, engine::Vector2 max) {
        // The trace lasts until this function returns, so each of the four checks names its panel
        // when it fails.
        SCOPED_TRACE(c->name());
        EXPECT_NEAR(RectOf(c).anchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(RectOf(c).anchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(RectOf(c).anchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(RectOf(c).anchorMax().y, max.y, 1e-5f);
    }

    // Compares offsets and sizes in canvas units, which run to the hundreds, hence a wider
    // tolerance than the one for anchors, which are fractions of the screen.
    static void ExpectNear(engine::Vector2 got, engine::Vector2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    }
};
