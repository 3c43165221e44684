// coloring/watercolor/PigmentManager.h
// The pigment palette: computes the library's pigments when created, shows one swatch button per
// pigment (named by its index, tinted with R + T) in a scrolling strip, and makes the swatch the
// magnifier ring reports the active pigment, announced to every watercolor picture.
//
// - A click on a swatch plays the click sound and scrolls the strip so the swatch comes to the
//   ring (selectHeight, a world height); the ring's next report selects it.
// - A plate whose name is not an index of the library is ignored with a log line: the ring can
//   reach only this palette's swatches, but a name is content.
// - No pigment is chosen before the ring's first report.
#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "coloring/watercolor/Pigment.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ColoringGames {

class ColorPlateScript;

class PigmentManager : public engine::Behaviour {
public:
    static inline engine::Event<> OnPigmentsInitialized;
    static inline engine::Event<const Pigment&> OnPigmentSelected;

    // from the scene content
    std::shared_ptr<PigmentLibrary> pigmentLibrary;
    engine::Ref<engine::Button> pigmentPreviewTemplate;
    engine::Ref<engine::Transform> previewParent;
    engine::Ref<engine::RectTransform> pigmentHolder;
    engine::Ref<engine::RectTransform> rect1;
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The world height a clicked swatch scrolls to: the ring's.
    float selectHeight = 0.2f;

    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return buttons; }
    const Pigment* ActivePigment() const { return _active ? &*_active.value() : nullptr; }

    void InitializePigments();
    void SelectPigment();
    void TogglePigments();
    void reload();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void UpdatePigments(PigmentLibrary& library);
    void SetupPreviews();
    void HandleColorPlateSelected(ColorPlateScript* plate);
    void selectColor(int index);

    engine::Fresh<std::vector<engine::Ref<engine::Button>>> buttons;
    engine::Fresh<std::optional<Pigment>> _active;
    engine::Fresh<engine::Subscription> _plateSub;
};

}  // namespace ColoringGames
