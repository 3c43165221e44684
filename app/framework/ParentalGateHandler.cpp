// app/framework/ParentalGateHandler.cpp
#include "app/framework/ParentalGateHandler.h"
#include <charconv>
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/Log.h"
#include "app/framework/PluginManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VazeDuzOzadiv {
namespace {

constexpr const char* CloseButtonName = "CloseButton";

void ShowEmpty(engine::Text* slot) {
    static const std::string empty = ParentalGateHandler::EmptySlot;
    slot->text = empty;
}

void PlayCommon(CommonSound sound) {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->PlaySound(sound);
}

void BlockTouch(bool block) {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->BlockTouch(block);
}

engine::Button* SharedBackButton() {
    PluginManager* pm = PluginManager::Instance.get();
    return pm ? pm->backButton().get() : nullptr;
}

void Slide(PanelVisibility visibility, engine::Entity* panel) {
    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->SetVisibility(visibility, panel);
    else engine::Log::Warning("ParentalGateHandler: no overlay canvas to show the gate on");
}

// Looks at direct children only, in child order, and the first match wins. A null parent gives
// null, so lookups can be chained without a check in between.
engine::Transform* ChildNamed(engine::Transform* parent, const char* name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->children())
        if (child->entity()->name() == name) return child;
    return nullptr;
}

}  // namespace

// Read from the settings on each call, so a changed range applies to the next answer without
// rebuilding the gate.
int ParentalGateHandler::MinAge() { return engine::Settings::GetInt(MinAgeSetting, DefaultMinAge); }
int ParentalGateHandler::MaxAge() { return engine::Settings::GetInt(MaxAgeSetting, DefaultMaxAge); }

void ParentalGateHandler::OnFirstFrame() {
    if (!parentalGate) {
        engine::Log::Warning("ParentalGateHandler: no gate panel");
        return;
    }
    engine::Transform* root = parentalGate->transform();
    // The digit slots and the pad are looked up under the gate's first child, while the close
    // button is looked up directly under the root. Moving either in the scene content leaves its
    // list empty or its button unwired.
    engine::Transform* body = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    // The panel starts inactive, so the search takes inactive objects too.
    if (engine::Transform* texts = ChildNamed(body, InputTextsPanelLabel))
        for (engine::Text* t : texts->entity()->GetComponentsInChildren<engine::Text>(true)) _inputTexts.emplace_back(t);
    if (engine::Transform* pad = ChildNamed(body, InputButtonsPanelLabel))
        for (engine::Button* b : pad->entity()->GetComponentsInChildren<engine::Button>(true)) _inputButtons.emplace_back(b);

    // The click handlers hold this reference and test it first, since a button may be clicked
    // after the handler is gone.
    engine::Ref<ParentalGateHandler> self = this;
    if (engine::Transform* close = ChildNamed(root, CloseButtonName))
        if (auto* button = close->entity()->GetComponent<engine::Button>())
            button->onClick.Add([self] {
                if (self) self->HideParentalGate();
            });

    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->InitPanel(parentalGate.get());
    for (auto& t : _inputTexts)
        if (t) ShowEmpty(t.get());

    // A button's place in the list alone decides its digit: index 0 gives 1, index 8 gives 9,
    // index 9 gives 0. A missing button is skipped but still uses up its index, so the others keep
    // their digits.
    for (size_t i = 0; i < _inputButtons.size(); ++i) {
        engine::Button* button = _inputButtons[i].get();
        if (!button) continue;
        const int digit = static_cast<int>((i % 10 + 1) % 10);   // 1..9 then 0, and round again
        engine::Transform* t = button->transform();
        if (t->childCount() > 0)
            if (auto* label = t->GetChild(0)->entity()->GetComponent<engine::Text>()) label->text = std::to_string(digit);
        button->onClick.Add([self, digit] {
            if (self) self->OnButtonClicked(digit);
        });
    }
    ResetParentalGate();
}

void ParentalGateHandler::ShowParentalGate(std::function<void()> onAccessGranted) {
    _onAccessGranted = std::move(onAccessGranted);
    engine::Button* back = SharedBackButton();
    // Taken before the slide starts, so a refused answer can put the button back in this state.
    // With no button to be found it is recorded as not shown.
    _backButtonWasShown = back && back->entity()->activeSelf();
    ResetParentalGate();
    Slide(PanelVisibility::Show, parentalGate.get());
}

void ParentalGateHandler::ResetParentalGate() {
    for (auto& t : _inputTexts)
        if (t) ShowEmpty(t.get());
    BlockTouch(false);
}

void ParentalGateHandler::OnButtonClicked(int digit) {
    PlayCommon(CommonSound::ButtonClick);
    // The digit goes into the first slot still showing the placeholder, so the slots fill in list
    // order. The slot texts are the only record of what was typed.
    for (auto& t : _inputTexts) {
        if (t && t->text == EmptySlot) {
            t->text = std::to_string(digit);
            break;
        }
    }
    // Joins the slots and leaves at the first one still empty, so validation starts only with the
    // press that fills the last slot. For example 1, 9, 9, 0 becomes "1990".
    std::string dob;
    for (auto& t : _inputTexts) {
        if (!t) continue;
        if (t->text == EmptySlot) return;
        dob += t->text;
    }
    ValidateDob(dob);
    BlockTouch(true);
}

void ParentalGateHandler::ValidateDob(std::string_view dob) {
    long long year = 0;
    const char* end = dob.data() + dob.size();
    const auto [ptr, ec] = std::from_chars(dob.data(), end, year);
    // The whole string has to be a number: from_chars stops at the first character it cannot use,
    // so the end pointer is compared too. An out-of-range value is reported through ec.
    if (dob.empty() || ec != std::errc() || ptr != end) {
        Log::PrintError("Unable to parse dob!");
    } else {
        // Only years are subtracted, so the month of birth plays no part: 1990 answered in 2024
        // gives 34, inside the default 18 to 99. A year in the future gives a negative age and is
        // refused by the default range.
        const long long age = engine::Clock::Now().year - year;
        if (age >= MinAge() && age <= MaxAge()) {
            Log::Print("Access granted!");
            // The delay equals the canvas handler's AnimDuration of 0.5 seconds, so the action
            // runs about when the panel has left the screen rather than over it.
            Invoke([this] { OnCorrectAns(); }, Duration);
        } else {
            Log::Print("Access denied!");
            if (engine::Button* back = SharedBackButton()) back->entity()->SetActive(_backButtonWasShown);
            PlayCommon(CommonSound::Error);
        }
    }
    // Reached by all three outcomes: granted, refused and unreadable. The gate closes after one
    // full answer, and another try means opening it again.
    Slide(PanelVisibility::Hide, parentalGate.get());
}

void ParentalGateHandler::OnCorrectAns() {
    if (_onAccessGranted) _onAccessGranted();
}

void ParentalGateHandler::HideParentalGate() {
    PlayCommon(CommonSound::ButtonClick);
    Slide(PanelVisibility::Hide, parentalGate.get());
}

}  // namespace VazeDuzOzadiv
