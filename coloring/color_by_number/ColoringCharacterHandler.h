// coloring/color_by_number/ColoringCharacterHandler.h
//
// The root of a color-by-number picture: it holds the parts (under character) and the palette's
// pencils (under content), keeps for every number the count of parts still to color, hides a
// pencil when its count reaches 0, and plays the picture's entry and exit animations.
//
// Rules worth knowing:
// - A pencil is found by its colorName, never by its place in the palette: a palette may lack a
//   number or list pencils out of order. A number without a pencil still counts; nothing is hidden.
// - InIt counts from zero each time, from the progress record when there is one, else from the
//   parts, so a second InIt never doubles the counts.
// - The exit animation destroys the root when it ends.
#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>
#include "coloring/color_by_number/ColorNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/ScrollRect.h"

namespace _Wombrel::ColorByNumber::Scripts {

class ColorTap;
class ColorPaletteTap;
class CharacterProgressStore;

class ColoringCharacterHandler : public engine::Behaviour {
public:
    static constexpr float Duration = 0.5f;
    static constexpr const char* LayerName = "Character";
    /// The palette's anchored position once the picture is complete: out of view.
    static constexpr engine::Vector2 PaletteOutPosition{250, 0};

    // from the scene content
    engine::Ref<engine::Entity> character;
    engine::Ref<engine::Entity> content;
    /// The drawn picture's box in the character's own units at scale 1: what the screen fits.
    engine::Rect pictureBox;

    /// A pencil whose count reached 0, with its object name.
    static inline engine::Event<std::string> paletteButtonName;

    bool isGameOver = false;

    const std::vector<engine::Ref<ColorTap>>& CharacterParts() const { return characterParts; }
    const std::vector<engine::Ref<ColorPaletteTap>>& ColorPaletteTaps() const { return contentParts; }
    const std::vector<engine::Ref<ColorPaletteTap>>& saveLoads2() const { return _saveLoads; }
    /// Parts of that number still to color; 0 for None.
    int Count(ColorNames name) const;
    /// The pencil of that number, or null when the palette has none.
    ColorPaletteTap* PencilOf(ColorNames name) const;

    void InIt();
    void TweenColorPalette();
    /// Both return the animation's length, Duration.
    float PlayEntryAnimation(float sourceX);
    float PlayExitAnimation(float destinationX);
    void AddSaveLoadObject();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshPaletteContent(ColorNames name);
    void PaletteButtonIdealState();
    void LogCounts() const;
    CharacterProgressStore* SaveState() const;

    engine::Vector2 _zeroScale{0.01f, 0.01f};
    engine::Fresh<std::vector<engine::Ref<ColorTap>>> characterParts;
    engine::Fresh<std::vector<engine::Ref<ColorPaletteTap>>> contentParts;
    engine::Fresh<std::unordered_map<int, int>> paletteObjectCounter;
    int _dictionaryCount = 0;
    engine::Fresh<std::vector<engine::Ref<ColorPaletteTap>>> _saveLoads;
    engine::Ref<engine::ScrollRect> scrollTransform;
    /// Entry k - 1: the count of number k (the Part's one .. fifteen).
    engine::Fresh<std::array<int, ColorNameCount>> _counts;
    engine::Fresh<engine::Subscription> _paletteCounter;
    engine::Fresh<engine::Subscription> _idle;
};

}  // namespace _Wombrel::ColorByNumber::Scripts
