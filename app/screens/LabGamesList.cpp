// app/screens/LabGamesList.cpp
#include "app/screens/LabGamesList.h"
#include "app/framework/PluginManager.h"
#include "engine/core/Log.h"
#include "services/analytics/ServicesManager.h"

using namespace AppServices;

namespace AppShell {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;

// Cuts at each comma and trims spaces, tabs and line ends from both sides of a piece: " a, ,b c"
// gives "a" and "b c", as inner spaces stay. Duplicates are kept.
std::vector<std::string> LabGamesList::ParseNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    // The last piece has no comma, so the text's end stands in for one and start becomes size + 1,
    // which ends the loop. For "a,b" start goes 0, 2, 4.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
        const size_t first = name.find_first_not_of(" \t\r\n");
        const size_t last = name.find_last_not_of(" \t\r\n");
        // A piece of nothing but whitespace has no first character to find and is dropped;
        // otherwise last is valid too.
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        start = comma + 1;
    }
    return names;
}

// The name from the configuration is used unchanged as the scene name, so the two must match.
void LabGamesList::OpenGame(const std::string& gameName) {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(CommonSound::ButtonClick);
    pm->SwitchScene(gameName, true, 0.5f);
}

// Reads the configured text once, on the first frame; names that arrive later do not change the
// list already built.
void LabGamesList::OnFirstFrame() {
    const auto& text = ServicesManager::zorbelLabGamesString;
    _games = text ? ParseNames(*text) : std::vector<std::string>{};
    if (content && cardBuilder) {
        for (size_t i = 0; i < _games.size(); ++i) cardBuilder(content.get(), _games[i], static_cast<int>(i));
    }
    // Set in both directions, so the empty state is also hidden when there are names, whatever the
    // scene content had it as.
    if (emptyState) emptyState->SetActive(_games.empty());
    engine::Log::Info(engine::Str("Lab games listed: ", _games.size()));
}

}  // namespace AppShell
