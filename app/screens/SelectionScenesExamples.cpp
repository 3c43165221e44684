// app/screens/SelectionScenesExamples.cpp
#include "app/screens/SelectionScenesExamples.h"
#include "engine/core/Log.h"

namespace AppShell {

void SelectionScenesExamples::OnFirstFrame() {
    // Hiding comes first, so the panels end up hidden even if the first slot is null.
    for (auto& p : panels)
        if (p) p->SetActive(false);
    if (panels.empty()) {
        engine::Log::Error("SelectionScenesExamples: no panels");
        return;
    }
    if (panels[0]) panels[0]->SetActive(true);
}

void SelectionScenesExamples::SwitchPanel(int i) {
    for (auto& p : panels)
        if (p) p->SetActive(false);
    // Checked after the hiding, which is why a bad index leaves nothing shown. With 3 panels, 0 to
    // 2 are accepted, while -1 and 3 are logged.
    if (i < 0 || i >= static_cast<int>(panels.size())) {
        engine::Log::Error(engine::Str("SelectionScenesExamples: panel index ", i, " is out of range (",
                                       panels.size(), " panels)"));
        return;
    }
    if (panels[i]) panels[i]->SetActive(true);
}

}  // namespace AppShell
