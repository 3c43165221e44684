// The throws every boundary must survive, and the log check, for the boundary tables of each module.
#pragma once
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace guardtest {

enum class Kind { Std, DeadRef, NonStd };

struct Throw {
    Kind kind;
    const char* name;
    const char* message;  // what the log line ends with
};

inline const std::vector<Throw>& Throws() {
    static const std::vector<Throw> all = {
        {Kind::Std, "std::exception", "broken on purpose"},
        {Kind::DeadRef, "dead Ref", "reference to a destroyed or missing object"},
        {Kind::NonStd, "throw 42", "unknown exception"},
    };
    return all;
}

/// A handle whose entity is gone, as a field kept across a scene change reads.
inline engine::Ref<engine::Entity> DeadRef() {
    static const engine::Ref<engine::Entity> gone = [] {
        engine::Entity* e = engine::Entity::Create("Gone");
        engine::Ref<engine::Entity> r(e);
        engine::DestroyImmediate(e);
        return r;
    }();
    return gone;
}

inline void Raise(Kind kind) {
    switch (kind) {
        case Kind::Std: throw std::runtime_error("broken on purpose");
        case Kind::DeadRef: DeadRef()->SetActive(true); break;
        case Kind::NonStd: throw 42;
    }
}

/// One error line per throw, each naming the boundary (and entity) and ending with the message.
inline void ExpectOneLineEach(const engine::LogCapture& log, int throws, const std::string& names,
                              const std::string& message) {
    std::vector<std::string> lines = log.Lines(engine::LogLevel::Error);
    EXPECT_EQ(static_cast<int>(lines.size()), throws);
    for (const std::string& l : lines) {
        EXPECT_NE(l.find("exception in " + names), std::string::npos) << l;
        EXPECT_TRUE(l.size() >= message.size() && l.compare(l.size() - message.size(), message.size(), message) == 0)
            << l;
    }
}

}  // namespace guardtest
