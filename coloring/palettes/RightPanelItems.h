// The painting tool panel at the side of the character coloring screen: nine tools and the colour
// picker, four palettes (colours, patterns, glitter, realistic images), delete and undo. A tool or
// a swatch rewrites the brush data of the multi-sprite managers it holds, the coloring game
// manager's mode, the paint package's shared brush stamp, the older brush controller's colour and
// the particle brush's tool sound.
//
// Rules:
// - instance is the panel created last. soundName is the sound of the tool chosen last.
// - Every tool handler returns at once when its button is already the selected one.
// - The selection animation blocks touch for its 0.25 s; at its end it unblocks only when touch
//   was open as it began, so a panel never opens touch that the screen holds shut (a character
//   being loaded, a switch).
// - Empty slots of _coloringManger are skipped: ChangeColor is raised once per live manager.
// - Colour swatches come from the colour sprites ordered by the number their names read as; a
//   name that is not a number is skipped, and only as many swatches are made as the colour list
//   holds colours.
// - While disablePanel shows (eraser, picker), a colour swatch paints white and an image swatch
//   switches patterns off.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Reset.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VoskBase::Core::GameTemplates::Coloring {
class ColoringMultipleSprites;
}
namespace Old::SpriteColoring {
class BrushController;
class HistoryController;
class Paintable;
}  // namespace Old::SpriteColoring
namespace ColoringGames {
class ColorPickerManger;
struct ColorPaletteListAsset;
class ColorPlateScript;
}  // namespace ColoringGames

namespace PaintingGame {

class RightPanelItems : public engine::Behaviour {
public:
    using ColorChanged = engine::Event<engine::Color>;
    using Manager = VoskBase::Core::GameTemplates::Coloring::ColoringMultipleSprites;

    static constexpr const char* ColorsFolder = "PaintingGames/Colors";
    static constexpr const char* PatternsFolder = "PaintingGames/PatternImages";
    static constexpr const char* GlitterFolder = "PaintingGames/GlitterImages";
    static constexpr const char* RealisticFolder = "PaintingGames/RealisticImages";
    static constexpr const char* ColoringScene = "Scene5_ColoringGameScreen";
    static constexpr float SelectSeconds = 0.25f;
    static constexpr float SnapSeconds = 0.5f;
    static constexpr float PunchSeconds = 1.0f;

    // from the scene content
    engine::Ref<engine::Entity> patternSwatchTemplate;
    engine::Ref<engine::Entity> disablePanel;
    engine::Ref<engine::Button> colorSwatchTemplate;
    engine::Ref<engine::Button> pencilBtn, watercolorBtn, crayonBtn, patternBtn, brushBtn, fillBtn, glitterBtn, eraserBtn,
        realisticBtn;
    engine::Ref<engine::Button> pickerBtn;
    engine::Ref<ColoringGames::ColorPickerManger> pickerMang;
    engine::Ref<Old::SpriteColoring::HistoryController> historyController;
    std::vector<engine::Ref<Old::SpriteColoring::Paintable>> myPaintable;
    engine::Color currentColor = engine::Color::red();
    /// The palettes' sprites. Left empty, a palette is read from its resource folder. The image
    /// palettes hold what a swatch applies (its texture becomes the pattern).
    std::vector<engine::SpritePtr> colorPalette, patternPalette, glitterPalette, realisticPalette;
    /// What an image swatch shows, by position; where none is given it shows its own sprite.
    std::vector<engine::SpritePtr> patternSwatchArt, glitterSwatchArt, realisticSwatchArt;
    engine::Ref<Old::SpriteColoring::BrushController> brushController;
    engine::Ref<engine::RectTransform> deleteRect, historyRect;
    engine::Ref<engine::Transform> paintParent;
    engine::Ref<engine::RectTransform> rect1;
    std::shared_ptr<ColoringGames::ColorPaletteListAsset> colorPaletteListAsset;
    float scaleValue = 1.2f;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    std::string permissionRequiredText = "Permission Required";
    std::string photoSavedText = "Image Saved to Photos";
    std::string photoAccessText = "Please allow access to your photos to save your pictures.";
    std::shared_ptr<engine::AudioClip> _brushPicker, _glitterColorPicker, _trash;
    std::vector<engine::Ref<Manager>> _coloringManger;
    engine::TexturePtr sprayTex;
    engine::TexturePtr defaultBrush, crayonBrush, watercolorBrush;
    engine::Ref<engine::RectTransform> realisticParent, colorParent, palleteParent, glitterParent;
    engine::Ref<engine::ScrollRect> scrollRect;

    /// The panel created last; empty once it is gone.
    static inline engine::Ref<RightPanelItems> instance;
    /// Sound name of the tool chosen last: "paintbrush", "patterncolor", "glitterpen", "eraser",
    /// "paintspray" or "bucketfill"; empty before any tool was chosen.
    static inline std::string soundName;
    static inline ColorChanged ChangeColor;
    static inline engine::Event<> ClearHistoryClicked;
    static inline engine::Event<> DeleteButtonClicked;

    // Tool handlers.
    void OnPencilColorPaletteClicked(bool isPencil, bool isFill, engine::Button* button,
                                     const std::shared_ptr<engine::AudioClip>& clip, const std::string& mode);
    void OnPatternAndGlitterButtonClicked(bool isPattern, engine::Button* button);
    void OnGlitterButtonClicked(bool isPattern, engine::Button* button);
    void OnRealisticStickerButtonClicked(bool isPattern, engine::Button* button);
    void OnEraserButtonClicked();
    void OnPicker();

    // Swatch handlers.
    void Cb_OnColorPaletteClicked(engine::Button* button, engine::Color color);
    void Cb_OnPatternButtonClicked(engine::Button* button, const engine::SpritePtr& sprite);
    void SnapTo(engine::Transform* swatch);

    // Scene buttons.
    void OnDeleteBtnClicked();
    void OnUndoBtnClicked();
    void DustbinButtonClick();
    void OnCompleteButtonClicked();
    void OnScrollEndDrag();
    void GetPaintables();
    void SaveGame() {}
    void OnScreenshotSuccess(const std::string& path);

    // Palette switches.
    void TurnOnColor();
    void TurnOnPallete();
    void TurnOnGlitter();
    void TurnOnRealistic();

    /// Makes m the character the tools act on (slot 0), carrying over the tool state of the
    /// character it replaces (colour, pattern and bucket mode; the page keeps its own brush
    /// sizes), so a new character colors with the tool and colour on screen. UseManager(nullptr)
    /// lets a leaving character go and keeps its tool for the next one. With no character ever
    /// held, the current colour and the selected tool's bucket mode.
    void UseManager(Manager* m);

    engine::Button* currentSelected() const { return _currentSelected.get(); }
    const std::string& newModes() const { return _newModes; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    template <class F> void EachManager(F f);
    void BindTools();
    void BuildPalettes();
    void BuildImagePalette(engine::RectTransform* parent, std::vector<engine::SpritePtr>& sprites,
                           const std::vector<engine::SpritePtr>& art, const char* folder);
    struct ImageTool {
        const char* sound;
        bool pickTwice, clearsNewModes, patternMode;
    };
    void SelectImageTool(engine::Button* button, engine::RectTransform* palette, const ImageTool& tool);
    void ChangeScaleAndColor(engine::Button* button);
    void ShowPalette(engine::RectTransform* palette);
    void SetStamp(const engine::TexturePtr& texture);
    void SetPicker(bool on);
    void SetDisablePanel(bool shown);
    bool DisablePanelShown() const;
    void PlayPick();
    void OnPlate(ColoringGames::ColorPlateScript* plate);

    engine::Fresh<engine::Ref<engine::Button>> _currentSelected;
    engine::Fresh<std::string> _newModes;
    struct CarriedTool {
        engine::Color color;
        bool usePattern = false;
        engine::TexturePtr pattern;
        bool bucket = false;
    };
    engine::Fresh<std::optional<CarriedTool>> _carried;
    engine::Fresh<engine::Subscription> _plateListener, _particleListener;

    static inline const engine::ResetEntry _reset{"palettes.right-panel-items", engine::ResetPhase::Scene,
                                                  [] { soundName.clear(); }};
};

}  // namespace PaintingGame
