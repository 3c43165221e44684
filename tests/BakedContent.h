// The content folder the build baked, for tests that play or show the shipped files.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace testcontent {

/// True when `dir` holds baked content (its catalog). Otherwise the calling test is skipped on a
/// machine that built without the content, but fails in CI (CI set in the environment): there a
/// missing bake is a broken build, not a reason for a green run. From SetUp or a test body;
/// return at once when false.
inline bool RequireBakedContent(const std::filesystem::path& dir) {
    if (!dir.empty() && std::filesystem::exists(dir / "catalog.json")) return true;
    const char* ci = std::getenv("CI");
    const bool inCi = ci && *ci && std::string_view(ci) != "false" && std::string_view(ci) != "0";
    // Both macros return from the function they are written in, hence the lambdas.
    if (inCi)
        [&] { FAIL() << "no baked content in '" << dir.string() << "' (ZORBEL_CONTENT_DIR)"; }();
    else
        [] { GTEST_SKIP() << "the content is not baked (build the 'content' target)"; }();
    return false;
}

}  // namespace testcontent
