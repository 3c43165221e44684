/*
 * Runs the palette from library to announced pigment. On creation it computes the pigments'
 * colours, then clones the template once per pigment; while enabled it listens for the plate the
 * magnifier reports, reads the pigment index from that plate's name and raises OnPigmentSelected.
 * Clicking a swatch only scrolls the strip, so selection goes through the magnifier's report.
 */
#include "coloring/watercolor/PigmentManager.h"

#include <charconv>
#include <string>
#include "app/framework/PluginManager.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/MagniFierCaster.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace ColoringGames {
namespace {
constexpr float ScrollSeconds = 0.5f;
}  // namespace

void PigmentManager::OnCreated() {
    // The swatches copy Color, so the pigments must be computed before the previews are built.
    InitializePigments();
    SetupPreviews();
}

void PigmentManager::OnEnabled() {
    engine::Ref<PigmentManager> self(this);
    // The handler holds a Ref and tests it, so a report that comes after this object is gone does
    // nothing.
    _plateSub = MagniFierCaster::OnColorPlateSelcted.Add([self](ColorPlateScript* plate) {
        if (self) self->HandleColorPlateSelected(plate);
    });
}

void PigmentManager::OnDisabled() { _plateSub.value().Remove(); }

void PigmentManager::InitializePigments() {
    if (pigmentLibrary) UpdatePigments(*pigmentLibrary);
    OnPigmentsInitialized.Raise();
}

void PigmentManager::UpdatePigments(PigmentLibrary& library) {
    for (Pigment& p : library.Pigments()) p.Init();
}

void PigmentManager::SetupPreviews() {
    buttons.value().clear();
    if (!pigmentLibrary || !pigmentPreviewTemplate) return;
    engine::Ref<PigmentManager> self(this);
    const std::vector<Pigment>& pigments = pigmentLibrary->Pigments();
    for (size_t i = 0; i < pigments.size(); ++i) {
        engine::Entity* e = engine::Instantiate(pigmentPreviewTemplate->entity(), previewParent.get());
        e->SetName(std::to_string(i));
        e->SetActive(true);
        if (auto* image = e->GetComponent<engine::Image>()) image->color = pigments[i].Color;
        if (auto* plate = e->GetComponent<ColorPlateScript>()) plate->Init(pigments[i].Color);
        auto* button = e->GetComponent<engine::Button>();
        // Without a Button the clone still stays in the strip, but positions in buttons then no
        // longer match pigment indices.
        if (!button) continue;
        button->onClick.Add([self] {
            using VazeDuzOzadiv::PluginManager;
            if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
            if (self) self->SelectPigment();
        });
        buttons.value().emplace_back(button);
    }
    engine::Log::Info("Setup Pigment Previews");
}

void PigmentManager::HandleColorPlateSelected(ColorPlateScript* plate) {
    if (!plate) return;
    const std::string& name = plate->entity()->name();
    int index = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "12a" parses as 12 but stops at the a, and an empty name
    // fails outright. "-1" parses and is turned away by the range test in selectColor.
    if (ec != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning(engine::Str("Pigment palette: the plate \"", name, "\" is not a pigment"));
        return;
    }
    selectColor(index);
}

void PigmentManager::selectColor(int index) {
    if (!pigmentLibrary || index < 0 || index >= static_cast<int>(pigmentLibrary->Pigments().size())) {
        engine::Log::Warning(engine::Str("Pigment palette: no pigment ", index));
        return;
    }
    // A copy is kept and announced, so later edits to the library leave the active pigment as it
    // was.
    _active = pigmentLibrary->Pigments()[static_cast<size_t>(index)];
    OnPigmentSelected.Raise(*_active.value());
}

void PigmentManager::SelectPigment() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::Entity* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected || !scrollRect || !scrollRect->content) return;
    engine::Transform* content = scrollRect->content.get();
    // With the content at 1.0, the swatch at 0.5 and selectHeight 0.2 the target is 0.7: the strip
    // moves by -0.3 and carries the swatch to 0.2.
    const float s = selected->transform()->position().y, c = content->position().y;
    engine::Tweens::MoveY(content, c - s + selectHeight, ScrollSeconds);
}

void PigmentManager::TogglePigments() {
    if (!pigmentHolder) return;
    // The exact comparison works because this method writes a literal 0; with a width of 300, x
    // goes 0, 300, 0.
    if (pigmentHolder->anchoredPosition().x != 0)
        pigmentHolder->SetAnchoredPosition({0, 0});
    else
        pigmentHolder->SetAnchoredPosition({pigmentHolder->sizeDelta().x, 0});
}

void PigmentManager::reload() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::SceneManager::LoadScene(scene);
}

}  // namespace ColoringGames
