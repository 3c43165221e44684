/*
 * Edits a line of text held as code points, so that the caret, the character limit and the erasing
 * all work on indices into _chars, with UTF-8 only at the boundary. Focus drives everything:
 * ActivateInputField stores the text to go back to, OnFrame turns key presses into edits while
 * _focused holds, and EndEdit closes the session and raises onEndEdit. Edits change _chars and
 * _caret first, then refresh the label, then tell the listeners. The caret is placed by measuring
 * prefixes of the label, so the label must be current before UpdateCaret runs.
 */
#include "engine/ui/InputField.h"
#include <cmath>
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Utf8Encode.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

std::string InputField::text() const { return EncodeUtf8(_chars); }

void InputField::Set(const std::string& utf8, bool notify) {
    std::u32string next = DecodeUtf8(utf8);
    // The limit counts code points, not bytes. Text set from code is cut to the limit but does not
    // pass through Accepts, which filters typed characters only.
    if (characterLimit > 0 && static_cast<int>(next.size()) > characterLimit) next.resize(static_cast<size_t>(characterLimit));
    if (next == _chars) return;
    _chars = std::move(next);
    // Shorter text can leave the caret past the end, so it is pulled back before UpdateLabel
    // measures up to it.
    _caret = std::min<int>(_caret, static_cast<int>(_chars.size()));
    UpdateLabel();
    if (notify) onValueChanged.Raise(text());
}

void InputField::SetCaretPosition(int index) {
    _caret = Mathf::Clamp(index, 0, static_cast<int>(_chars.size()));
    // Restarting the blink shows the caret at once after a move, as each period begins with its
    // visible half.
    _blinkStart = Time::unscaledTimeD;
    UpdateCaret();
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    UpdateLabel();
}

void InputField::OnDisabled() {
    // Disabling keeps the typed text and still raises onEndEdit, as losing the selection does.
    if (_focused) EndEdit(false);
    Selectable::OnDisabled();
}

void InputField::ActivateInputField() {
    // A field already being edited returns here, so a click that follows the press does not throw
    // the caret to the end or replace the text kept for Escape.
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _original = _chars;
    _caret = static_cast<int>(_chars.size());
    _blinkStart = Time::unscaledTimeD;
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (_focused) EndEdit(false);
}

void InputField::EndEdit(bool restore) {
    // Cleared before any event is raised, so a listener that calls DeactivateInputField does not
    // end the edit a second time. It also makes UpdateCaret below hide the caret.
    _focused = false;
    if (restore && _chars != _original) {
        _chars = _original;
        _caret = std::min<int>(_caret, static_cast<int>(_chars.size()));
        UpdateLabel();
        onValueChanged.Raise(text());
    }
    UpdateCaret();
    onEndEdit.Raise(text());
}

void InputField::OnSelect(EventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(EventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Activation leaves the caret at the end, so the pressed place is applied after the base class
    // has handled the press, and only while editing.
    if (_focused) SetCaretPosition(IndexAt(e.position));
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

float InputField::LineStartX(float lineWidth) const {
    Rect r = textComponent->rectTransform()->rect();
    // The alignment's value modulo 3 is read as the column: 0 left, 1 centre, 2 right. A line of
    // 80 in a rect of 200 starts 0, 60 or 120 from the left edge.
    int col = static_cast<int>(textComponent->alignment) % 3;
    return r.xMin() + (r.width - lineWidth) * 0.5f * static_cast<float>(col);
}

int InputField::IndexAt(Vector2 screenPoint) const {
    if (!textComponent || !textComponent->rectTransform()) return static_cast<int>(_chars.size());
    Vector2 local;
    if (!RectUtil::ScreenToLocal(textComponent->rectTransform(), screenPoint, local)) return _caret;
    int n = static_cast<int>(_chars.size());
    float x0 = LineStartX(textComponent->PrefixWidth(n));
    int best = 0;
    float bestDist = Mathf::Infinity;
    // Index n is included because the caret may stand after the last character. On a tie the lower
    // index wins.
    for (int i = 0; i <= n; ++i) {
        float d = std::fabs(x0 + textComponent->PrefixWidth(i) - local.x);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

bool InputField::Accepts(char32_t c, int at) const {
    // A full field refuses every character, whatever the content type; a limit of 0 or less means
    // no limit.
    if (characterLimit > 0 && static_cast<int>(_chars.size()) >= characterLimit) return false;
    bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard: return c >= 0x20;
        // A minus is taken only at index 0 and only when the text has none yet.
        case ContentType::IntegerNumber: return digit || (c == '-' && at == 0 && _chars.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            return digit || (c == '-' && at == 0 && _chars.find(U'-') == std::u32string::npos) ||
                   (c == '.' && _chars.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::Insert(char32_t c) {
    if (!Accepts(c, _caret)) return;
    _chars.insert(_chars.begin() + _caret, c);
    ++_caret;
    Changed();
}

void InputField::Changed() {
    _blinkStart = Time::unscaledTimeD;
    UpdateLabel();
    onValueChanged.Raise(text());
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!_focused) return;
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // _focused is tested again for each key, because Return, Escape or a listener can end editing
    // halfway. Keys pressed in the same frame are handled in KeyCode order, not in the order they
    // were typed.
    for (int k = 1; k < static_cast<int>(KeyCode::Count) && _focused; ++k) {
        auto key = static_cast<KeyCode>(k);
        if (!Input::GetKeyDown(key)) continue;
        switch (key) {
            case KeyCode::Backspace:
                if (_caret > 0) {
                    _chars.erase(static_cast<size_t>(_caret - 1), 1);
                    --_caret;
                    Changed();
                }
                break;
            case KeyCode::Delete:
                if (_caret < static_cast<int>(_chars.size())) {
                    _chars.erase(static_cast<size_t>(_caret), 1);
                    Changed();
                }
                break;
            case KeyCode::LeftArrow: SetCaretPosition(_caret - 1); break;
            case KeyCode::RightArrow: SetCaretPosition(_caret + 1); break;
            case KeyCode::Home: SetCaretPosition(0); break;
            case KeyCode::End: SetCaretPosition(static_cast<int>(_chars.size())); break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                // Editing ends before the selection is cleared. The deselection then finds
                // _focused false in DeactivateInputField, and onEndEdit is not raised twice.
                EndEdit(false);
                if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == entity())
                    es->SetSelectedGameObject(nullptr);
                break;
            case KeyCode::Escape:
                // Restoring raises onValueChanged with the old text, if it differs, ahead of
                // onEndEdit.
                EndEdit(true);
                if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == entity())
                    es->SetSelectedGameObject(nullptr);
                break;
            default:
                if (auto c = KeyText::CharFor(key, shift)) Insert(static_cast<char32_t>(*c));
                break;
        }
    }
    // Runs each frame while editing so that the blink advances even when no key is pressed.
    UpdateCaret();
}

void InputField::UpdateLabel() {
    if (textComponent) textComponent->text = text();
    if (placeholder) placeholder->SetEnabled(_chars.empty());
    UpdateCaret();
}

void InputField::UpdateCaret() {
    if (!textComponent || !textComponent->rectTransform()) return;
    if (!_focused) {
        if (_caretImage) _caretImage->SetEnabled(false);
        return;
    }
    // Made on first use and then kept; later sessions only switch it on and off. It is no raycast
    // target, so presses on it are left to what lies beneath.
    if (!_caretImage) {
        Entity* e = Entity::Create<RectTransform>("Caret", textComponent->transform());
        _caretImage = e->AddComponent<Image>();
        _caretImage->raycastTarget = false;
    }
    _caretImage->color = caretColor;
    // A rate of 0.85 gives a period of about 1.18 seconds, visible for the first 0.59. A rate of 0
    // or less keeps the caret on.
    double period = caretBlinkRate > 0 ? 1.0 / caretBlinkRate : 0;
    bool on = period <= 0 || std::fmod(Time::unscaledTimeD - _blinkStart, period) < period * 0.5;
    _caretImage->SetEnabled(on);
    auto* rt = _caretImage->rectTransform();
    Rect r = textComponent->rectTransform()->rect();
    float lineWidth = textComponent->PrefixWidth(static_cast<int>(_chars.size()));
    // The anchors below sit on the left edge of the text's rect, so xMin is subtracted to turn the
    // local x into an offset from that edge.
    float x = LineStartX(lineWidth) + textComponent->PrefixWidth(_caret) - r.xMin();
    float h = std::min(r.height, textComponent->usedFontSize() * 1.2f);
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({caretWidth, h});
    rt->SetAnchoredPosition({x, 0});
}

}  // namespace engine
