// The host of a parallax picture: its layers are saved after a change has rested, a change made
// while saving is saved again, and an orthographic camera zooms with its distance to the picture.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ParallaxColoringHost.h"
#include "engine/gfx/Png.h"
#include "engine/paint/PaintManager.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/ManagerFixture.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;

namespace {

class ParallaxHost : public page::PageFixture {
protected:
    const page::Picture rooms = page::TwoRooms();
    ParallaxColoringHost* host = nullptr;
    ColoringMultipleSpritesParallax* layer = nullptr;

    void SetUp() override {
        PageFixture::SetUp();
        layer = Show(rooms, "Rooms")->AddComponent<ColoringMultipleSpritesParallax>();
        layer->UniqueId = "Front";
        layer->FillDuration = 0.1f;
        layer->CurrentBrushData.BrushColor = engine::Color::red();
        layer->SetIsBucketColoring(true);
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>("Host");
        e->SetActive(false);
        host = e->AddComponent<ParallaxColoringHost>();
        host->_layers.emplace_back(layer);
        host->camera = camera;
        host->pictureZ = 10;
        e->SetActive(true);
        ASSERT_GE(RunUntilDone([this] { return layer->_loadComplete; }, 5), 0);
    }
    std::filesystem::path File() const { return ColoringMultipleSpritesParallax::SavePath("Rooms", "Front"); }
    /// Picture pixel (x, y) of the save file.
    engine::Color32 Saved(int x, int y) const {
        std::ifstream in(File(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int w = 0, h = 0;
        std::vector<engine::Color32> px;
        std::string error;
        EXPECT_TRUE(engine::png::Decode(bytes.data(), bytes.size(), w, h, px, error)) << error;
        return x < w && y < h ? px[size_t(x + y * w)] : engine::Color32{};
    }
};

}  // namespace

TEST_F(ParallaxHost, AChangeIsSavedOnceItHasRested) {
    RunSeconds(2);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing saved";
    Tap(ScreenOf(rooms, 9, 9));
    RunSeconds(ParallaxColoringHost::RestSeconds * 0.5f);
    EXPECT_FALSE(std::filesystem::exists(File())) << "still resting";
    RunSeconds(ParallaxColoringHost::RestSeconds + 0.5f);
    ASSERT_TRUE(std::filesystem::exists(File()));

    const engine::Color32 red{255, 0, 0, 255};
    EXPECT_EQ(Saved(9, 9), red);
    EXPECT_EQ(Saved(29, 9), page::Paper);

    // The right room filled and saved, then undone: the undo is a change too, saved in its turn.
    Tap(ScreenOf(rooms, 29, 9));
    RunSeconds(ParallaxColoringHost::RestSeconds + 0.4f);
    EXPECT_EQ(Saved(29, 9), red);
    host->OnUndoButtonClick();
    RunSeconds(ParallaxColoringHost::RestSeconds + 0.4f);
    EXPECT_EQ(Saved(29, 9), page::Paper);
    EXPECT_EQ(Saved(9, 9), red);
}

TEST_F(ParallaxHost, TheOrthographicCameraZoomsWithItsDistance) {
    const float home = camera->orthographicSize;  // the camera at z -10, the picture at z 10
    struct Case { float z; float size; };
    for (const Case& c : std::vector<Case>{{-5, home * 0.75f}, {0, home * 0.5f}, {-10, home}}) {
        camera->transform()->SetPosition({0, 0, c.z});
        StepFrames(1);
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.z;
    }
}
