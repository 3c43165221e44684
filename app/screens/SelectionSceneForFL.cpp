// app/screens/SelectionSceneForFL.cpp
#include "app/screens/SelectionSceneForFL.h"
#include "engine/core/Log.h"
#include "services/analytics/ServicesManager.h"

using namespace AppServices;

namespace AppShell {

// The layout is chosen before the button is tested, so a scene without the button still gets it. A
// null list and an empty one both hide the button.
void SelectionSceneForFL::OnCreated() {
    if (withoutFL) withoutFL->SetActive(false);
    if (withFL) withFL->SetActive(true);
    if (!zorbelLabButton) return;
    const auto& labGames = ServicesManager::zorbelLabGamesString;
    const bool empty = !labGames || labGames->empty();
    engine::Log::Info(engine::Str(empty ? "True" : "False", "zorbelLabGamesString"));
    zorbelLabButton->SetActive(!empty);
}

}  // namespace AppShell
