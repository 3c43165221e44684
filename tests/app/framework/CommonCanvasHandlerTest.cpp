#include <algorithm>
#include "PanelsFixture.h"
#include "engine/gfx/Sprite.h"
#include "engine/storage/AtomicFile.h"

namespace panels_test {
namespace {

class CommonCanvasHandlerTest : public PanelsTest {
protected:
    engine::Entity* Panel() const { return popup->popUpDailog.get(); }
    float PanelY() const { return Rect(Panel())->anchoredPosition().y; }
    float BackdropAlpha() const { return background->GetComponent<engine::Image>()->color.a; }

    /// Puts the panel where a finished show leaves it.
    void ShowAndSettle() {
        common->SetVisibility(PanelVisibility::Show, Panel());
        RunFor(1);
    }
};

TEST_F(CommonCanvasHandlerTest, SlidesInFromAboveAndOutBelowInHalfASecond) {
    struct Case {
        PanelVisibility visibility;
        bool shownBefore;
        float startY, endY;
        float endAlpha;
        bool activeAfter;
        bool overshootsBelowEnd;   // back-out passes its end; back-in first winds up above its start
    };
    const Case cases[] = {
        {PanelVisibility::Show, false, 1500, 0, 0.75f, true, true},
        {PanelVisibility::Hide, true, 0, -1500, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.visibility));
        if (c.shownBefore) ShowAndSettle();
        common->SetVisibility(c.visibility, Panel());
        EXPECT_TRUE(Panel()->activeSelf());
        EXPECT_TRUE(background->activeSelf());
        EXPECT_FLOAT_EQ(PanelY(), c.startY);
        EXPECT_TRUE(TouchBlocked());

        float lowest = PanelY(), highest = PanelY();
        int frames = 0;
        while (TouchBlocked() && frames < 120) {
            Step();
            ++frames;
            lowest = std::min(lowest, PanelY());
            highest = std::max(highest, PanelY());
        }
        // 0.5 s of tweens at 60 frames a second, plus the frame the tweens start on.
        EXPECT_NEAR(frames * Dt, 0.5f, 2.5f * Dt);
        EXPECT_FLOAT_EQ(PanelY(), c.endY);
        EXPECT_NEAR(BackdropAlpha(), c.endAlpha, 1e-4f);
        EXPECT_EQ(Panel()->activeSelf(), c.activeAfter);
        EXPECT_EQ(background->activeSelf(), c.activeAfter);
        if (c.overshootsBelowEnd) {
            EXPECT_LT(lowest, c.endY - 10);
        } else {
            EXPECT_GT(highest, c.startY + 10);
        }
    }
}

TEST_F(CommonCanvasHandlerTest, ShowingAShownPanelChangesNothing) {
    ShowAndSettle();
    common->SetVisibility(PanelVisibility::Show, Panel());
    EXPECT_FALSE(TouchBlocked());
    Step(5);
    EXPECT_FLOAT_EQ(PanelY(), 0);
    EXPECT_NEAR(BackdropAlpha(), 0.75f, 1e-4f);
}

TEST_F(CommonCanvasHandlerTest, HidingANeverShownPanelStillFallsFromItsPlace) {
    ASSERT_FALSE(Panel()->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), -1500);   // the pop-up put itself into its hidden form
    common->SetVisibility(PanelVisibility::Hide, Panel());
    EXPECT_FLOAT_EQ(PanelY(), 0);
    EXPECT_TRUE(TouchBlocked());
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(PanelY(), -1500);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(CommonCanvasHandlerTest, ALaterSlideReplacesOneStillRunning) {
    common->SetVisibility(PanelVisibility::Hide, Panel());
    RunFor(0.2f);
    common->SetVisibility(PanelVisibility::Show, Panel());
    RunFor(1);
    // The hide's end must not switch the shown panel off.
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_FLOAT_EQ(PanelY(), 0);
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(CommonCanvasHandlerTest, APanelClosingOverAnotherLeavesItsBackdrop) {
    // The gate opens over the settings, and may come and go again while they stay up.
    engine::Entity* under = settings->settings.get();
    engine::Entity* over = gate->parentalGate.get();
    common->SetVisibility(PanelVisibility::Show, under);
    RunFor(1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        common->SetVisibility(PanelVisibility::Show, over);
        EXPECT_NEAR(BackdropAlpha(), 0.75f, 1e-4f);   // no flash of the scene as the gate comes in
        RunFor(1);
        common->SetVisibility(PanelVisibility::Hide, over);
        RunFor(1);
        EXPECT_FALSE(over->activeSelf());
        EXPECT_TRUE(under->activeSelf());
        EXPECT_TRUE(background->activeSelf());
        EXPECT_NEAR(BackdropAlpha(), 0.75f, 1e-4f);
        EXPECT_FALSE(TouchBlocked());
    }
    // The last panel to go takes the backdrop with it.
    common->SetVisibility(PanelVisibility::Hide, under);
    RunFor(1);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_NEAR(BackdropAlpha(), 0, 1e-4f);
}

TEST_F(CommonCanvasHandlerTest, TapsDuringASlideAreSwallowed) {
    // A scene button under the overlay, where the dialog does not reach.
    engine::Entity* sceneCanvas = engine::Entity::Create<engine::RectTransform>("SceneCanvas");
    sceneCanvas->AddComponent<engine::Canvas>()->UpdateRect();
    sceneCanvas->AddComponent<engine::CanvasRaycaster>();
    engine::Button* sceneButton = MakeButton(sceneCanvas->transform(), "SceneButton", {-440, -320}, {100, 100}, false);
    int clicks = 0;
    sceneButton->onClick.Add([&] { ++clicks; });

    ShowAndSettle();
    common->SetVisibility(PanelVisibility::Hide, Panel());
    Tap(sceneButton);
    EXPECT_EQ(clicks, 0);
    RunFor(0.6f);
    Tap(sceneButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CommonCanvasHandlerTest, TouchBlockIsOneSwitchTheLastCallerWins) {
    struct Case {
        std::vector<bool> calls;
        bool blocked;
    };
    const Case cases[] = {
        {{true}, true},
        {{true, true, false}, false},
        {{false, true}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        touch->BlockTouch(false);
        for (bool b : c.calls) pm->BlockTouch(b);
        EXPECT_EQ(pm->IsTouchEnabled(), c.blocked);
        EXPECT_EQ(touch->touchBlockPanel->activeSelf(), c.blocked);
    }
}

// The panels share one backdrop: a panel opened over another (the gate over the settings) keeps
// it dark all the way, and closing the upper one leaves it dark behind the one still up.
TEST_F(CommonCanvasHandlerTest, TheBackdropStaysWhilePanelsAreStacked) {
    engine::Entity* lower = settings->settings.get();
    ASSERT_NE(lower, nullptr);
    common->SetVisibility(PanelVisibility::Show, lower);
    RunFor(1);
    ASSERT_NEAR(BackdropAlpha(), 0.75f, 1e-4f);

    common->SetVisibility(PanelVisibility::Show, Panel());
    float darkest = BackdropAlpha(), lightest = BackdropAlpha();
    for (int i = 0; i < 60; ++i) {
        Step();
        darkest = std::max(darkest, BackdropAlpha());
        lightest = std::min(lightest, BackdropAlpha());
    }
    EXPECT_NEAR(lightest, 0.75f, 1e-4f) << "the backdrop flickered as the upper panel came";
    EXPECT_NEAR(darkest, 0.75f, 1e-4f);

    common->SetVisibility(PanelVisibility::Hide, Panel());
    RunFor(1);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_TRUE(lower->activeSelf());
    EXPECT_TRUE(background->activeSelf()) << "the panel still up lost its backdrop";
    EXPECT_NEAR(BackdropAlpha(), 0.75f, 1e-4f);

    common->SetVisibility(PanelVisibility::Hide, lower);
    RunFor(1);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_NEAR(BackdropAlpha(), 0, 1e-4f);
}

TEST_F(CommonCanvasHandlerTest, InitPanelClearsTheImageAndParksThePanelBelow) {
    engine::RectTransform* panel = Box(canvas->transform(), "Extra", {30, 40}, {100, 100}, engine::Color::white());
    common->InitPanel(panel->entity());
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(0, -1500));
    EXPECT_EQ(panel->entity()->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));
}

TEST_F(CommonCanvasHandlerTest, FirstFrameHidesTheBackdropAndBlocker) {
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(TouchBlocked());
    EXPECT_EQ(VazeDuzOzadiv::CommonCanvasHandler::Instance.get(), common);
}

// The pop-up with art of its own from the catalog: a frame and a button sharing one picture, a
// picture also shown outside the panel, and one made in code.
class PanelArtTest : public CommonCanvasHandlerTest {
protected:
    engine::Image* frame = nullptr;
    engine::Image* button = nullptr;
    engine::Image* shared = nullptr;
    engine::Image* made = nullptr;
    engine::SpritePtr heldOutside;

    void AfterBuild() override {
        CommonCanvasHandlerTest::AfterBuild();
        frame = Panel()->GetComponent<engine::Image>();
        button = popup->positiveBtn->entity()->GetComponent<engine::Image>();
        shared = popup->negativeBtn->entity()->GetComponent<engine::Image>();
        made = Box(Panel()->transform(), "Made", {0, 150}, {40, 40})->entity()->GetComponent<engine::Image>();
        frame->sprite = CatalogSprite("Frame");
        button->sprite = frame->sprite;
        heldOutside = shared->sprite = CatalogSprite("Shared");
        made->sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false),
                                              {0, 0, 4, 4}, {0.5f, 0.5f});
        common->InitPanel(Panel());
    }

    engine::SpritePtr CatalogSprite(const std::string& name) {
        auto tex = engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
        const std::filesystem::path file = dataDir() / (name + ".png");
        EXPECT_TRUE(engine::WriteFileAtomic(file, tex->EncodeToPNG()));
        engine::AssetLocation loc;
        loc.address = "Assets/Sprites/Test/" + name + ".png";
        loc.kind = "Sprite";
        loc.file = file;
        engine::Catalog::Add(loc);
        std::string error;
        return engine::Assets::LoadNow<engine::Sprite>(loc, error);
    }

    /// Steps until the panel is on screen, every frame it is drawn checked for its art; the frames
    /// it took.
    int StepUntilShown() {
        int frames = 0;
        while (!Panel()->activeInHierarchy() && frames < 10) {
            Step();
            ++frames;
        }
        for (int i = 0; i < 40; ++i, Step()) {
            if (!Panel()->activeInHierarchy()) continue;
            EXPECT_TRUE(frame->sprite && button->sprite) << "frame " << i << " drawn without its art";
        }
        return frames;
    }
};

TEST_F(PanelArtTest, ArtIsLetGoWhileHiddenAndBackBeforeTheFirstFrameShown) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(common->ArtReleased(Panel()));
        EXPECT_FALSE(frame->sprite || button->sprite);
        EXPECT_EQ(shared->sprite, heldOutside) << "art shown elsewhere too must stay";
        EXPECT_TRUE(made->sprite) << "art made in code cannot be loaded again";

        common->SetVisibility(PanelVisibility::Show, Panel());
        EXPECT_TRUE(TouchBlocked()) << "a tap while the art loads would reach the scene";
        EXPECT_LE(StepUntilShown(), 2);
        EXPECT_FALSE(common->ArtReleased(Panel()));
        EXPECT_EQ(frame->sprite, button->sprite) << "a shared picture is decoded once";
        ASSERT_TRUE(frame->sprite);
        EXPECT_EQ(frame->sprite->address, "Assets/Sprites/Test/Frame.png");
        EXPECT_FLOAT_EQ(PanelY(), 0);
        EXPECT_FALSE(TouchBlocked());

        std::weak_ptr<engine::Texture2D> pixels = frame->sprite->texture();
        common->SetVisibility(PanelVisibility::Hide, Panel());
        RunFor(0.6f);
        EXPECT_FALSE(Panel()->activeSelf());
        EXPECT_TRUE(pixels.expired()) << "the hidden panel's pixels are still held";
    }
}

// While the art loads the latest request stands: a show called off by a hide still falls from
// its place, as it does with its art at hand.
TEST_F(PanelArtTest, TheLastSlideAskedForWhileTheArtLoadsIsTheOneMade) {
    common->SetVisibility(PanelVisibility::Show, Panel());
    common->SetVisibility(PanelVisibility::Hide, Panel());
    Step(2);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_TRUE(frame->sprite);
    EXPECT_NEAR(PanelY(), 0, 100) << "the show was made, not the hide";
    RunFor(0.6f);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(TouchBlocked());
    EXPECT_TRUE(common->ArtReleased(Panel()));
}

// Art whose file went bad while the panel was hidden stays off, as a bad file at the first load
// would; the panel still opens with the rest of its art, and touch comes back.
TEST_F(PanelArtTest, ArtThatNoLongerLoadsStaysOffAndThePanelStillOpens) {
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir() / "Frame.png", std::string_view("not a picture")));
    auto* extra = Box(Panel()->transform(), "Extra", {0, -150}, {40, 40})->entity()->GetComponent<engine::Image>();
    extra->sprite = CatalogSprite("Extra");
    common->InitPanel(Panel());
    ASSERT_FALSE(extra->sprite);
    common->SetVisibility(PanelVisibility::Show, Panel());
    RunFor(1);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_FALSE(frame->sprite || button->sprite);
    EXPECT_TRUE(extra->sprite);
    EXPECT_FALSE(TouchBlocked());
}

TEST_F(PanelArtTest, APanelGoneWhileItsArtLoadsGivesTouchBack) {
    common->SetVisibility(PanelVisibility::Show, Panel());
    engine::Destroy(Panel());
    Step(3);
    EXPECT_FALSE(TouchBlocked());
}

}  // namespace
}  // namespace panels_test
