// services/feedback/EmailHandler.cpp
#include "services/feedback/EmailHandler.h"
#include "engine/core/Log.h"
#include "engine/device/Links.h"
#include "engine/storage/Settings.h"

namespace VazeDuzOzadiv {
namespace {
constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr const char* Hex = "0123456789abcdef";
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
    if (address.empty()) return "";
    // The subject is escaped like the body: its spaces would otherwise end the link early, and
    // the desktop refuses a link that holds a space.
    return engine::Str("mailto:", address, "?subject=", MyEscapeUrl(EmailSubject), "&body=", MyEscapeUrl(message));
}

void EmailHandler::SendEmail(std::string_view message) {
    std::string link = BuildEmailLink(message);
    if (link.empty()) {
        engine::Log::Warning(engine::Str("No support address is set (", SupportEmailSetting, "); no mail opened"));
        return;
    }
    engine::device::Links::OpenUrl(link);
}

}  // namespace VazeDuzOzadiv
