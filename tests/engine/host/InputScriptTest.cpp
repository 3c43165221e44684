/*
 * Checks how a text script of timed input becomes a list of commands, and how a command's time
 * becomes a frame number. Parse reads line by line and gives either all commands or none, with an
 * error naming the line; Load does the same for a file. A time is in seconds, or in frames when it
 * ends in f, and ScriptTime::Frame brings both to a frame for a given step.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/InputScript.h"

using namespace engine;
using Kind = ScriptCommand::Kind;

TEST(InputScript, GoodLines) {
    struct Case { const char* text; Kind kind; double at; bool frames; };
    // Spaces, tabs, a trailing carriage return and a comment after the command are all passed
    // over, and key names match in any case.
    for (const Case& c : std::vector<Case>{
             {"at 1.5 tap 512 384", Kind::Tap, 1.5, false},
             {"  at 90f tap 0 0   # a comment", Kind::Tap, 90, true},
             {"at 2.0 drag 100 100 400 100 0.5", Kind::Drag, 2.0, false},
             {"at 3 key Escape", Kind::Key, 3, false},
             {"at 3\tkey\tescape\r", Kind::Key, 3, false},
             {"at 4 screenshot out.png", Kind::Screenshot, 4, false},
             {"at 5 quit", Kind::Quit, 5, false},
             {"at 0 quit", Kind::Quit, 0, false},
         }) {
        auto r = InputScript::Parse(c.text);
        ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
        ASSERT_EQ(r.commands.size(), 1u) << c.text;
        EXPECT_EQ(r.commands[0].kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(r.commands[0].at.value, c.at) << c.text;
        EXPECT_EQ(r.commands[0].at.frames, c.frames) << c.text;
        EXPECT_EQ(r.commands[0].line, 1);
    }

    auto r = InputScript::Parse("# setup\n\nat 2.0 drag 10.5 20 400 100 12f\nat 1 key F12\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.commands.size(), 2u);
    const ScriptCommand& d = r.commands[0];
    EXPECT_EQ(d.line, 3);
    EXPECT_FLOAT_EQ(d.x, 10.5f);
    EXPECT_FLOAT_EQ(d.y, 20);
    EXPECT_FLOAT_EQ(d.toX, 400);
    EXPECT_FLOAT_EQ(d.toY, 100);
    EXPECT_TRUE(d.duration.frames);
    EXPECT_EQ(d.duration.value, 12);
    EXPECT_EQ(r.commands[1].key, KeyCode::F12);
    EXPECT_TRUE(InputScript::Parse("").ok);
    EXPECT_TRUE(InputScript::Parse("# only a comment").ok);
}

TEST(InputScript, BadLinesRefuseTheWholeScript) {
    struct Case { const char* text; int line; };
    // The last script has two bad lines, 4 and 5. The first is the one reported, and the good
    // commands before it are dropped as well.
    for (const Case& c : std::vector<Case>{
             {"tap 1 2", 1},
             {"at", 1},
             {"at 1", 1},
             {"at x tap 1 2", 1},
             {"at -1 tap 1 2", 1},
             {"at 1.5f tap 1 2", 1},
             {"at 1 tap 1", 1},
             {"at 1 tap 1 2 3", 1},
             {"at 1 tap a b", 1},
             {"at 1 tap nan 2", 1},
             {"at 1 drag 1 2 3 4", 1},
             {"at 1 drag 1 2 3 4 soon", 1},
             {"at 1 key NoSuchKey", 1},
             {"at 1 key None", 1},
             {"at 1 key", 1},
             {"at 1 screenshot", 1},
             {"at 1 screenshot a b", 1},
             {"at 1 quit now", 1},
             {"at 1 jump", 1},
             {"at 1 quit\n# fine\nat 2 tap 1 2\nat 3 fly\nat 4 nope", 4},
         }) {
        auto r = InputScript::Parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_TRUE(r.commands.empty()) << c.text;
        // Searching backwards from position 0 can only match at the start, so this asks that the
        // message begins with the line number.
        EXPECT_EQ(r.error.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << c.text << " -> " << r.error;
    }
}

TEST(InputScript, LoadReportsAMissingFile) {
    auto r = InputScript::Load("/nonexistent/zorbel/script.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("script.txt"), std::string::npos);
}

TEST(ScriptTime, FrameOnAFixedStep) {
    const double step = 1.0 / 60.0;
    struct Case { ScriptTime t; int64_t frame; };
    // Seconds are divided by the step and rounded up, and the first frame is 1: 0.5 s is frame 30,
    // 0.501 s is 30.06 steps and so frame 31, and 0 gives 1. One step exactly must stay at 1, with
    // no rounding error pushing it to 2.
    for (const Case& c : std::vector<Case>{
             {{0, false}, 1}, {{0.5, false}, 30}, {{1.5, false}, 90}, {{0.501, false}, 31},
             {{1.0 / 60.0, false}, 1}, {{90, true}, 90}, {{0, true}, 1},
         }) {
        EXPECT_EQ(c.t.Frame(step), c.frame) << c.t.value << (c.t.frames ? "f" : "s");
    }
}
