/*
 * Runs StorageManager against real folders and checks the outcome on disk. Files are mostly
 * planted with Put and read back with Get, so the manager's own reading and writing code does not
 * vouch for itself. Two of the table tests call SetUp again for every row, which gives the row new
 * folders and a new counter; whatever a row needs must be planted after that call. Refusals and
 * errors show up in a LogCapture, which has to be open before the call it watches.
 */
#include "app/foundation/extensions/StorageManager.h"
#include <climits>
#include "StorageFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using Library::Extensions::StorageManager;
namespace fs = std::filesystem;

namespace {

class StorageManagerTest : public StorageFixture {
protected:
    // Locations come back as text ending in a slash. Without it here, rootText() + "b.txt" would
    // name a sibling of the root, "Storageb.txt", and not a file in it.
    std::string rootText() const { return root().string() + "/"; }
};

TEST_F(StorageManagerTest, RootsFollowTheFoldersAndInitMovesTheWritableOneForThisRunOnly) {
    EXPECT_EQ(StorageManager::ExternalLocation(), rootText());
    EXPECT_EQ(StorageManager::InternalLocation(), shipped().string() + "/");
    EXPECT_EQ(StorageManager::ResourcesLocation(), "Storage/");

    // Nothing in the test makes this folder, so finding it after Init shows that Init creates it.
    // The path goes in without a trailing slash and comes back with one.
    const fs::path other = dataDir() / "elsewhere";
    StorageManager::Init(other.string());
    EXPECT_TRUE(fs::is_directory(other));
    EXPECT_EQ(StorageManager::ExternalLocation(), other.string() + "/");
    StorageManager::Write("a.txt", "moved");
    EXPECT_EQ(Get(other / "a.txt"), "moved");

    World::Reset();  // a new run takes the data folder's root again
    EXPECT_EQ(StorageManager::ExternalLocation(), rootText());
}

// The next number is the stored one plus one, raised further while that name is taken in the
// writable or the shipped root. With 4 stored, icon_5.png under the root and icon_6.png shipped,
// the name is icon_7.png and 7 is stored.
TEST_F(StorageManagerTest, NewFileNamesSkipTakenNumbersAndSurviveALaunch) {
    struct Case { int stored; const char* takenUnderRoot; const char* takenShipped; std::string expect; int storedAfter; };
    for (const Case& c : std::vector<Case>{
             {4, nullptr, nullptr, "icon_5.png", 5},
             {4, "icon_5.png", nullptr, "icon_6.png", 6},
             {4, nullptr, "icon_5.png", "icon_6.png", 6},
             {4, "icon_5.png", "icon_6.png", "icon_7.png", 7},
             {-1, nullptr, nullptr, "icon_1.png", 1}}) {  // -1: no counter yet
        // Has to come before the counter and the files are set up: otherwise icon_5.png from the
        // second row would still be taken in the third.
        SetUp();
        // A negative value leaves the key absent, and the first name then gets number 1, so a
        // missing counter counts as 0.
        if (c.stored >= 0) Prefs::SetInt(StorageManager::LastGeneratedIndexKey, c.stored);
        if (c.takenUnderRoot) Put(root() / c.takenUnderRoot, "x");
        if (c.takenShipped) Put(shipped() / c.takenShipped, "x");
        EXPECT_EQ(StorageManager::GetNewFileName("icon_", ".png"), c.expect);
        // Saved before the name was handed out: a launch that never saves does not lose it.
        Prefs::Reset();
        // Numbers that were skipped are used up as well: the fourth row stores 7, not 5.
        EXPECT_EQ(Prefs::GetInt(StorageManager::LastGeneratedIndexKey), c.storedAfter) << c.expect;
    }

    // One counter for every prefix; a number is never handed out twice.
    SetUp();
    EXPECT_EQ(StorageManager::GetNewFileName("a", ""), "a1");
    EXPECT_EQ(StorageManager::GetNewFileName("b", ".json"), "b2.json");

    // A counter at its end hands nothing out rather than wrapping round to numbers already given.
    Prefs::SetInt(StorageManager::LastGeneratedIndexKey, INT_MAX);
    LogCapture log;
    // The limit has to be noticed before the counter is raised, because INT_MAX + 1 overflows a
    // signed int, which is undefined behaviour. The stored value stays where it is and one error
    // is logged.
    EXPECT_EQ(StorageManager::GetNewFileName("a", ""), "");
    EXPECT_EQ(Prefs::GetInt(StorageManager::LastGeneratedIndexKey), INT_MAX);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(StorageManagerTest, WritesReplaceWholeFilesAndMakeTheirFolders) {
    // Neither "lists" nor "lists/en" exists yet, so the write has to make the whole chain of
    // folders.
    StorageManager::Write("lists/en/apps.json", "a longer first text");
    EXPECT_TRUE(fs::is_directory(root() / "lists" / "en"));
    // Shorter than the first text on purpose: writing over the old bytes without truncating would
    // leave "shortger first text".
    StorageManager::Write("lists/en/apps.json", "short");
    EXPECT_EQ(Get(root() / "lists/en/apps.json"), "short");
    EXPECT_EQ(StorageManager::ReadNow("lists/en/apps.json", "none"), "short");

    // The zero in fifth place would cut the data to four bytes if it were handled as a C string,
    // and the newline would grow if the file were opened in text mode on Windows.
    const std::vector<uint8_t> bytes{0x89, 'P', 'N', 'G', 0, 0xff, '\n'};
    StorageManager::Write("icons/1.png", bytes);
    EXPECT_EQ(StorageManager::ReadBytesNow("icons/1.png"), bytes);
    EXPECT_EQ(StorageManager::ReadBytesNow("icons/2.png"), std::nullopt);
    EXPECT_EQ(fs::file_size(root() / "icons/1.png"), bytes.size());
}

TEST_F(StorageManagerTest, ReadNowTakesTheStoredFileThenTheBuiltInTextThenTheDefault) {
    Put(root() / "both.json", "stored");
    Put(builtIn() / "both.txt", "built in");
    Put(builtIn() / "only.txt", "built in only");
    // Only a dot in the last part of the path starts an extension. Cutting "v1.2/list" at its last
    // dot would look for "v1" and miss the asset.
    Put(builtIn() / "v1.2" / "list.txt", "dotted folder");
    Put(builtIn() / "plain.txt", "no extension asked");
    Put(shipped() / "shipped.json", "read-only root");
    struct Case { const char* file; std::optional<std::string> expect; };
    for (const Case& c : std::vector<Case>{
             {"both.json", "stored"},
             {"only.json", "built in only"},  // the asset is found without the extension
             {"v1.2/list", "dotted folder"},  // a dot in a folder is no extension
             {"plain", "no extension asked"},
             {"shipped.json", std::nullopt},  // the read-only root is not consulted
             {"missing.json", std::nullopt}}) {
        // A null expectation means no source has the file: the call without a default gives
        // nullopt, the call with one gives the default.
        EXPECT_EQ(StorageManager::ReadNow(c.file), c.expect) << c.file;
        EXPECT_EQ(StorageManager::ReadNow(c.file, "default"), c.expect.value_or("default")) << c.file;
    }
}

TEST_F(StorageManagerTest, ExistenceAndFullPathsLookInTheirOrder) {
    Put(root() / "both.txt", "w");
    Put(shipped() / "both.txt", "r");
    Put(shipped() / "shipped.txt", "r");
    Put(dataDir() / "elsewhere.txt", "x");
    fs::create_directories(root() / "folder");

    // The last path is absolute and lies in neither root; the existence check takes it as it
    // stands.
    for (const std::string& p : {std::string("both.txt"), std::string("shipped.txt"), (dataDir() / "elsewhere.txt").string()})
        EXPECT_TRUE(StorageManager::IsFileExist(p)) << p;
    for (const char* p : {"missing.txt", "folder", ""}) EXPECT_FALSE(StorageManager::IsFileExist(p)) << p;

    EXPECT_EQ(StorageManager::GetFullPath("both.txt"), rootText() + "both.txt");
    EXPECT_EQ(StorageManager::GetFullPath("shipped.txt"), shipped().string() + "/shipped.txt");
    LogCapture log;
    EXPECT_EQ(StorageManager::GetFullPath("missing.txt"), std::nullopt);
    // The message names the path in the shipped root, which is looked in after the writable one.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{shipped().string() + "/missing.txt Doesn't exist"}));
}

TEST_F(StorageManagerTest, EraseAndEmptinessCountOnlyFilesDirectlyInTheRoot) {
    EXPECT_TRUE(StorageManager::IsStorageEmpty());  // no root yet
    // With no root folder yet, this must pass without throwing.
    StorageManager::EraseEverything();
    Put(root() / "one.txt", "1");
    // Two files below a subfolder, so that a recursive count would reach three and the check below
    // would fail.
    Put(root() / "sub" / "deep.txt", "d");
    Put(root() / "sub" / "deeper.txt", "d");
    EXPECT_TRUE(StorageManager::IsStorageEmpty());  // one file; folders do not count
    Put(root() / "two.txt", "2");
    EXPECT_FALSE(StorageManager::IsStorageEmpty());

    StorageManager::EraseEverything();
    EXPECT_FALSE(fs::exists(root() / "one.txt"));
    EXPECT_FALSE(fs::exists(root() / "two.txt"));
    EXPECT_EQ(Get(root() / "sub" / "deep.txt"), "d");
    EXPECT_EQ(Get(root() / "sub" / "deeper.txt"), "d");
}

TEST_F(StorageManagerTest, DeleteTakesAFullPathOrOneUnderTheRoot) {
    Put(root() / "a.txt", "a");
    Put(root() / "b.txt", "b");
    Put(root() / "dir" / "x" / "y.txt", "y");
    EXPECT_TRUE(StorageManager::Delete("a.txt"));
    EXPECT_TRUE(StorageManager::Delete(rootText() + "b.txt"));
    EXPECT_FALSE(StorageManager::Delete("a.txt"));
    EXPECT_FALSE(StorageManager::Delete("dir"));  // a folder is not a file
    EXPECT_FALSE(StorageManager::DeleteDirectory("dir/x/y.txt"));  // nor a file a folder
    // The folder still holds x/y.txt, so the removal has to be recursive.
    EXPECT_TRUE(StorageManager::DeleteDirectory("dir"));
    EXPECT_FALSE(fs::exists(root() / "dir"));
    EXPECT_FALSE(StorageManager::DeleteDirectory("dir"));
    EXPECT_TRUE(fs::is_directory(root()));
}

// Whatever a downloaded name says, writes and deletes stay inside the writable root.
TEST_F(StorageManagerTest, WritesAndDeletesOutsideTheRootAreRefused) {
    enum class Op { Write, Delete, DeleteDirectory };
    struct Case { std::string path; const char* inside; };  // inside: what it names under the root, or refused
    // A function and not a fixed list, because rows hold absolute paths taken from dataDir() and
    // rootText(), and SetUp runs before every case. The explicit length 24 keeps the zero byte and
    // what follows it in the string; without it the path would end at "item".
    auto table = [this] {
        const std::string out = (dataDir() / "outside").string();
        return std::vector<Case>{
            {"../outside/item", nullptr},
            {"sub/../../outside/item", nullptr},
            {out + "/item", nullptr},
            {rootText() + "../outside/item", nullptr},
            {"link/item", nullptr},  // a folder link inside the root that points out of it
            {std::string("item\0/../../outside/item", 24), nullptr},
            {"", nullptr},
            {".", nullptr},
            {rootText() + "sub/item", "sub/item"},
            {"sub/../item", "item"},
            {"outlink", "outlink"},  // a link itself is inside: the link goes, never what it points at
        };
    };
    const size_t rows = table().size();
    for (Op op : {Op::Write, Op::Delete, Op::DeleteDirectory}) {
        for (size_t row = 0; row < rows; ++row) {
            SetUp();  // the folders are new for every case
            const Case c = table()[row];
            SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(op) << " path '" << c.path << "'");
            const bool folders = op == Op::DeleteDirectory;
            // Gives the operation a target of the kind it can remove, a folder with a file in it
            // for DeleteDirectory and a plain file otherwise. A refusal is then not mistaken for a
            // mismatch of kinds.
            auto make = [&](const fs::path& at) {
                if (folders) Put(at / "keep.txt", "keep");
                else Put(at, "keep");
            };
            make(dataDir() / "outside" / "item");
            fs::create_directories(root() / "sub");
            // "link/item" has no ".." and starts inside the root as text; only following the link
            // shows that it leads to outside/item.
            fs::create_directory_symlink(dataDir() / "outside", root() / "link");
            if (folders) fs::create_directory_symlink(dataDir() / "outside" / "item", root() / "outlink");
            else fs::create_symlink(dataDir() / "outside" / "item", root() / "outlink");
            // A delete needs something to remove, or it would return false. The "outlink" row has
            // its link already, and making it here would write through the link into the outside
            // folder.
            if (c.inside && op != Op::Write && std::string(c.inside) != "outlink") make(root() / c.inside);

            LogCapture log;
            // Stays empty for Write, and an empty optional differs from both true and false, so
            // the two EXPECT_NE checks below hold for Write without a special case.
            std::optional<bool> result;  // Write has none
            switch (op) {
                case Op::Write: StorageManager::Write(c.path, "new"); break;
                case Op::Delete: result = StorageManager::Delete(c.path); break;
                case Op::DeleteDirectory: result = StorageManager::DeleteDirectory(c.path); break;
            }
            const fs::path item = dataDir() / "outside" / "item";
            EXPECT_EQ(Get(folders ? item / "keep.txt" : item), "keep");
            // The outside folder started with one entry, so a stray new file is caught as well as
            // a changed one.
            EXPECT_EQ(std::distance(fs::directory_iterator(dataDir() / "outside"), fs::directory_iterator{}), 1);
            if (!c.inside) {
                EXPECT_TRUE(log.Contains("refused")) << "no log line";
                EXPECT_NE(result, true);
                continue;
            }
            EXPECT_FALSE(log.Contains("refused"));
            EXPECT_NE(result, false);
            // In the "outlink" row this reads "new" while outside/item still holds "keep", so the
            // write replaced the link and did not go through it. For deletes, symlink_status does
            // not follow links, so a link left behind would be seen even if its target were gone.
            if (op == Op::Write) EXPECT_EQ(Get(root() / c.inside), "new");
            else EXPECT_FALSE(fs::exists(fs::symlink_status(root() / c.inside)));
        }
    }
}

TEST_F(StorageManagerTest, FoldersAndReadsStayInsideTheirRootsToo) {
    Put(dataDir() / "outside" / "secret.txt", "secret");
    // Placed beside the shipped root, where "../secret.txt" leads from there, so GetFullPath has a
    // real file to refuse.
    Put(contentDir() / "secret.txt", "secret");
    LogCapture log;
    StorageManager::TouchPath("../outside/made/x.txt");
    StorageManager::TouchPath("/tmp/zorbel-not-made/x.txt");
    EXPECT_FALSE(fs::exists(dataDir() / "outside" / "made"));
    EXPECT_FALSE(fs::exists("/tmp/zorbel-not-made"));
    EXPECT_EQ(StorageManager::ReadNow("../outside/secret.txt", "default"), "default");
    EXPECT_EQ(StorageManager::ReadBytesNow("../outside/secret.txt"), std::nullopt);
    EXPECT_EQ(StorageManager::GetFullPath("../secret.txt"), std::nullopt);
    // Two TouchPath calls, two reads and one GetFullPath make five; a call that tries more than
    // one root may log more.
    EXPECT_GE(log.Count("refused"), 5);

    // Folders are made up to the last slash: "icons/big/x.png" makes icons/big but no file, while
    // "deep/er/" ends in a slash and makes er too.
    StorageManager::TouchPath("icons/big/x.png");
    StorageManager::TouchPath(rootText() + "deep/er/");
    EXPECT_TRUE(fs::is_directory(root() / "icons" / "big"));
    EXPECT_FALSE(fs::exists(root() / "icons" / "big" / "x.png"));
    EXPECT_TRUE(fs::is_directory(root() / "deep" / "er"));
}

}  // namespace
