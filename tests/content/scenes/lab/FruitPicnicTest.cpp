// The picnic's rules on a tiny canvas: one basket, one fruit on a tray, the toolkit's handler.
#include "content/scenes/lab/FruitPicnic.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "toolkit/dragdrop/DraggableHandler.h"

namespace {

using engine::Entity;
using engine::Vector2;
using content::lab::FruitPicnic;
using Type = Tervane::Draggable::DragObjectType;

class FruitPicnicTest : public engine::testing::UiCase, public ::testing::WithParamInterface<bool> {
protected:
    Entity* Item(engine::Transform* parent, const std::string& name, engine::Rect r, Type type) {
        Entity* e = MakeImage(parent, name, r)->entity();
        e->AddComponent<engine::CanvasGroup>();
        e->AddComponent<Tervane::Draggable>()->_DragType = type;
        return e;
    }
    // Whichever of the two is enabled first hears Draggable's event first.
    void Build(bool handlerFirst) {
        MakeEventSystem();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        engine::RectTransform* tray = MakeBox(canvas->transform(), "Tray", {0, 0, 400, 150});
        fruit = Item(tray, "Apple", {20, 20, 100, 100}, Type::ScrollUI);
        wrongFruit = Item(tray, "Lemon", {200, 20, 100, 100}, Type::ScrollUI);
        basket = Item(canvas->transform(), "Basket", {500, 400, 200, 200}, Type::Button);
        contents = MakeBox(basket->transform(), "Contents", {100, 100, 0, 0});
        sticker = Item(canvas->transform(), "Sticker", {520, 420, 80, 80}, Type::DraggerOnAnyWhere);
        engine::RectTransform* layer = MakeBox(canvas->transform(), "DragLayer", {0, 0, 0, 0});

        Entity* handlerEntity = Entity::Create("Handler");
        Entity* picnicEntity = Entity::Create("Picnic");
        (handlerFirst ? picnicEntity : handlerEntity)->SetActive(false);
        handlerEntity->AddComponent<Tervane::DraggableHandler>()->_fakeParent = layer;
        picnic = picnicEntity->AddComponent<FruitPicnic>();
        picnic->baskets = {{basket, contents}};
        picnic->fruit = {{fruit, 0}, {wrongFruit, 1}};
        picnic->sticker = sticker;
        (handlerFirst ? picnicEntity : handlerEntity)->SetActive(true);
        Step();
    }
    void DragTo(Vector2 from, Vector2 to) {
        TouchDown(from.x, from.y);
        for (int i = 1; i <= 4; ++i) TouchMove(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        TouchUp(to.x, to.y);
    }

    Entity* fruit = nullptr;
    Entity* wrongFruit = nullptr;
    Entity* basket = nullptr;
    Entity* sticker = nullptr;
    engine::RectTransform* contents = nullptr;
    FruitPicnic* picnic = nullptr;
};

// The picnic hears Draggable's event after the handler (true) or before it (false).
TEST_P(FruitPicnicTest, ARightDropLandsWhicheverListenerHearsTheEndFirst) {
    Build(GetParam());
    engine::Transform* tray = fruit->transform()->parent();

    // A fruit for another basket, and one let go beside the basket, go back to the tray.
    DragTo({250, 70}, {600, 500});
    DragTo({70, 70}, {800, 300});
    EXPECT_EQ(wrongFruit->transform()->parent(), tray);
    EXPECT_EQ(fruit->transform()->parent(), tray);
    EXPECT_EQ(picnic->placed(), 0);

    // The sticker parked on the basket lets the fruit through to it, and stays put.
    const engine::Vector3 stickerAt = sticker->transform()->position();
    DragTo({70, 70}, {560, 460});
    Step();
    EXPECT_EQ(fruit->transform()->parent(), contents);
    EXPECT_EQ(picnic->placed(), 1);
    EXPECT_EQ(sticker->transform()->position(), stickerAt);
    EXPECT_TRUE(engine::CanvasGroup::BlocksRaycastsAt(sticker->transform()));
}

INSTANTIATE_TEST_SUITE_P(ListenerOrder, FruitPicnicTest, ::testing::Bool());

}  // namespace
