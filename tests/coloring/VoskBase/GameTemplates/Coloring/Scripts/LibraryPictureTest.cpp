// Pages from the shipped picture library, as the lab scenes load them.
#include <gtest/gtest.h>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "tests/support/AppFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;

namespace {
class Library : public engine::testing::AppFixture {};
}  // namespace

// Each name must give no picture and leave at least one error line: a step up out of the folder,
// an absolute path, the empty name and a plain name that matches no picture.
TEST_F(Library, NamesStayInsideTheLibrary) {
    for (const char* name : {"../catalog.json", "/etc/passwd", "", "NoSuchPicture"}) {
        // Made anew for each name, so an error left by one name cannot satisfy the check for the
        // next.
        engine::LogCapture log;
        EXPECT_FALSE(LoadLibraryPicture(name).has_value()) << name;
        EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << name;
    }
}

TEST_F(Library, APageBecomesLineArtOrReadyCutParts) {
    if (contentDir().empty()) GTEST_SKIP() << "no baked content";
    auto cat = LoadLibraryPicture("Cat");
    ASSERT_TRUE(cat.has_value());

    // First way to show a page: the whole line art as one sprite on a single entity. The texture
    // must match LineArt() pixel for pixel, so a scaled or filtered copy would fail.
    engine::Entity* split = engine::Entity::Create("Split");
    ShowLineArt(*split, *cat);
    const auto* r = split->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->texture()->width(), cat->width());
    EXPECT_EQ(r->sprite->pixelsPerUnit(), PicturePixelsPerUnit);
    EXPECT_EQ(r->sprite->texture()->GetPixels32(), cat->LineArt());

    engine::Entity* cut = engine::Entity::Create("Cut");
    AddPartChildren(*cut, *cat);
    const auto& children = cut->transform()->children();
    // Children come in the order of parts(), and one more for the line art comes last; the loop
    // and the back() lookup below both rely on that order.
    ASSERT_EQ(children.size(), cat->parts().size() + 1);
    for (size_t i = 0; i < cat->parts().size(); ++i) {
        const ::Coloring::PicturePart& part = cat->parts()[i];
        engine::Entity* child = children[i]->entity();
        const auto* pr = child->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(pr && pr->sprite) << part.name;
        EXPECT_NE(child->GetComponent<engine::PaintManager>(), nullptr) << part.name;
        EXPECT_EQ(pr->sprite->texture()->width(), part.rect.width);
        // The part's lower-left texel lies on its rect's corner of the line art.
        const engine::Vector3 corner = child->transform()->localPosition() -
                                       engine::Vector3(float(part.rect.width) * 0.5f / 100, float(part.rect.height) * 0.5f / 100, 0);
        // Takes the corner from units about the picture's centre back to picture pixels. For a
        // part 200 wide at x 300 of a 2048 wide picture, the child sits at -6.24 and its corner at
        // -7.24, and -724 + 1024 gives 300 again. The tolerance absorbs float rounding.
        EXPECT_NEAR(corner.x * 100 + float(cat->width()) * 0.5f, float(part.rect.x), 1e-3f) << part.name;
        EXPECT_NEAR(corner.y * 100 + float(cat->height()) * 0.5f, float(part.rect.y), 1e-3f) << part.name;
    }
    const auto* line = children.back()->entity()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(line && line->sprite);
    // The line art must sort above the parts, or paint on a part would cover the outlines.
    EXPECT_GT(line->sortingOrder, children.front()->entity()->GetComponent<engine::SpriteRenderer>()->sortingOrder);

    // 2048 x 1536 at 100 pixels a unit fills a 4:3 view of half height 3.84 at half size.
    EXPECT_NEAR(FitScale(2048, 1536, 3.84f, 4.0f / 3.0f), 0.5f, 1e-5f);
    // At aspect 1 the view is 7.68 units each way. The height alone would allow 7.68 / 15.36 =
    // 0.5, but the width allows only 7.68 / 20.48 = 0.375, and the smaller one wins.
    EXPECT_NEAR(FitScale(2048, 1536, 3.84f, 1.0f), 0.375f, 1e-5f) << "a narrow view: the width binds";
}
