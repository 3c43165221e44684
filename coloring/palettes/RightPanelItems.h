// The painting tool panel's class-wide state: the current tool's sound, the panel of the scene,
// and the events the painting components listen to. The panel's own buttons and palettes live with
// the painting screen.
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Reset.h"

namespace PaintingGame {

class RightPanelItems : public engine::Behaviour {
public:
    using ColorChanged = engine::Event<engine::Color>;

    /// The panel created last; empty once it is gone.
    static inline engine::Ref<RightPanelItems> instance;
    /// Sound name of the tool chosen last: "paintbrush", "patterncolor", "glitterpen", "eraser",
    /// "paintspray" or "bucketfill"; empty before any tool was chosen.
    static inline std::string soundName;
    static inline ColorChanged ChangeColor;
    static inline engine::Event<> ClearHistoryClicked;
    static inline engine::Event<> DeleteButtonClicked;

private:
    static inline const engine::ResetEntry _reset{"palettes.right-panel-items", engine::ResetPhase::Scene,
                                                  [] { soundName.clear(); }};
};

}  // namespace PaintingGame
