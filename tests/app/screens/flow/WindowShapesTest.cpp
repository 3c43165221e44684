// Every screen at every window shape: the buttons a child needs and the art that names a screen
// stay inside the window, and a world's sky fills its view, at the size the app opens with and
// after the window is resized.
#include <algorithm>
#include <string>
#include <vector>
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneHandler.h"
#include "content/scenes/LabScenes.h"
#include "engine/core/Application.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace {

using VazeDuzOzadiv::PluginManager;

struct Shape {
    int width, height;
};
const Shape Shapes[] = {{1024, 768}, {1400, 700}, {1920, 1080}, {768, 1024}};

std::string Name(Shape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

struct Screen {
    const char* name;
    const char* scene;
    void (*open)();            // over the scene: an overlay; null for none
    void (*close)();           // what takes the overlay away again
    std::vector<const char*> art;  // images that must be seen whole
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"home", "Scene1_HomeScreen", nullptr, nullptr, {"TitleLogo", "Zorbel", "PlayButton"}},
        {"settings", "Scene1_HomeScreen", [] { PluginManager::Instance->ShowSettings(); },
         [] { PluginManager::Instance->HideSettings(); }, {}},
        {"parental gate", "Scene1_HomeScreen", [] { PluginManager::Instance->ShowParentalGate([] {}); },
         [] { PluginManager::Instance->parentalGateHandler()->HideParentalGate(); }, {}},
        {"play hub", "Scene11_SelectionScene", nullptr, nullptr, {"TitleRibbon"}},
        {"main hub", "Scene2_MainSelectionScreen", nullptr, nullptr, {"TitleRibbon"}},
        {"lab list", "Scene17_LabSelectionScreen", nullptr, nullptr, {"TitleRibbon"}},
        {"coloring selection", "Scene3_ColoringSelectionScreen", nullptr, nullptr, {"TitleRibbon", "TabShelf"}},
        {"color-by-number selection", "Scene13_CBNSelectionScene", nullptr, nullptr, {"TitleRibbon", "TabShelf"}},
        {"region coloring", content::scenes::RegionColoringScene, nullptr, nullptr, {}},
        {"layer coloring", content::scenes::LayerColoringScene, nullptr, nullptr, {}},
        {"parts coloring", content::scenes::PartsColoringScene, nullptr, nullptr, {}},
        {"parallax coloring", content::scenes::ParallaxColoringScene, nullptr, nullptr, {}},
        {"brush canvas", "Brush Canvas", nullptr, nullptr, {}},
        {"line brush", "Line Brush", nullptr, nullptr, {}},
    };
    return screens;
}

class WindowShapesTest : public ShippedAppFixture {
protected:
    // Makes the window that size now, as the windowed host does on a resize event.
    void Resize(Shape s) { ResizeWindow(s.width, s.height); }

    // The app from its start, in a window of that shape, as far as the home screen.
    void StartHomeAt(Shape s) {
        Resize(s);
        Start(s.width, s.height);
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    }

    void Open(const Screen& screen) {
        engine::SceneManager::LoadScene(screen.scene);
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), screen.scene);
        if (screen.open) {
            screen.open();
            host.RunSeconds(1.5f);
        }
    }

    static engine::Rect OnScreen(engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                        std::max(c[0].y, c[2].y));
    }

    // Whole inside the window; a card of a row that scrolls sideways need only be inside top to
    // bottom (a child drags the rest of the row in).
    static void ExpectInside(engine::RectTransform* rt, bool sideways, Shape s) {
        const engine::Rect r = OnScreen(rt);
        // A pulse or a bob may reach a little past the rect, and art has a clear margin in it.
        const float slack = 3 + 0.05f * std::max(r.width, r.height);
        const std::string what = rt->entity()->name() + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                                 " size " + std::to_string(r.width) + "x" + std::to_string(r.height);
        EXPECT_GE(r.yMin(), -slack) << what;
        EXPECT_LE(r.yMax(), s.height + slack) << what;
        if (sideways) return;
        EXPECT_GE(r.xMin(), -slack) << what;
        EXPECT_LE(r.xMax(), s.width + slack) << what;
    }

    static void ExpectAllInside(const Screen& screen, Shape s) {
        for (engine::Entity* e : engine::World::AllEntities()) {
            if (!e->activeInHierarchy()) continue;
            auto* b = e->GetComponent<engine::Button>();
            if (!b || !b->isActiveAndEnabled() || !b->interactable()) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(e->transform());
            if (!rt) continue;
            auto* scroll = e->GetComponentInParent<engine::ScrollRect>();
            auto* pages = e->GetComponentInParent<engine::PageScrollView>();
            ExpectInside(rt, (scroll && scroll->horizontal) || (pages && pages->horizontal), s);
        }
        // A world's sky covers the whole view of the main camera: no edge of it shows.
        if (engine::Camera* cam = engine::Camera::main(); cam && cam->orthographic) {
            const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
            const engine::Vector3 eye = cam->transform()->position();
            for (engine::Entity* e : engine::World::AllEntities()) {
                const std::string& n = e->name();
                if (!e->activeInHierarchy() || n.size() < 3 || n.compare(n.size() - 3, 3, "Sky") != 0) continue;
                auto* sky = e->GetComponent<engine::SpriteRenderer>();
                if (!sky) continue;
                const engine::Bounds b = sky->bounds();
                EXPECT_LE(b.min().x, eye.x - halfW + 1e-3f) << n;
                EXPECT_GE(b.max().x, eye.x + halfW - 1e-3f) << n;
                EXPECT_LE(b.min().y, eye.y - halfH + 1e-3f) << n;
                EXPECT_GE(b.max().y, eye.y + halfH - 1e-3f) << n;
            }
        }
        for (const char* name : screen.art) {
            engine::Entity* e = engine::FindEntity(name);
            ASSERT_NE(e, nullptr) << name;
            ExpectInside(static_cast<engine::RectTransform*>(e->transform()), false, s);
        }
    }
};

}  // namespace

TEST_F(WindowShapesTest, EveryScreenFitsEveryWindowShape) {
    if (!frame) return;
    for (Shape s : Shapes) {
        SCOPED_TRACE(Name(s));
        StartHomeAt(s);
        if (HasFatalFailure()) return;
        for (const Screen& screen : Screens()) {
            SCOPED_TRACE(screen.name);
            Open(screen);
            if (HasFatalFailure()) return;
            Shot(std::string(screen.name) + "-" + Name(s));
            ExpectAllInside(screen, s);
            if (screen.close) screen.close();
        }
        host.Shutdown();
    }
}

// A live resize lays every screen out again by the very next frame.
TEST_F(WindowShapesTest, AResizedWindowShowsTheNewLayoutOnTheNextFrame) {
    if (!frame) return;
    Start();
    host.RunSeconds(7);
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        Resize({1024, 768});
        Open(screen);
        if (HasFatalFailure()) return;
        for (Shape s : Shapes) {
            SCOPED_TRACE(Name(s));
            Resize(s);
            host.StepFrame();
            ExpectAllInside(screen, s);
        }
        Shot(std::string(screen.name) + "-resized");
        if (screen.close) screen.close();
    }
}

// The doors between scenes hide the whole window while they are shut and none of it while open,
// whatever its shape.
TEST_F(WindowShapesTest, SceneDoorsCoverEveryWindowShapeAndOpenOffIt) {
    if (!frame) return;
    for (Shape s : Shapes) {
        SCOPED_TRACE(Name(s));
        StartHomeAt(s);
        if (HasFatalFailure()) return;
        auto door = [](const char* name) {
            return OnScreen(static_cast<engine::RectTransform*>(engine::FindEntity(name)->transform()));
        };
        EXPECT_TRUE(door("LeftDoor").xMax() <= 0 && door("RightDoor").xMin() >= s.width) << "open";
        PluginManager::Instance->sceneHandler()->SwitchScene("Scene11_SelectionScene", true, 0);
        host.RunSeconds(0.42f);
        const engine::Rect l = door("LeftDoor"), r = door("RightDoor");
        Shot("doors-" + Name(s));
        EXPECT_LE(l.xMin(), 0);
        EXPECT_GE(l.xMax(), r.xMin());  // they meet
        EXPECT_GE(r.xMax(), s.width);
        for (const engine::Rect& d : {l, r}) {
            EXPECT_LE(d.yMin(), 0);
            EXPECT_GE(d.yMax(), s.height);
        }
        host.RunSeconds(3);
        EXPECT_EQ(ActiveScene(), "Scene11_SelectionScene");
        EXPECT_TRUE(door("LeftDoor").xMax() <= 0 && door("RightDoor").xMin() >= s.width) << "open again";
        host.Shutdown();
    }
}
