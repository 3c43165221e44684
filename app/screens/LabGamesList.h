// app/screens/LabGamesList.h
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

/// The lab screen's list: one card per game the remote configuration names
/// (ServicesManager::zorbelLabGamesString, comma-separated), each opening the scene of that name;
/// with no names (not fetched yet, or empty) the friendly empty state shows instead.
class LabGamesList : public engine::Behaviour {
public:
    /// Builds one card under the content for a game name and returns its entity.
    using CardBuilder = std::function<engine::Entity*(engine::RectTransform* content, const std::string& gameName, int index)>;

    // from the scene content
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Entity> emptyState;
    CardBuilder cardBuilder;

    LabGamesList() = default;

    /// The names in the text, trimmed, empty ones dropped, in order.
    static std::vector<std::string> ParseNames(const std::string& text);
    /// Opens a lab game with the hub's tap sound.
    static void OpenGame(const std::string& gameName);

    const std::vector<std::string>& games() const { return _games; }

protected:
    void OnFirstFrame() override;

private:
    engine::Fresh<std::vector<std::string>> _games;
};

}  // namespace AppShell
