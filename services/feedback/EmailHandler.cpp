// services/feedback/EmailHandler.cpp
#include "services/feedback/EmailHandler.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/device/Links.h"
#include "engine/storage/Settings.h"

namespace VazeDuzOzadiv {
namespace {
constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr const char* Hex = "0123456789abcdef";

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A mail link reads "?", "&" and "%" in its address as the start of headers (attach=, cc=) or
// as escapes of them, so only a plain name@host.domain is let through.
bool IsPlainAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (address.size() > 254 || at == std::string_view::npos || at == 0) return false;
    const std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return false;
    for (char c : local)
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
    size_t labels = 0;
    for (size_t start = 0; start <= domain.size(); ++labels) {
        size_t dot = std::min(domain.find('.', start), domain.size());
        std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!IsAlnum(c) && c != '-') return false;
        start = dot + 1;
    }
    return labels >= 2;
}
}  // namespace

std::string EmailHandler::MyEscapeUrl(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // A space goes straight to %20: mail programs read "+" literally, and a "+" of the
        // message itself is %2b by then anyway.
        if (b == ' ') {
            out += "%20";
        } else if (b < 32 || b > 126 || Reserved.find(ch) != std::string_view::npos) {
            out += '%';
            out += Hex[b >> 4];
            out += Hex[b & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string EmailHandler::BuildEmailLink(std::string_view message) {
    std::string address = engine::Settings::GetString(SupportEmailSetting, "");
    if (!IsPlainAddress(address)) return "";
    // The subject is escaped like the body: its spaces would otherwise end the link early, and
    // the desktop refuses a link that holds a space.
    return engine::Str("mailto:", address, "?subject=", MyEscapeUrl(EmailSubject), "&body=", MyEscapeUrl(message));
}

void EmailHandler::SendEmail(std::string_view message) {
    std::string link = BuildEmailLink(message);
    if (link.empty()) {
        engine::Log::Warning(engine::Str("No plain support address is set (", SupportEmailSetting, "); no mail opened"));
        return;
    }
    engine::device::Links::OpenUrl(link);
}

}  // namespace VazeDuzOzadiv
