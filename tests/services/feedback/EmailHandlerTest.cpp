/*
 * Checks how a feedback message becomes a mailto link and when that link is opened. The fixture
 * supplies a valid support address and turns on a dry run, so a link that would open shows up as a
 * log line the tests can count. The escaping is checked first on its own, then inside the whole
 * link for several messages, and last the address is varied to show that an unsuitable one gives
 * an empty link and a warning.
 */
#include "services/feedback/EmailHandler.h"
#include <gtest/gtest.h>
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "tests/support/AppFixture.h"

using VazeDuzOzadiv::EmailHandler;

namespace {

class EmailHandlerTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Must be set before a test calls SendEmail: the tests look for the "links: would open"
        // line.
        engine::Settings::Set("links.dryRun", "true");
        engine::Settings::Set(EmailHandler::SupportEmailSetting, "help@zorbel.example");
    }
};

// Written out in escaped form, not built with MyEscapeUrl, so a mistake in the escaping can't
// cancel itself out in the comparison.
constexpr const char* EscapedSubject = "FeedBack%20-%20Wombrel%20Coloring%20Pages";

}  // namespace

TEST_F(EmailHandlerTest, EscapingRules) {
    struct Case { std::string in, out; };
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {" ", "%20"},
             {"a+b c", "a%2bb%20c"},  // a plus of the message never turns into a space
             {"\r\n", "%0d%0a"},
             {"\t\x7f", "%09%7f"},
             {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
             {"~Az09-_.*()", "~Az09-_.*()"},
             {"\xc3\xa9t\xc3\xa9", "%c3%a9t%c3%a9"},  // UTF-8 bytes, lower-case hex
             {"Memory: 8192", "Memory%3a%208192"},
         }) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(EmailHandler::MyEscapeUrl(c.in), c.out);
    }
}

TEST_F(EmailHandlerTest, SendEmailEscapesSubjectAndBodyAndOpensTheLink) {
    struct Case { std::string message, body; };
    for (const Case& c : std::vector<Case>{{"", ""},  // the settings' Support button
                                           {" ", "%20"},
                                           {"Hi! Colors & fun?\r\n", "Hi%21%20Colors%20%26%20fun%3f%0d%0a"}}) {
        SCOPED_TRACE(c.message);
        const std::string link = std::string("mailto:help@zorbel.example?subject=") + EscapedSubject + "&body=" + c.body;
        EXPECT_EQ(EmailHandler::BuildEmailLink(c.message), link);
        engine::LogCapture log;
        EmailHandler::SendEmail(c.message);
        // The log capture starts after BuildEmailLink ran, so a count of 1 means SendEmail alone
        // asked for the link, once.
        EXPECT_EQ(log.Count("links: would open " + link), 1);
        EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
    }
}

TEST_F(EmailHandlerTest, WithoutAPlainSupportAddressNothingOpens) {
    // Each address breaks the plain form in some way: empty, characters that carry meaning in a
    // link, an escape, a line break, a space, a missing part, a domain without a dot or with a bad
    // label, a leading dot, or more than one recipient or @.
    for (const char* address : {"", "help@zorbel.example?attach=/home/user/.ssh/id_rsa",
                                "help@zorbel.example&cc=other@example.test", "help%3fattach=x@zorbel.example",
                                "help@zorbel.example\r\nBcc: x@y.test", "a b@zorbel.example", "@zorbel.example",
                                "help@", "help@localhost", "help@zorbel..example", "help@-zorbel.example",
                                ".help@zorbel.example", "help@zorbel.example,x@y.test", "two@at@zorbel.example"}) {
        SCOPED_TRACE(address);
        engine::Settings::Set(EmailHandler::SupportEmailSetting, address);
        EXPECT_EQ(EmailHandler::BuildEmailLink("hello"), "");
        engine::LogCapture log;
        EmailHandler::SendEmail("hello");
        EXPECT_EQ(log.Count("links:"), 0);
        // One warning exactly: BuildEmailLink was called before the capture, so only what
        // SendEmail logs is counted.
        EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    }
    for (const char* address : {"first.last+kids@mail.zorbel.example", "a_b-c@x-y.example"}) {
        engine::Settings::Set(EmailHandler::SupportEmailSetting, address);
        // rfind with position 0 can match only at the very start, so 0 means the link begins with
        // the address unescaped, the plus sign included.
        EXPECT_EQ(EmailHandler::BuildEmailLink("").rfind(std::string("mailto:") + address + "?subject=", 0), 0u)
            << address;
    }
}
