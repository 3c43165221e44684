// coloring/color_by_number/CopyandColorActivity.h
//
// Copy and color: a model picture to copy and its numbered parts to color, loaded as a template
// by key, played with the color-by-number pieces (ColorTap parts, ColorPaletteTap pencils). The
// activity is the host those pieces find among their parents: it holds the picked number and the
// count of colored parts.
//
// Rules worth knowing:
// - It opens activityKeys[0] on its first frame; NextActivity slides the picture out and opens the
//   next key, the first again after the last.
// - A pencil pick makes the parts still to color tappable; a colored part stays untappable.
// - The activity is complete when as many parts are colored as the template's CopyColorGame
//   counts: the completion objects go on, the victory clip plays and OnComplete is raised once.
// - A template that does not load is logged and leaves the screen as it was, touch unblocked.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "coloring/color_by_number/ColorNames.h"
#include "coloring/color_by_number/ColorTapHost.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace CopyandColor::Scripts {
class CopyColorGame;
}

namespace _Wombrel::ColorByNumber::Scripts {

class ColorPaletteTap;

class CopyandColorActivity : public engine::Behaviour, public ColorTapHost {
public:
    /// Seconds the palette takes to slide in from the right.
    static constexpr float PaletteSlideSeconds = 2;
    static constexpr float PaletteStartX = 200, PaletteShownX = -100;

    std::string currentColor = "FFFFFF";
    std::map<std::string, std::string> colorCode;

    static inline ColorNames selectedColorName = ColorNames::None;
    static inline std::shared_ptr<engine::Texture> currentTexture;
    static inline engine::Color selectedColor{};

    // from the scene content
    std::vector<engine::Ref<engine::Transform>> gameSpawnPoints;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Ref<engine::Entity>> particleSystems;
    /// The activity templates, in play order.
    std::vector<std::string> activityKeys;
    std::shared_ptr<engine::AudioClip> colorTap, selectButton, victory;

    /// Once per activity, when its last part is colored.
    engine::Event<> OnComplete;

    void GetMatchingList();
    void HandleParticle(bool on);
    engine::Routine MiniGameOver();
    /// Opens the next activity (the first after the last).
    void NextActivity();

    int ActivityIndex() const { return _index; }
    bool IsLoading() const { return _isLoading; }
    bool IsGameOver() const { return _over; }
    /// The template on screen, or null.
    engine::Entity* CurrentActivity() const { return _activity.get(); }
    const std::vector<engine::Ref<engine::Entity>>& Match2() const { return match2; }
    const std::vector<engine::Ref<ColorPaletteTap>>& Pensils() const { return pensils; }

    // ColorTapHost
    ColorNames SelectedColorName() const override { return _selected; }
    void SetSelectedColorName(ColorNames name) override { _selected = name; }
    int Counter() const override { return _counter; }
    void SetCounter(int value) override { _counter = value; }
    void PlayColorTap() override;
    void PlaySelectButton() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine LoadGameTemplate(std::string key);
    engine::Routine Switch(int index);
    void ColorPaletteTapOnselectedColor(ColorNames name);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Fresh<std::vector<engine::Ref<ColorPaletteTap>>> pensils;
    engine::Ref<engine::Camera> _camera;
    engine::Fresh<std::vector<engine::Ref<engine::Entity>>> match2;
    engine::Fresh<engine::AssetHandle<std::shared_ptr<engine::TemplateAsset>>> _loadTemplateOperation;
    engine::Fresh<bool> _isLoading{false};
    engine::Ref<engine::Entity> _activity;
    engine::Ref<CopyandColor::Scripts::CopyColorGame> _game;
    ColorNames _selected = ColorNames::None;
    int _counter = 0;
    int _index = 0;
    engine::Fresh<bool> _over{false};
    engine::Fresh<engine::Subscription> _picked;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
