/*
 * Checks how shipped sprites reach panels that are already on screen. Each test writes a small
 * PNG, lists it in the catalog under the address of the popup frame, opens an alert and then steps
 * frames so that the load can finish. One test follows the swap from plain shape to art, the other
 * destroys the canvas first and expects the late result to cause no error.
 */
#include "engine/device/ui/OverlayKit.h"
#include <vector>
#include "DeviceUiTest.h"
#include "engine/device/ui/Alerts.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

class OverlayKitTest : public DeviceUiTest {};

TEST_F(OverlayKitTest, ShippedArtReplacesThePlainShapeOnceLoaded) {
    gfx::InstallAssetLoaders();
    std::filesystem::path file = DataDir().parent_path() / "content" / "PopupFrame.png";
    std::vector<Color32> px(8 * 8, Color32{200, 100, 50, 255});
    std::string error;
    ASSERT_TRUE(png::SaveFile(file.string(), px.data(), 8, 8, true, error)) << error;
    AssetLocation loc;
    loc.address = "Assets/Sprites/UI/PopupFrame.png";
    loc.kind = "Sprite";
    loc.file = file;
    // A border of 2 on each side of the 8 x 8 image leaves a 4 x 4 middle. The same four numbers
    // are looked for on the loaded sprite below.
    loc.border = {2, 2, 2, 2};
    Catalog::Add(loc);

    device::Alerts::Show("Art", "", {"OK"});
    Entity* canvas = Overlay("AlertCanvas");
    ASSERT_NE(canvas, nullptr);
    Image* dialog = Child(canvas, "Dialog")->GetComponent<Image>();
    Image* button = Child(canvas, "Dialog/Button0")->GetComponent<Image>();
    EXPECT_EQ(dialog->sprite, device::ui::RoundedSprite()) << "the plain shape until the art is in";
    Step(3);
    ASSERT_NE(dialog->sprite, nullptr);
    EXPECT_EQ(dialog->sprite->name, "PopupFrame");
    // An Image's colour tints its sprite, so the plain shape's colour has to give way to white or
    // the art would be drawn tinted.
    EXPECT_EQ(dialog->color, Color::white());
    EXPECT_EQ(dialog->sprite->border(), (Vector4{2, 2, 2, 2}));
    EXPECT_EQ(button->sprite, device::ui::RoundedSprite()) << "no art listed for it: it keeps the shape";
}

TEST_F(OverlayKitTest, ArtArrivingAfterThePanelWentIsDropped) {
    gfx::InstallAssetLoaders();
    std::filesystem::path file = DataDir().parent_path() / "content" / "PopupFrame.png";
    std::vector<Color32> px(4 * 4, Color32{255, 255, 255, 255});
    std::string error;
    ASSERT_TRUE(png::SaveFile(file.string(), px.data(), 4, 4, true, error)) << error;
    AssetLocation loc;
    loc.address = "Assets/Sprites/UI/PopupFrame.png";
    loc.kind = "Sprite";
    loc.file = file;
    Catalog::Add(loc);

    LogCapture log;
    device::Alerts::Show("Gone", "", {"OK"});
    // No frame is stepped between showing and destroying, so the panel goes before the steps below
    // can deliver the art to it.
    DestroyImmediate(Overlay("AlertCanvas"));
    Step(3);
    EXPECT_EQ(device::Alerts::OpenCount(), 0);
    EXPECT_EQ(log.Count("error"), 0);
}

}  // namespace
}  // namespace engine::testing
