// services/feedback/EmailHandler.h
#pragma once
#include <string>
#include <string_view>
#include "engine/core/Behaviour.h"

namespace VazeDuzOzadiv {

/// The settings' Support mail: opens a "mailto:" link so the desktop's mail program composes it;
/// the app sends nothing itself.
class EmailHandler : public engine::Behaviour {
public:
    /// Setting that holds the support mailbox.
    static constexpr const char* SupportEmailSetting = "support.email";
    static constexpr const char* EmailSubject = "FeedBack - Wombrel Coloring Pages";

    /// The link for the user's message, or "" while the support address is not set or is not
    /// a plain address (letters, digits and . _ + - before the @, a dotted host name after).
    static std::string BuildEmailLink(std::string_view message);
    static void SendEmail(std::string_view message);
    /// UTF-8 bytes; a space and every character a mail link treats specially come out as %hex.
    static std::string MyEscapeUrl(std::string_view text);
};

}  // namespace VazeDuzOzadiv
