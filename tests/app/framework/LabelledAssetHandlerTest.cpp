/*
 * Checks how the labelled asset handler turns a table of labels and kinds into lists of locations,
 * and how it then finds assets in those lists by name. SetUp fills the catalog with small text
 * files and one template. The handler asks for its first label on construction and for each
 * further one after the previous answer, so tests step a few frames before they load. Load results
 * are told apart by the text inside each asset, and refusals by an invalid handle and a log line.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include "app/framework/Log.h"
#include "app/framework/labelled_assets/LabelledAssetHandler.h"
#include "engine/core/World.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using VazeDuzOzadiv::Modules::LabelledAssets::LabelledAssetHandler;
namespace fs = std::filesystem;

namespace {
constexpr float Frame = 1 / 60.f;

class LabelledAssetHandlerTest : public engine::testing::AppFixture {
protected:
    fs::path dir;
    // Label first, then the kind its locations are filed under. The order counts: "Json" is asked
    // for before "GamePrefabs".
    const LabelledAssetHandler::LabelTable table = {{"Json", "TextAsset"}, {"GamePrefabs", "Template"}};

    // The base SetUp runs first, as the data folder is read from it and the files below are
    // written there.
    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir();
        // List order matters: the longer names come first, so a plain fragment match would
        // take them.
        for (const char* address : {"Assets/Json/Mermaid_10.json", "Assets/Json/Mermaid_1.json",
                                    "Assets/Sprites/LTDFoods_1.png", "Assets/Sprites/Foods_1.png",
                                    "Assets/Json/Princess_12.json"})
            AddText(address, "Json");
        // Same file name and kind as an asset above, but under a label the table lacks. If it were
        // picked up, the TextAsset list would hold six entries instead of five.
        AddText("Assets/Other/Mermaid_1.json", "Elsewhere");
        Write("star.txt", "Star");
        // The builder does nothing, since the tests only load the template and read its key.
        Templates::Register("Star", [](Entity&) {});
        Catalog::Add(Location("Assets/Prefabs/Star.prefab", "GamePrefabs", "Template", "star.txt"));
        VazeDuzOzadiv::Log::SetShowLogSource([] { return true; });
    }

    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    AssetLocation Location(const std::string& address, const std::string& label, const std::string& kind, const std::string& file) {
        AssetLocation l;
        l.address = address;
        l.labels = {label};
        l.kind = kind;
        l.file = dir / file;
        return l;
    }
    // Each text asset holds its own address, so a test can tell which one it got.
    void AddText(const std::string& address, const std::string& label) {
        // Counted here: asking the catalog its size would read the shipped one.
        std::string file = std::to_string(_texts++) + ".txt";
        Write(file, address);
        Catalog::Add(Location(address, label, "TextAsset", file));
    }
    static void Frames(int n) { for (int i = 0; i < n; ++i) World::Step(Frame); }
    // Gives each text asset a file name of its own, "0.txt", "1.txt" and so on, because the
    // addresses contain slashes and two of them end in the same name.
    int _texts = 0;

    // Steps at most 10 frames, so a load that never completes fails the status check instead of
    // hanging the test.
    template <class R>
    static R Finish(const AssetHandle<R>& h) {
        for (int i = 0; i < 10 && !h.IsDone(); ++i) World::Step(Frame);
        EXPECT_EQ(h.Status(), AsyncStatus::Succeeded);
        return h.Result();
    }
};
}  // namespace

TEST_F(LabelledAssetHandlerTest, LoadsBeforeTheLabelsResolveFail) {
    LogCapture log;
    // No frame is stepped after this, so no label has been answered when the two loads are made.
    LabelledAssetHandler handler(table);
    auto h = handler.Load<TextAsset>("Mermaid_1");
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(log.Count("Plugin Manager: No label found: TextAsset"), 1);
    auto list = handler.Load<TextAsset>(std::vector<std::string>{"Mermaid_1"});
    EXPECT_FALSE(list.IsValid());
    // The capture spans both loads, so the count is 2: one line from the single name and one from
    // the list.
    EXPECT_EQ(log.Count("No label found: TextAsset"), 2);
}

TEST_F(LabelledAssetHandlerTest, LabelsResolveOneAfterAnother) {
    std::vector<std::string> asked;
    // Passes the request on to the real lookup and only records which label was asked for, and
    // when.
    LabelledAssetHandler handler(table, [&](const std::string& label, const std::string& kind) {
        asked.push_back(label);
        return Assets::LoadResourceLocationsAsync(label, kind);
    });
    EXPECT_EQ(asked, std::vector<std::string>{"Json"});  // the next waits for this answer
    Frames(4);
    EXPECT_EQ(asked, (std::vector<std::string>{"Json", "GamePrefabs"}));
    ASSERT_EQ(handler.locationsByType().count("TextAsset"), 1u);
    EXPECT_EQ(handler.locationsByType().at("TextAsset").size(), 5u);  // only the "Json" label
    EXPECT_EQ(handler.locationsByType().at("Template").size(), 1u);
}

// A name wins if it is the whole address, the end of its path, or the file name with or without
// extension. Failing that, the first location in list order that contains it is taken: "Foods"
// gives LTDFoods_1.png because that was added before Foods_1.png. The fallback is also logged.
TEST_F(LabelledAssetHandlerTest, OneNamePrefersTheAssetOfThatName) {
    LabelledAssetHandler handler(table);
    Frames(4);
    struct Case { std::string name; std::string address; bool fragmentOnly; };
    for (const Case& c : std::vector<Case>{
             {"Mermaid_1", "Assets/Json/Mermaid_1.json", false},   // not Mermaid_10, listed first
             {"Mermaid_10", "Assets/Json/Mermaid_10.json", false},
             {"Foods_1.png", "Assets/Sprites/Foods_1.png", false},  // not LTDFoods_1.png
             {"Foods_1", "Assets/Sprites/Foods_1.png", false},
             {"Assets/Json/Mermaid_1.json", "Assets/Json/Mermaid_1.json", false},
             {"Json/Mermaid_1.json", "Assets/Json/Mermaid_1.json", false},
             {"Princess_1", "Assets/Json/Princess_12.json", true},  // no such asset: a fragment does
             {"Foods", "Assets/Sprites/LTDFoods_1.png", true}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each name, so the count of one loading line covers this case alone.
        LogCapture log;
        auto h = handler.Load<TextAsset>(c.name);
        ASSERT_TRUE(h.IsValid());
        EXPECT_EQ(log.Count("Plugin Manager: Loading asset: " + c.address), 1);
        EXPECT_EQ(log.Contains("No exact match for " + c.name), c.fragmentOnly);
        auto asset = Finish(h);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->text, c.address);
    }
}

// With neither an exact match nor a fragment the handle is invalid, and the failure is logged
// without a loading line.
TEST_F(LabelledAssetHandlerTest, NameThatMatchesNothing) {
    LabelledAssetHandler handler(table);
    Frames(4);
    LogCapture log;
    auto h = handler.Load<TextAsset>("Unicorn_3");
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(log.Count("Plugin Manager: No asset found: Unicorn_3"), 1);
    EXPECT_FALSE(log.Contains("Loading asset"));
}

// A list takes every location containing each name, with no preference for an exact one.
// "Mermaid_1" gives Mermaid_10 and Mermaid_1, "Nothing" gives none, "Foods_1" gives two and
// "Mermaid_10" gives its asset a second time: 2 + 0 + 2 + 1 = 5, in the order of the names and
// then of the catalog.
TEST_F(LabelledAssetHandlerTest, ListsKeepFragmentsOrderAndDuplicates) {
    LabelledAssetHandler handler(table);
    Frames(4);
    auto h = handler.Load<TextAsset>(std::vector<std::string>{"Mermaid_1", "Nothing", "Foods_1", "Mermaid_10"});
    ASSERT_TRUE(h.IsValid());
    std::vector<std::string> got;
    for (const auto& a : Finish(h)) got.push_back(a->text);
    EXPECT_EQ(got, (std::vector<std::string>{"Assets/Json/Mermaid_10.json", "Assets/Json/Mermaid_1.json",
                                            "Assets/Sprites/LTDFoods_1.png", "Assets/Sprites/Foods_1.png",
                                            "Assets/Json/Mermaid_10.json"}));
}

TEST_F(LabelledAssetHandlerTest, LoadsTemplatesByKey) {
    LabelledAssetHandler handler(table);
    Frames(4);
    auto t = Finish(handler.Load<TemplateAsset>("Star"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "Star");
}

TEST_F(LabelledAssetHandlerTest, FailingLabelIsLoggedAndTheNextStillResolves) {
    using Locations = LabelledAssetHandler::Locations;
    // The two ways a lookup can fail: no handle at all, or a valid handle whose operation ends as
    // failed.
    struct Case { const char* what; std::function<AssetHandle<Locations>()> fail; };
    for (const Case& c : std::vector<Case>{
             {"no handle", [] { return AssetHandle<Locations>(); }},
             {"failed handle", [] {
                  auto op = std::make_shared<AssetOperation<Locations>>();
                  Assets::detail::Schedule([op] {
                      // Status and error are set before Complete, so whoever is told of the
                      // completion already reads the final state.
                      op->status = AsyncStatus::Failed;
                      op->error = "catalog unreadable";
                      op->Complete();
                  });
                  return AssetHandle<Locations>(op);
              }}}) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // The failing label stands first, so the other two resolve only if the chain goes on past
        // it.
        LabelledAssetHandler handler({{"Audios", "AudioClip"}, {"Json", "TextAsset"}, {"GamePrefabs", "Template"}},
                                     [&](const std::string& label, const std::string& kind) {
                                         if (label == "Audios") return c.fail();
                                         return Assets::LoadResourceLocationsAsync(label, kind);
                                     });
        Frames(5);
        EXPECT_EQ(log.Count("Plugin Manager: Failed to resolve label: Audios"), 1);
        // A failed label leaves no entry for its kind, not an empty list.
        EXPECT_EQ(handler.locationsByType().count("AudioClip"), 0u);
        EXPECT_EQ(handler.locationsByType().count("TextAsset"), 1u);
        EXPECT_EQ(handler.locationsByType().count("Template"), 1u);
        EXPECT_TRUE(handler.Load<TextAsset>("Mermaid_1").IsValid());
    }
}

// The first label's answer arrives after the handler is gone: it finds nobody to fill, asks for
// no further label and reports nothing.
TEST_F(LabelledAssetHandlerTest, HandlerGoneBeforeItsLabelsResolve) {
    // Both lists live outside the inner block, because the lookup writes to them by reference and
    // they are read after the handler is destroyed.
    std::vector<std::string> asked;
    std::vector<AssetHandle<LabelledAssetHandler::Locations>> answers;
    {
        LabelledAssetHandler handler(table, [&](const std::string& label, const std::string& kind) {
            asked.push_back(label);
            // Keeping the handle lets the test see that the answer did arrive, so the silence
            // checked below is not just a lookup that never finished.
            answers.push_back(Assets::LoadResourceLocationsAsync(label, kind));
            return answers.back();
        });
    }
    // Capturing starts once the handler is gone, so it holds only what the late answer causes.
    LogCapture log;
    Frames(4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].IsDone());
    EXPECT_EQ(asked, std::vector<std::string>{"Json"});
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    EXPECT_FALSE(log.Contains("Failed to resolve label"));
}
