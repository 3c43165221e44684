#include "engine/core/Guard.h"
#include <typeinfo>
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::string Describe(const Object* who) {
    if (auto* c = dynamic_cast<const Component*>(who)) return Str(" on '", c->name(), "' (", c->TypeName(), ")");
    if (auto* e = dynamic_cast<const Entity*>(who)) return Str(" on '", e->name(), "'");
    return {};
}
}  // namespace

std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    std::string text = "unknown exception";
    // Rethrown only to read it: the one place an exception's type is asked for.
    Capture([&] {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = e.what();
        }
    });
    return text;
}

void ReportError(std::string_view what, const Object* who, const std::exception_ptr& error) {
    // Logging may itself fail (out of memory); the call it reports on has ended either way.
    Capture([&] { Log::Error(Str("exception in ", what, Describe(who), ": ", ErrorText(error))); });
}

}  // namespace engine
