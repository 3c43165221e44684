/*
 * Turns pages by call and by finger and checks the page number, the change events and the
 * content's offset. The page number and its event come first, in the call or at the release, and
 * the content then glides there over the following frames. The tests therefore check the page at
 * once and the offset after enough frames, or right away when animation is off.
 */
#include "engine/ui/PageScrollView.h"
#include "UiTestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::testing {
namespace {

// A 400 x 300 viewport at (100, 100); three pages of its size side by side in the content.
class PageScrollViewTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(canvas->transform(), "View", {100, 100, 400, 300});
        content = MakeBox(view->transform(), "Content", {0, 0, 1200, 300});
        for (int i = 0; i < 3; ++i) MakeImage(content, "Page" + std::to_string(i), {400.0f * i, 0, 400, 300});
        pages = view->entity()->AddComponent<PageScrollView>();
        pages->content = content;
        pages->onPageChanged.Add([this](int p) { changed.push_back(p); });
        Step();
    }
    // The content moves left as pages advance, one viewport width each: 0, -400, -800.
    float x() const { return content->anchoredPosition().x; }
    RectTransform* content = nullptr;
    PageScrollView* pages = nullptr;
    std::vector<int> changed;
};

TEST_F(PageScrollViewTest, GoToPageRaisesInTheSameCallAndSnaps) {
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->GoToPage(2);
    EXPECT_EQ(changed, (std::vector<int>{2}));
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_TRUE(pages->isSnapping());
    // Two frames in, the glide is under way: the offset lies strictly between the first page and
    // the last.
    Step(2);
    EXPECT_LT(x(), 0.0f);
    EXPECT_GT(x(), -800.0f);
    Step(30);
    EXPECT_NEAR(x(), -800, 1e-3f);
    EXPECT_FALSE(pages->isSnapping());

    pages->GoToPage(2);
    pages->GoToPage(7);  // clamped to the last page: no change
    EXPECT_EQ(changed, (std::vector<int>{2}));
    // Clamped to page 0, which differs from page 2, so this call does raise the event.
    pages->GoToPage(-3, false);
    EXPECT_EQ(changed, (std::vector<int>{2, 0}));
    EXPECT_NEAR(x(), 0, 1e-3f) << "without animation it is there at once";
}

TEST_F(PageScrollViewTest, SwipeTurnsThePageAndShortDragSnapsBack) {
    struct Case {
        const char* what;
        std::vector<float> xs;  // finger x per frame; down at the first, up at the last
        int page;
    };
    // The slow drag covers 30 of the 400 units and ends at rest. The flick covers only 50, but 40
    // of them in one frame, while the long drag turns the page by its 160 units although the
    // finger rests before lifting.
    const Case cases[] = {
        {"slow short drag snaps back", {400, 390, 385, 380, 375, 370, 370}, 0},
        {"long drag turns the page", {400, 390, 330, 270, 240, 240}, 1},
        {"quick flick turns the page", {400, 390, 350, 350}, 1},
        {"drag towards the first page stays on it", {300, 310, 400, 450, 450}, 0},
    };
    for (const Case& c : cases) {
        pages->GoToPage(0, false);
        // Must follow the jump back to page 0, which raises an event of its own when the case
        // before ended on page 1.
        changed.clear();
        Step(5);
        TouchDown(c.xs.front(), 250);
        // The first x is the press and the last the release, so only those between them are moves.
        for (size_t i = 1; i + 1 < c.xs.size(); ++i) TouchMove(c.xs[i], 250);
        TouchUp(c.xs.back(), 250);
        EXPECT_EQ(pages->currentPage(), c.page) << c.what;
        EXPECT_EQ(changed.size(), c.page == 0 ? 0u : 1u) << c.what;
        Step(40);
        EXPECT_NEAR(x(), -400.0f * c.page, 1e-2f) << c.what;
    }
}

TEST_F(PageScrollViewTest, PagesLaidOutByAGroup) {
    // The same pages placed by a layout group instead of by hand.
    for (Transform* t : content->children()) static_cast<RectTransform*>(t)->SetAnchoredPosition({0, 0});
    auto* row = content->entity()->AddComponent<HorizontalLayoutGroup>();
    // The group only places the pages: they keep their own width of 400 and land at 0, 400 and
    // 800.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // No frame has run since the pages were piled up at 0 and the group was added, yet the offset
    // must already be right.
    pages->GoToPage(1, false);
    EXPECT_NEAR(x(), -400, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
