/*
 * Feeds the same remote strings to the lab's game list and to the hub that offers its button, and
 * checks what each makes of them. The two read the string differently: the list splits it into
 * names, while the hub only asks whether there is any text. The string is a static, so each case
 * sets it before creating the objects that read it.
 */
#include <optional>
#include <string>
#include <vector>
#include "app/screens/LabGamesList.h"
#include "app/screens/SelectionSceneForFL.h"
#include "services/analytics/ServicesManager.h"
#include "tests/app/screens/ScreensFixture.h"

using namespace AppServices;
using namespace AppShell;

namespace {
class LabListTest : public ScreensFixture {
protected:
    // Back to having no value, which is how the code tells a string not fetched yet from one that
    // came empty.
    void TearDown() override {
        ServicesManager::zorbelLabGamesString.reset();
        ScreensFixture::TearDown();
    }
};

struct RemoteCase {
    const char* name;
    std::optional<std::string> remote;
    std::vector<std::string> games;
};

// Names are split at commas, stripped of spaces and dropped if nothing is left: "PaintRooms,
// PixelArt" gives two names, " , ," none.
const std::vector<RemoteCase> RemoteCases = {
    {"not fetched yet", std::nullopt, {}},
    {"shipped empty", std::string(""), {}},
    {"only separators", std::string(" , ,"), {}},
    {"two games", std::string("PaintRooms, PixelArt"), {"PaintRooms", "PixelArt"}},
    {"one game, stray comma", std::string("NailSalon,"), {"NailSalon"}},
};
}  // namespace

TEST_F(LabListTest, ListsTheRemoteGamesOrShowsTheEmptyState) {
    for (const RemoteCase& c : RemoteCases) {
        SCOPED_TRACE(c.name);
        // Removes the entities of the case before.
        engine::World::Reset();
        ServicesManager::zorbelLabGamesString = c.remote;
        engine::Entity* content = engine::Entity::Create<engine::RectTransform>("Content");
        engine::Entity* empty = engine::Entity::Create("EmptyState");
        std::vector<std::string> built;
        auto* list = engine::Entity::Create("Lab")->AddComponent<LabGamesList>();
        list->content = static_cast<engine::RectTransform*>(content->transform());
        list->emptyState = empty;
        // Set before the first frame, when the list builds its cards. It records each name, so
        // order and repeats are checked too.
        list->cardBuilder = [&](engine::RectTransform* parent, const std::string& name, int) {
            built.push_back(name);
            return engine::Entity::Create<engine::RectTransform>(name, parent);
        };
        Frames(1);
        EXPECT_EQ(list->games(), c.games);
        EXPECT_EQ(built, c.games);
        EXPECT_EQ(content->transform()->childCount(), int(c.games.size()));
        EXPECT_EQ(empty->activeSelf(), c.games.empty());
    }
}

TEST_F(LabListTest, HubOffersTheLabButtonOnlyWhenTheRemoteListsGames) {
    for (const RemoteCase& c : RemoteCases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        ServicesManager::zorbelLabGamesString = c.remote;
        engine::Entity* with = engine::Entity::Create("WithFL");
        engine::Entity* without = engine::Entity::Create("WithoutFL");
        engine::Entity* lab = engine::Entity::Create("LabButton");
        // The two panels start opposite to what is expected, so the hub has to change both.
        with->SetActive(false);
        engine::Entity* hub = engine::Entity::Create("Hub");
        // Inactive until its fields are set, as the hub makes its choice when it is switched on.
        hub->SetActive(false);
        auto* fl = hub->AddComponent<SelectionSceneForFL>();
        fl->withFL = with;
        fl->withoutFL = without;
        fl->zorbelLabButton = lab;
        hub->SetActive(true);
        EXPECT_TRUE(with->activeSelf());
        EXPECT_FALSE(without->activeSelf());
        // Any text counts, even one that lists no real name.
        EXPECT_EQ(lab->activeSelf(), c.remote.has_value() && !c.remote->empty());
    }
}
