/*
 * Checks which addresses Links agrees to open, how market addresses turn into a store page, and
 * how the system's opener is started. The scheme test uses a dry run and reads the decision from
 * the log, and the market test asks only for the resolved address. The last test starts a real
 * process: it puts its own xdg-open first on PATH and reads back the arguments that script
 * received.
 */
#include <stdlib.h>
#include <chrono>
#include <thread>
#include "DeviceTest.h"
#include "engine/core/Log.h"
#include "engine/device/Links.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace engine::device;
namespace fs = std::filesystem;

namespace {

class LinksTest : public DeviceTest {};

TEST_F(LinksTest, SchemeTable) {
    Settings::Set("links.dryRun", "true");
    struct Case { std::string url, opens; };
    // An empty second text means refused. The scheme matches in capitals too, but the address is
    // passed on unchanged. Spaces, line breaks, a leading dash and a scheme with nothing behind it
    // are all refused.
    for (const Case& c : std::vector<Case>{
             {"http://example.test/a?b=c", "http://example.test/a?b=c"},
             {"HTTPS://example.test/", "HTTPS://example.test/"},
             {"mailto:hello@example.test", "mailto:hello@example.test"},
             {"ftp://example.test/f", ""},
             {"file:///etc/passwd", ""},
             {"javascript:alert(1)", ""},
             {"intent://x", ""},
             {"http://", ""},
             {"", ""},
             {"http://example.test/a b", ""},
             {"http://example.test/\n--help", ""},
             {"-http://example.test", ""},
             {"market://details?id=com.zorbel.app", ""}}) {  // no store address set
        LogCapture log;
        EXPECT_EQ(Links::OpenUrl(c.url), !c.opens.empty()) << c.url;
        EXPECT_TRUE(log.Contains(c.opens.empty() ? std::string("refused") : "would open " + c.opens)) << c.url;
    }
}

TEST_F(LinksTest, MarketAddressesMapToOurStorePage) {
    struct Case { const char* store; std::string url, opens; };
    // The id is appended to the store address. Without an id, without a web store address, or for
    // a market page other than details, the result is empty.
    for (const Case& c : std::vector<Case>{
             {"https://apps.zorbel.test/app/", "market://details?id=com.zorbel.paint", "https://apps.zorbel.test/app/com.zorbel.paint"},
             {"https://apps.zorbel.test/app/", "market://details?id=", ""},
             {"", "market://details?id=com.zorbel.paint", ""},
             {"ftp://apps.zorbel.test/", "market://details?id=x", ""},
             {"https://apps.zorbel.test/app/", "market://search?q=paint", ""}}) {
        Settings::Set("store.webUrl", c.store);
        EXPECT_EQ(Links::Resolve(c.url), c.opens) << c.store << " " << c.url;
    }
}

// The opener gets the address as its one argument; shell syntax in it stays text.
TEST_F(LinksTest, SpawnsTheOpenerWithoutAShell) {
    fs::path bin = DataDir() / "bin";
    fs::path out = DataDir() / "args.txt";
    // Writes the argument count and the first argument under a temporary name, then renames it.
    // The file thus appears complete, and the wait below cannot read half of it.
    WriteText(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out.string() + ".tmp\"\nmv \"" +
                                    out.string() + ".tmp\" \"" + out.string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* oldPath = ::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

    fs::path pwned = DataDir() / "pwned";
    // A shell would expand ${IFS} to white space and run both touch commands. A literal space
    // would not do here, as OpenUrl refuses it.
    std::string url = "https://example.test/$(touch${IFS}" + pwned.string() + ");touch${IFS}" + pwned.string() + "2&x='1'";
    bool opened = Links::OpenUrl(url);
    ::setenv("PATH", savedPath.c_str(), 1);
    // Asserted only once PATH is back, because a failed ASSERT leaves the test at once.
    ASSERT_TRUE(opened);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The opener runs as its own process, so its file may come after OpenUrl returns. After five
    // seconds the loop gives up and the comparison below fails on an empty text.
    while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ReadText(out), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(pwned));
    EXPECT_FALSE(fs::exists(pwned.string() + "2"));
}

}  // namespace
