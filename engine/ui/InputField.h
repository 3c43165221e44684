// A one-line text field edited with the keyboard.
//
// - Selecting the field (a press on it) starts editing with the caret at the pressed place, and
//   a click on a selected field that stopped editing starts again with the caret at the end;
//   deselecting it (a press elsewhere), Return or DeactivateInputField ends editing and raises
//   onEndEdit(text). Escape ends editing too and puts back the text it started with.
// - While editing, typed keys insert at the caret (see KeyText: the input module reports keys,
//   not composed text), Backspace and Delete remove, Left, Right, Home and End move the caret.
//   characterLimit > 0 caps the length; contentType filters what may be typed.
// - onValueChanged(text) fires whenever the text changes, typed or set with SetText
//   (SetTextWithoutNotify is silent).
// - textComponent shows the text; placeholder shows while the text is empty; the caret is a thin
//   Image made as a child of the text, blinking at caretBlinkRate times a second.
#pragma once
#include <string>
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    InputField() = default;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 2;
    float caretBlinkRate = 0.85f;
    WidgetEvent<std::string> onValueChanged;
    WidgetEvent<std::string> onEndEdit;

    std::string text() const;
    void SetText(const std::string& utf8) { Set(utf8, true); }
    void SetTextWithoutNotify(const std::string& utf8) { Set(utf8, false); }
    bool isFocused() const { return _focused; }
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int index);
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(EventData& e) override;
    void OnDeselect(EventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Set(const std::string& utf8, bool notify);
    void Changed();
    bool Accepts(char32_t c, int at) const;
    void Insert(char32_t c);
    void EndEdit(bool restore);
    void UpdateLabel();
    void UpdateCaret();
    int IndexAt(Vector2 screenPoint) const;
    float LineStartX(float lineWidth) const;

    std::u32string _chars;
    Fresh<std::u32string> _original;
    Fresh<int> _caret{0};
    Fresh<bool> _focused{false};
    Fresh<double> _blinkStart{0};
    Fresh<Ref<Image>> _caretImage;
};

}  // namespace engine
