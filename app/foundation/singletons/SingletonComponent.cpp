// app/foundation/singletons/SingletonComponent.cpp
#include "app/foundation/singletons/SingletonComponent.h"
#include <cxxabi.h>
#include <cstdlib>

// "AppShell::UIScreen" becomes "AppShell.UIScreen"; a name that can't be demangled is used as
// type.name() gives it.
std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : type.name();
    // The demangled buffer is malloc'ed and already copied into s; freeing null is harmless.
    std::free(d);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') { out += '.'; ++i; }
        else out += s[i];
    }
    return out;
}
