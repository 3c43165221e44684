// app/foundation/extensions/ObjectExtensions.h
#pragma once
#include <string_view>
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Library::Extensions {

class ObjectExtensions {
public:
    /// Development-only logging; the shipped app has no editor, so it stays silent.
    static void LogInEditor(const engine::Object* /*object*/, std::string_view /*message*/,
                            engine::LogLevel /*type*/ = engine::LogLevel::Info, std::string_view /*caller*/ = {},
                            std::string_view /*path*/ = {}) {}
};

}  // namespace Library::Extensions
