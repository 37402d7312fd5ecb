/*
 * Builds the account and chat texts that need a value at run time, each from its arguments and
 * some from the current deployment's addresses. Names, emails and ids are passed as arguments and
 * never as part of a format string, so braces in a name come out as typed. Nothing is kept between
 * calls.
 */
#include "ui/kit/texts/account_texts.h"

#include "engine/core/strings.h"
#include "ui/shell/services/deployment.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {

std::string ChatAs(std::string_view name) {
    return fmt::format("You are {}", name);
}

std::string ChatBlock(std::string_view name) {
    // Upper case to match the other button captions, so it is not the name's exact spelling.
    return "BLOCK " + Strings::Upper(name);
}

std::string ChatBlocked(std::string_view name) {
    return fmt::format("You won't see messages from {} any more. You can unblock them in Settings.", name);
}

std::string EmailPlaceholder() {
    return Deployment::Current().SampleEmail;
}

std::string DeleteAccountFailed() {
    return fmt::format("The account could not be deleted. Check your connection and try again, or email {}.",
                       Deployment::Current().SupportEmail);
}

std::string DeleteAccountWarning(bool hasEmail) {
    // The clause for a linked email goes in before the full stop: "fighters, progress and
    // materials, and the email linked to it." Without an email it is empty.
    return fmt::format("This deletes your account and everything in it: fighters, progress and materials{}. It cannot "
                       "be undone or restored, and this device goes back to the welcome screen.",
                       hasEmail ? ", and the email linked to it" : "");
}

std::string BlockedPlayer(std::string_view name) {
    return fmt::format("Blocked: {}", name);
}

std::string AccountEmail(std::string_view email) {
    return fmt::format("Signed in as {}", email);
}

std::string CodeSent(std::string_view email) {
    return fmt::format("We sent a code to {}. It can take a minute; check your spam folder too.", email);
}

std::string EmailSaved(std::string_view email) {
    return fmt::format("Done! Your progress is saved to {}. Sign in with it on any device.", email);
}

std::string AccountIdNote(std::string_view id) {
    return fmt::format("Account ID: {}. Quote it if you contact {}.", id, Deployment::Current().SupportEmail);
}

} // namespace Quenvarrith::UiText
