// Opening web, mail and store addresses in the desktop's own handler.
#pragma once
#include <string>
#include <string_view>

namespace engine::device {

class Links {
public:
    /// http, https and mailto go to xdg-open, as one argument and never through a shell.
    /// "market://details?id=X" becomes the setting "store.webUrl" followed by X (refused while
    /// that is unset). Anything else is refused with a log line. With the setting "links.dryRun"
    /// the address is only logged. True when the address was handed on.
    static bool OpenUrl(std::string_view url);

    /// The address OpenUrl would open, or "" when it would refuse it.
    static std::string Resolve(std::string_view url);
};

}  // namespace engine::device
