/*
 * Drives an input field through simulated taps and key presses and checks its text, focus, caret
 * and events. The fixture builds a field with its text and placeholder, and records the strings
 * its two events carry in `changes` and `ends`. Keys count only once a tap has focused the field,
 * so the tests tap it before the typing they expect to see.
 */
#include "engine/ui/InputField.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiCase {
protected:
    void SetUp() override {
        UiCase::SetUp();
        system = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
        Image* back = MakeImage(canvas->transform(), "Field", {100, 100, 400, 60});
        RectTransform* label = MakeBox(back->transform(), "Text", {10, 0, 380, 60});
        text = label->entity()->AddComponent<Text>();
        text->fontSize = 30;
        // Left alignment starts the first glyph at the label's left edge, x = 100 + 10 = 110,
        // which the caret test measures from.
        text->alignment = TextAlignment::MiddleLeft;
        // A press on the text or the hint has to land on the field's own image behind them, so
        // neither takes raycasts.
        text->raycastTarget = false;
        Image* hint = MakeImage(back->transform(), "Placeholder", {10, 0, 380, 60});
        hint->raycastTarget = false;
        field = back->entity()->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
        Step();
    }
    void Type(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) InputInjector::Press(k);
        // Two frames a key: six keys run for 12 frames, after all the presses have been injected.
        Step(static_cast<int>(keys.size()) * 2);
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingEditingAndEnding) {
    EXPECT_FALSE(field->isFocused());
    Type({KeyCode::H});
    EXPECT_EQ(field->text(), "") << "keys do nothing before the field is pressed";

    Tap(300, 130);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(system->currentSelectedGameObject(), field->entity());
    Type({KeyCode::H, KeyCode::I, KeyCode::Space, KeyCode::Alpha2});
    EXPECT_EQ(field->text(), "hi 2");
    EXPECT_EQ(text->text, "hi 2");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi ", "hi 2"}));

    // From "hi 2" with the caret at 4: Backspace leaves "hi ", two steps left put the caret at 1,
    // and Delete takes the "i" after it.
    Type({KeyCode::Backspace, KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::Delete});
    EXPECT_EQ(field->text(), "h ");
    EXPECT_EQ(field->caretPosition(), 1);
    // Shift stays down over the frames that Type runs, so the letter arrives as a capital.
    InputInjector::Key(KeyCode::LeftShift, true);
    Type({KeyCode::A});
    InputInjector::Key(KeyCode::LeftShift, false);
    EXPECT_EQ(field->text(), "hA ");

    Type({KeyCode::Return});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hA "}));
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, PressingElsewhereEndsEditingAndEscapeRestores) {
    field->SetText("cat");
    changes.clear();
    Tap(300, 130);
    Type({KeyCode::S});
    Tap(800, 600);  // nothing there
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"cats"}));

    Tap(300, 130);
    // Escape goes back to the text this edit began with, "cats" and not the first "cat", and both
    // events report it.
    Type({KeyCode::Z, KeyCode::Escape});
    EXPECT_EQ(field->text(), "cats");
    EXPECT_EQ(ends.back(), "cats");
    EXPECT_EQ(changes.back(), "cats");
}

TEST_F(InputFieldTest, CaretGoesWherePressedAndLimitsApply) {
    field->SetTextWithoutNotify("abcdef");
    EXPECT_TRUE(changes.empty());
    Tap(300, 130);
    EXPECT_EQ(field->caretPosition(), 6) << "far right of the text: the end";
    // The gap between "c" and "d" on the screen; a press one pixel past it is nearest to position
    // 3.
    float x3 = 110 + text->PrefixWidth(3);
    TouchDown(x3 + 1, 130);
    TouchUp(x3 + 1, 130);
    EXPECT_EQ(field->caretPosition(), 3);

    field->DeactivateInputField();
    field->SetText("");
    field->characterLimit = 3;
    field->contentType = InputField::ContentType::IntegerNumber;
    Tap(300, 130);
    // "-" and "1" go in, the letter and the second minus are refused, "2" makes "-12", and the
    // limit of three keeps "3" out.
    Type({KeyCode::Minus, KeyCode::Alpha1, KeyCode::A, KeyCode::Minus, KeyCode::Alpha2, KeyCode::Alpha3});
    EXPECT_EQ(field->text(), "-12");
}

}  // namespace
}  // namespace engine::testing
