/*
 * Checks the sizes and places that layout groups and content size fitters give to their children
 * and to themselves. The row and grid tests run a table of cases, each building a fresh group,
 * forcing its layout at once and measuring world corners relative to the group. The column and
 * text tests let ordinary frames do the layout instead, which also shows that later changes are
 * picked up without a request.
 */
#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    /// Each child's left edge and width inside the parent (left edge from the parent's left).
    static std::vector<Vector2> Columns(RectTransform* parent) {
        // Each Vector2 is a pair and not a point: x holds the left edge and y the width. Corner 0
        // is the bottom left and corner 2 the top right, and the children must be RectTransforms
        // for the cast to hold.
        std::vector<Vector2> out;
        for (Transform* t : parent->children()) {
            auto* rt = static_cast<RectTransform*>(t);
            Vector3 c[4];
            rt->GetWorldCorners(c);
            Vector3 p[4];
            parent->GetWorldCorners(p);
            out.push_back({c[0].x - p[0].x, c[2].x - c[0].x});
        }
        return out;
    }
    RectTransform* Child(RectTransform* parent, float preferredWidth) {
        RectTransform* rt = MakeBox(parent, "Item", {0, 0, 10, 10});
        // Only the preferred width is set, so the item has no minimum of its own and can shrink
        // below it in a narrow row.
        rt->entity()->AddComponent<LayoutElement>()->SetPreferredWidth(preferredWidth);
        return rt;
    }
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupSharesTheRow) {
    struct Case {
        const char* what;
        float width;
        bool forceExpand;
        TextAlignment align;
        std::vector<Vector2> columns;
    };
    // Padding and gaps take 40 of the width. At 400 that leaves 360 for 200 of preferred widths,
    // and the spare 160 gives each child 53.333 more: 103.333, 153.333, 103.333. Centred without
    // expanding, half the spare moves the start from 10 to 90. At 140 only 100 is left, half of
    // what is preferred, so the children get 25, 50 and 25.
    const Case cases[] = {
        {"flexible share of the spare room", 400, true, TextAlignment::UpperLeft,
         {{10, 103.333f}, {123.333f, 153.333f}, {286.667f, 103.333f}}},
        {"preferred sizes, left", 400, false, TextAlignment::UpperLeft, {{10, 50}, {70, 100}, {180, 50}}},
        {"preferred sizes, centred", 400, false, TextAlignment::MiddleCenter, {{90, 50}, {150, 100}, {260, 50}}},
        {"too narrow: between min and preferred", 140, false, TextAlignment::UpperLeft,
         {{10, 25}, {45, 50}, {105, 25}}},
    };
    for (const Case& c : cases) {
        RectTransform* row = MakeBox(canvas->transform(), "Row", {0, 0, c.width, 100});
        auto* g = row->entity()->AddComponent<HorizontalLayoutGroup>();
        // Left, right, top, bottom: 10 at each side, 5 above and below.
        g->padding = {10, 10, 5, 5};
        g->spacing = 10;
        g->childForceExpandWidth = c.forceExpand;
        g->childAlignment = c.align;
        Child(row, 50);
        Child(row, 100);
        Child(row, 50);
        // Lays the row out now, so the corners can be read without running a frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        auto cols = Columns(row);
        ASSERT_EQ(cols.size(), c.columns.size()) << c.what;
        for (size_t i = 0; i < cols.size(); ++i) {
            EXPECT_NEAR(cols[i].x, c.columns[i].x, 1e-2f) << c.what << " #" << i;
            EXPECT_NEAR(cols[i].y, c.columns[i].y, 1e-2f) << c.what << " #" << i;
        }
        // Heights fill the padded rect, from the top padding down.
        auto* first = static_cast<RectTransform*>(row->GetChild(0));
        // 100 less 5 above and 5 below; the items were made 10 high, so the group has stretched
        // them.
        EXPECT_NEAR(first->rect().height, 90, 1e-3f) << c.what;
        Destroy(row->entity());
        Step();
    }
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesToItsContent) {
    RectTransform* column = MakeBox(canvas->transform(), "Column", {0, 0, 200, 10});
    // With the pivot at the top left, a change of height moves the bottom edge and leaves the top
    // where it is.
    column->SetPivot({0, 1});
    auto* g = column->entity()->AddComponent<VerticalLayoutGroup>();
    g->spacing = 5;
    g->padding = {0, 0, 10, 10};
    g->childForceExpandHeight = false;
    for (float h : {30.0f, 40.0f, 50.0f}) {
        RectTransform* item = MakeBox(column, "Item", {0, 0, 10, 10});
        item->entity()->AddComponent<LayoutElement>()->SetPreferredHeight(h);
    }
    column->entity()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Read after the pivot is set and before the frame that lays the column out, so it holds the
    // top edge the growth must keep.
    Vector3 topBefore[4];
    column->GetWorldCorners(topBefore);
    Step();
    // Top padding, three items with two gaps between them, bottom padding: 150.
    EXPECT_NEAR(column->rect().height, 10 + 30 + 5 + 40 + 5 + 50 + 10, 1e-3f);
    Vector3 c[4];
    column->GetWorldCorners(c);
    EXPECT_NEAR(c[1].y, topBefore[1].y, 1e-3f) << "grows down from its top pivot";
    auto* last = static_cast<RectTransform*>(column->GetChild(2));
    Vector3 lc[4];
    last->GetWorldCorners(lc);
    // The last item's top lies below everything before it: 90 down from the column's top.
    EXPECT_NEAR(c[1].y - lc[1].y, 10 + 30 + 5 + 40 + 5, 1e-3f);
    EXPECT_NEAR(last->rect().width, 200, 1e-3f);

    // A new child shows in the next frame's layout without anyone asking.
    RectTransform* extra = MakeBox(column, "Extra", {0, 0, 10, 10});
    extra->entity()->AddComponent<LayoutElement>()->SetPreferredHeight(20);
    Step();
    // The fourth child brings its own 20 and one more gap of 5: 175.
    EXPECT_NEAR(column->rect().height, 150 + 5 + 20, 1e-3f);
    // An ignored child gives up its gap as well as its height, so the column returns to 150 and
    // not 155.
    extra->entity()->GetComponent<LayoutElement>()->ignore = true;
    Step();
    EXPECT_NEAR(column->rect().height, 150, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsByCornerAxisAndConstraint) {
    using G = GridLayoutGroup;
    struct Case {
        const char* what;
        G::Constraint constraint;
        G::Corner corner;
        G::Axis axis;
        float width;
        std::vector<Vector2> cells;  // column, row (from the top left) of each child
    };
    // At 500 wide four columns would fit, but the first case is held to two. At 330 three cells
    // with two gaps need 320 and four need 430, so the flexible grid takes three. In the last case
    // five cells in two rows make three columns, filled upwards from the lower right and then
    // leftwards.
    const Case cases[] = {
        {"two columns", G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::Axis::Horizontal, 500,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"flexible fits three", G::Constraint::Flexible, G::Corner::UpperLeft, G::Axis::Horizontal, 330,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"columns first from the lower right", G::Constraint::FixedRowCount, G::Corner::LowerRight, G::Axis::Vertical,
         500, {{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        RectTransform* grid = MakeBox(canvas->transform(), "Grid", {0, 0, c.width, 400});
        auto* g = grid->entity()->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 50};
        g->spacing = {10, 10};
        g->constraint = c.constraint;
        // Counts for the two fixed constraints; the flexible case gets its three columns in spite
        // of it.
        g->constraintCount = 2;
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        for (int i = 0; i < 5; ++i) MakeBox(grid, "Cell", {0, 0, 5, 5});
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        Vector3 gc[4];
        grid->GetWorldCorners(gc);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            auto* cell = static_cast<RectTransform*>(grid->GetChild(static_cast<int>(i)));
            Vector3 cc[4];
            cell->GetWorldCorners(cc);
            float left = cc[0].x - gc[0].x, fromTop = gc[1].y - cc[1].y;
            // A step is a cell and its gap: 100 + 10 across, 50 + 10 down. Column 2 is at 220 even
            // when filling starts at the right: the corner sets the order of the cells, while the
            // block of cells stays at the grid's left.
            EXPECT_NEAR(left, c.cells[i].x * 110, 1e-3f) << c.what << " #" << i;
            EXPECT_NEAR(fromTop, c.cells[i].y * 60, 1e-3f) << c.what << " #" << i;
            EXPECT_NEAR(cell->rect().width, 100, 1e-3f);
        }
        Destroy(grid->entity());
        Step();
    }
}

TEST_F(LayoutTest, FitterSizesATextToItsWords) {
    RectTransform* label = MakeBox(canvas->transform(), "Label", {0, 0, 10, 10});
    auto* text = label->entity()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "Hi";
    auto* fit = label->entity()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    float shortWidth = label->rect().width;
    EXPECT_GT(shortWidth, 10.0f);
    EXPECT_GT(label->rect().height, 15.0f);
    // The longer text must widen the label and not wrap inside the width fitted to "Hi", so the
    // preferred width cannot depend on the present rect.
    text->text = "Hi there, friend";
    Step();
    EXPECT_GT(label->rect().width, shortWidth * 3);
}

}  // namespace
}  // namespace engine::testing
