/*
 * Checks how asset manifests are merged, validated against a content folder and written out as a
 * catalog. AddManifest takes entries and refuses malformed or conflicting ones, Check then
 * compares what was accepted with the files on disk, and ToJson gives the sorted result. Each test
 * works in a temporary folder of its own, and one runs the command-line tool to see its exit
 * status and output file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/bake/Catalog.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

class CatalogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("zorbel-catalog-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that died before TearDown may have left under the same name. The
        // folders come next because ofstream does not create missing directories.
        fs::remove_all(root);
        fs::create_directories(root / "content" / "audio");
        fs::create_directories(root / "content" / "atlases");
        Touch("content/audio/Theme.ogg");
        Touch("content/atlases/Icons.png");
        Write("content/atlases/Icons.atlas.json", R"({"texture": "Icons.png", "sprites": []})");
    }
    void TearDown() override { fs::remove_all(root); }

    void Touch(const std::string& rel) { Write(rel, "x"); }
    void Write(const std::string& rel, const std::string& text) {
        // The stream is a temporary, so it closes and flushes at the end of this statement, and
        // the text is on disk before anything reads the file.
        std::ofstream(root / rel) << text;
    }
    std::string Content() const { return (root / "content").string(); }

    fs::path root;
};

json Entry(const std::string& address, const std::string& kind, const std::string& file) {
    // In nlohmann's json a braced list whose items are all pairs starting with a string becomes an
    // object. json::array states outright that the labels are a list, even with a single element.
    return {{"address", address}, {"labels", json::array({"Audios"})}, {"kind", kind}, {"file", file}};
}

TEST_F(CatalogFolder, RefusesAMissingFile) {
    Catalog c;
    std::string error;
    // Adding succeeds although Gone.ogg does not exist: files are looked at in Check, which must
    // name the address of the bad entry and say nothing about the good one.
    ASSERT_TRUE(c.AddManifest({{"assets", {Entry("Assets/Audio/Theme.mp3", "AudioClip", "audio/Theme.ogg"),
                                           Entry("Assets/Audio/Gone.mp3", "AudioClip", "audio/Gone.ogg")}}},
                              "m.json", error));
    auto problems = c.Check(Content());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Assets/Audio/Gone.mp3"), std::string::npos);
    EXPECT_NE(problems[0].find("missing file"), std::string::npos);
}

TEST_F(CatalogFolder, ToolFailsTheBuildAndWritesNothing) {
    Write("good.json", json{{"assets", {Entry("Assets/Audio/Theme.mp3", "AudioClip", "audio/Theme.ogg")}}}.dump());
    Write("bad.json", json{{"assets", {Entry("Assets/Audio/Gone.mp3", "AudioClip", "audio/Gone.ogg")}}}.dump());
    std::string out = (root / "content" / "catalog.json").string();
    std::string tool = ZORBEL_CATALOG_TOOL;
    // The single quotes keep each path one argument for the shell that std::system starts, even if
    // the temporary path contains spaces.
    std::string base = "'" + tool + "' --content '" + Content() + "' --out '" + out + "' '" + (root / "good.json").string() + "'";
    // The good manifest runs alone first, so that a catalog exists before the failing run. Without
    // it, the last check would pass even if the tool never removed an old file.
    EXPECT_EQ(std::system((base + " 2>/dev/null").c_str()), 0);
    EXPECT_TRUE(fs::exists(out));
    // Both manifests are passed, so one bad entry must fail the bake even though the others are
    // fine.
    int failed = std::system((base + " '" + (root / "bad.json").string() + "' 2>/dev/null").c_str());
    EXPECT_NE(failed, 0);
    EXPECT_FALSE(fs::exists(out));  // no stale catalog survives a failed bake
}

TEST_F(CatalogFolder, ChecksKindsLabelsPathsAndAtlasTextures) {
    struct Case { json entry; std::string problem; };
    json badLabel = Entry("A", "AudioClip", "audio/Theme.ogg");
    badLabel["labels"] = json::array({"Music"});
    json badPivot = Entry("S", "Sprite", "audio/Theme.ogg");
    // A pivot needs two numbers, and this one has just one.
    badPivot["pivot"] = json::array({0.5});
    // Each entry breaks a single rule, so exactly one problem is expected. The path "audio" does
    // exist but is a folder, which must count as a missing file; both a parent path and an
    // absolute path must be refused as outside.
    for (const Case& c : std::vector<Case>{
             {Entry("A", "Sound", "audio/Theme.ogg"), "unknown kind"},
             {badLabel, "unknown label"},
             {badPivot, "pivot"},
             {Entry("A", "AudioClip", "../outside.ogg"), "inside the content folder"},
             {Entry("A", "AudioClip", "/etc/passwd"), "inside the content folder"},
             {Entry("A", "AudioClip", "audio"), "missing file"},
             {Entry("A", "SpriteAtlas", "audio/Theme.ogg"), "not an atlas"}}) {
        Catalog cat;
        std::string error;
        // These faults must get past AddManifest, or Check would have nothing to report.
        ASSERT_TRUE(cat.AddManifest({{"assets", {c.entry}}}, "m.json", error)) << error;
        auto problems = cat.Check(Content());
        ASSERT_EQ(problems.size(), 1u) << c.entry.dump();
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    Write("content/atlases/Broken.atlas.json", R"({"texture": "Nope.png", "sprites": []})");
    Catalog cat;
    std::string error;
    // The intact atlas goes in beside the broken one to show that just the broken one is reported.
    // Its texture is named as plain Icons.png, found in the atlas file's own folder rather than at
    // the content root.
    ASSERT_TRUE(cat.AddManifest({{"assets", {Entry("X", "SpriteAtlas", "atlases/Broken.atlas.json"),
                                             Entry("Y", "SpriteAtlas", "atlases/Icons.atlas.json")}}},
                                "m.json", error));
    auto problems = cat.Check(Content());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Nope.png"), std::string::npos);
}

TEST_F(CatalogFolder, MergesManifestsSortedWithSpriteDefaults) {
    Touch("content/b.png");
    Catalog c;
    std::string error;
    json sprite = {{"address", "Assets/Sprites/B.png"}, {"labels", json::array({"Sprites"})}, {"kind", "Sprite"}, {"file", "b.png"}};
    // The sprite is listed before the audio clip, against address order, so the checks on
    // doc["assets"] show that the output is sorted.
    ASSERT_TRUE(c.AddManifest({{"assets", {sprite, Entry("Assets/Audio/Theme.mp3", "AudioClip", "audio/Theme.ogg")}}}, "one", error));
    // The same entry from two rules is fine; a different file under one address is not.
    ASSERT_TRUE(c.AddManifest({{"assets", {Entry("Assets/Audio/Theme.mp3", "AudioClip", "audio/Theme.ogg")}}}, "two", error));
    EXPECT_FALSE(c.AddManifest({{"assets", {Entry("Assets/Audio/Theme.mp3", "AudioClip", "audio/Other.ogg")}}}, "three", error));
    EXPECT_NE(error.find("already listed by one"), std::string::npos);
    // An entry with an address and nothing else is refused here, before any file is looked at.
    EXPECT_FALSE(c.AddManifest({{"assets", {{{"address", "x"}}}}}, "four", error));

    // Other.ogg does not exist in the folder, so an empty result also shows that the refused
    // manifest did not replace the earlier entry.
    EXPECT_TRUE(c.Check(Content()).empty());
    json doc = c.ToJson();
    EXPECT_EQ(doc["version"], 1);
    // Three entries were accepted, but the repeated one is merged, which leaves two.
    ASSERT_EQ(doc["assets"].size(), 2u);
    EXPECT_EQ(doc["assets"][0]["address"], "Assets/Audio/Theme.mp3");
    const json& b = doc["assets"][1];
    // The sprite gave no pivot, ppu or border, so these values are the defaults that the catalog
    // fills in.
    EXPECT_EQ(b["pivot"], json::array({0.5, 0.5}));
    EXPECT_EQ(b["ppu"], 100);
    EXPECT_EQ(b["border"], json::array({0, 0, 0, 0}));
    // ordered_json keeps keys in the order they were inserted, so begin() is the key that was
    // written first.
    EXPECT_EQ(b.begin().key(), "address");
}

}  // namespace
}  // namespace bake
