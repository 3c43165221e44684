// "Copy and Color" end to end on the headless host: reached by taps from home, one picture played
// to its end by real taps on the numbered pencils and the parts (a part before any pencil, a wrong
// pencil, then every number), the celebration, the next picture, and back.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/CopyColorGame.h"
#include "coloring/color_by_number/CopyandColorActivity.h"
#include "content/scenes/LabScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"

namespace {

using namespace _Wombrel::ColorByNumber::Scripts;
using engine::Vector2;

class CopyColorFlow : public LabFlowFixture {
protected:
    // Content baked before the activities lists none of their templates.
    bool ContentHasActivities() const {
        std::ifstream in(shippedContent / "catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("Assets/Prefabs/CopyColor/") != std::string::npos) return true;
        const char* ci = std::getenv("CI");
        if (ci && *ci && std::string(ci) != "false" && std::string(ci) != "0")
            ADD_FAILURE() << "the baked content lists no copy-and-color activity";
        return false;
    }

    // Where the part's first number label sits: the point farthest inside its largest spot.
    static Vector2 SpotOf(const ColorTap* part) {
        const engine::Vector3 at = part->transform()->GetChild(0)->GetChild(0)->position();
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }
    static std::vector<ColorTap*> Parts(const CopyandColorActivity* activity) {
        std::vector<ColorTap*> out;
        for (const auto& e : activity->Match2())
            if (e) out.push_back(e->GetComponent<ColorTap>());
        return out;
    }
    static float Alpha(const ColorTap* part) { return part->GetComponent<engine::SpriteRenderer>()->color.a; }
    static engine::Button* PencilButton(const CopyandColorActivity* activity, ColorNames n) {
        for (const auto& p : activity->Pensils())
            if (p && p->colorName == n) return p->GetComponent<engine::Button>();
        return nullptr;
    }
};

TEST_F(CopyColorFlow, PlayAPictureToItsEndByTapsThenTheNextAndBack) {
    if (!frame) return;
    if (!ContentHasActivities()) GTEST_SKIP() << "the baked content predates copy and color (build the 'content' target)";
    engine::LogCapture log;
    OpenLabGame(content::scenes::CopyColorScene);
    auto* activity = engine::FindFirst<CopyandColorActivity>();
    ASSERT_NE(activity, nullptr);
    host.RunSeconds(2.5f);  // the palette slides in; a second after the load the parts are listed
    ASSERT_FALSE(activity->IsLoading());
    ASSERT_NE(activity->CurrentActivity(), nullptr);
    const std::vector<ColorTap*> parts = Parts(activity);
    auto* game = activity->CurrentActivity()->GetComponent<CopyandColor::Scripts::CopyColorGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(parts.size(), 4u);
    EXPECT_EQ(game->counter, int(parts.size()));
    auto* palette = static_cast<engine::RectTransform*>(engine::FindEntity("Palette")->transform());
    EXPECT_NEAR(palette->anchoredPosition().x, CopyandColorActivity::PaletteShownX, 1);
    for (ColorTap* p : parts) EXPECT_FLOAT_EQ(Alpha(p), 0) << p->name();
    Shot("copycolor_start");

    // Before any pencil the parts take no taps; with the wrong pencil a tap changes nothing.
    Tap(SpotOf(parts[0]));
    EXPECT_FALSE(parts[0]->isColored);
    const ColorNames first = parts[0]->colorNames;
    ColorNames other = ColorNames::None;
    for (ColorTap* p : parts)
        if (p->colorNames != first) other = p->colorNames;
    ASSERT_NE(other, ColorNames::None);
    Tap(PencilButton(activity, other));
    EXPECT_EQ(activity->SelectedColorName(), other);
    Tap(SpotOf(parts[0]));
    host.RunSeconds(1.2f);
    EXPECT_FALSE(parts[0]->isColored);
    EXPECT_FLOAT_EQ(Alpha(parts[0]), 0);

    // Every number in turn: its pencil, then its parts.
    std::map<ColorNames, std::vector<ColorTap*>> byNumber;
    for (ColorTap* p : parts) byNumber[p->colorNames].push_back(p);
    bool shotHalf = false;
    for (auto& [number, ofNumber] : byNumber) {
        SCOPED_TRACE(ColorNameText(number));
        engine::Button* pencil = PencilButton(activity, number);
        ASSERT_NE(pencil, nullptr);
        Tap(pencil);
        for (ColorTap* p : ofNumber) {
            Tap(SpotOf(p));
            EXPECT_TRUE(p->isColored) << p->name();
        }
        host.RunSeconds(1.2f);
        for (ColorTap* p : ofNumber) EXPECT_FLOAT_EQ(Alpha(p), 1) << p->name();
        EXPECT_FALSE(pencil->entity()->activeSelf()) << "a used-up pencil leaves the palette";
        if (!shotHalf) Shot("copycolor_half"), shotHalf = true;
    }
    EXPECT_EQ(activity->Counter(), int(parts.size()));
    EXPECT_TRUE(activity->IsGameOver());
    EXPECT_TRUE(log.Contains("mini game over"));
    engine::Entity* wellDone = engine::FindEntity("WellDone");
    ASSERT_NE(wellDone, nullptr);
    host.RunSeconds(1);
    Shot("copycolor_done");

    // On to the next picture: it slides in uncolored.
    Tap("NextActivity");
    host.RunSeconds(3);
    EXPECT_EQ(activity->ActivityIndex(), 1);
    EXPECT_FALSE(activity->IsGameOver());
    EXPECT_EQ(engine::FindEntity("WellDone"), nullptr) << "hidden again";
    ASSERT_FALSE(activity->Match2().empty());
    for (ColorTap* p : Parts(activity)) EXPECT_FALSE(p->isColored);
    Shot("copycolor_next");

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_EQ(AppErrors(log), 0u);
}

}  // namespace
