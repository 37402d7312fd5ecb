// Chat, settings and the account. A text made from a name, an address or an id must be shown as plain text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

// Chat.
inline constexpr int ChatMaxLength = 200;
// Fixed texts are `inline constexpr`, so every source file that includes them shares one
// definition, and they need no construction at start-up. Texts that need a value are functions
// instead.
inline constexpr const char* ChatTitle = "CHAT";
inline constexpr const char* ChatOpen = "TAP TO CHAT";
inline constexpr const char* ChatPlaceholder = "Say something to everyone...";
inline constexpr const char* ChatSend = "SEND";
inline constexpr const char* ChatEmpty = "Nobody has said anything yet. Say hello!";
// Tells players that tapping a message reports or blocks its writer, so it has to change along
// with what a tap does.
inline constexpr const char* ChatRules =
    "Chat is seen by every player. Be kind, and keep it about the game. Never share personal information: your real "
    "name, age, school, address, phone number, email or social media. Never agree to talk somewhere else. Tap a "
    "message to report or block its writer. If anyone makes you uncomfortable, report them and tell an adult you "
    "trust.";
inline constexpr const char* ChatRulesOk = "GOT IT";
inline constexpr const char* ChatReport = "REPORT";
inline constexpr const char* ChatReportWhy = "What's wrong with it?";
// Promises that the message is hidden for the one who reported it, not for everybody.
inline constexpr const char* ChatReported = "Thanks for reporting it. It's hidden for you, and we'll take a look.";
inline constexpr const char* NameTitle = "CHOOSE YOUR NAME";
inline constexpr const char* NameChangeTitle = "CHANGE YOUR NAME";
inline constexpr const char* NamePlaceholder = "Your name";
inline constexpr const char* NameSave = "SAVE";
inline constexpr const char* NameChoose = "CHOOSE NAME";
inline constexpr const char* NameChange = "CHANGE";
// Spells the naming rules out by hand: nothing here derives the 3, the 16 or the week from a
// check, so a changed rule must be changed here too. By this text "Ann_2" is a fine name, while
// "Al" is too short and "2Ann" starts with a digit.
inline constexpr const char* NameNote =
    "Every player will see this name in chat. Use 3 to 16 letters, numbers, spaces, hyphens or underscores, starting "
    "with a letter. Don't use your real name. You can change it once a week.";
inline constexpr const char* ChatSetting = "CHAT";
// Speaks of this device only; the setting is not described as following the account.
inline constexpr const char* ChatSettingNote =
    "Off hides chat on this device and shows the news instead. Parents can turn it off here.";
inline constexpr const char* NameSetting = "NAME";
inline constexpr const char* NameNone = "Not chosen yet";
inline constexpr const char* Unblock = "UNBLOCK";
std::string ChatAs(std::string_view name);
std::string ChatBlock(std::string_view name);
std::string ChatBlocked(std::string_view name);

// Both members point at string literals, which live as long as the program, so a reason can be
// copied freely.
struct ReportReason {
    const char* Key; ///< What the server is told.
    const char* Caption;
};

// The size is spelled out: a seventh reason does not compile until it is raised, and raising it
// without adding an entry leaves null pointers at the end. Captions can be reworded at will, but
// the server is told the keys, so those must stay as it expects.
inline constexpr std::array<ReportReason, 6> ReportReasons = {{
    {"bullying", "BULLYING"},
    {"hate", "HATE"},
    {"sexual", "SEXUAL"},
    {"personal", "PERSONAL INFO"},
    {"spam", "SPAM"},
    {"other", "OTHER"},
}};

// Settings and signing in.
inline constexpr const char* FullScreenNote = "Alt+Enter also switches between full screen and a window.";
// True only while the game has no music, so it has to go when the first track arrives.
inline constexpr const char* SoundNote = "There is no music yet, so the music volume has nothing to change for now.";
inline constexpr const char* Account = "ACCOUNT";
inline constexpr const char* AccountGuest =
    "Guest. Add your email so you never lose your progress, and can play it on any device.";
inline constexpr const char* EmailLogin = "EMAIL LOGIN";
inline constexpr const char* SignOut = "SIGN OUT";
// Speaks to a player whose account has an email; a guest has none to sign in with again.
inline constexpr const char* SignOutWarning =
    "This device goes back to the welcome screen. Sign in again with your email any time to get your progress back.";
inline constexpr const char* EmailLoginTitle = "SAVE WITH EMAIL";
// Covers both outcomes before the code is sent: a new email takes over this device's progress, a
// known one opens its own account. The 6 digits are also named in `WelcomeEmailNote`, so the two
// change together.
inline constexpr const char* EmailLoginNote =
    "Enter your email and we'll send you a 6-digit code. If the email is new, your progress here is saved to it. If "
    "you've used it before, you'll sign in to that account. No password needed.";
inline constexpr const char* SendCode = "SEND CODE";
inline constexpr const char* CheckCodeButton = "CONFIRM";
inline constexpr const char* SendAnother = "SEND AGAIN";
inline constexpr const char* OtherEmail = "CHANGE EMAIL";
// For the second outcome in `EmailLoginNote`: the guest's progress is not merged into the account
// that the email already has.
inline constexpr const char* LeaveGuestWarning = "That email already has an account. Signing in to it leaves this "
                                                 "device's guest progress behind, and it can't be got back.";
inline constexpr const char* SignInAnyway = "SIGN IN ANYWAY";
inline constexpr const char* Working = "One moment...";
inline constexpr const char* Legal = "LEGAL";
inline constexpr const char* DeleteAccountTitle = "DELETE ACCOUNT";
inline constexpr const char* DeleteAccount = "DELETE ACCOUNT";
inline constexpr const char* DeleteForever = "DELETE FOREVER";
// Speaks of progress only; `DeleteAccountWarning` is the one that covers the account itself.
inline constexpr const char* ResetWarning =
    "This erases every upgrade, unlock and material, and starts the campaign and the arena again. It cannot be undone.";
// A function, not a constant, because the sample address is read from the deployment at run time.
std::string EmailPlaceholder();
std::string DeleteAccountFailed();
std::string DeleteAccountWarning(bool hasEmail);
std::string BlockedPlayer(std::string_view name);
std::string AccountEmail(std::string_view email);
std::string CodeSent(std::string_view email);
std::string EmailSaved(std::string_view email);
std::string AccountIdNote(std::string_view id);

// The welcome panel.
inline constexpr const char* WelcomeTitle = "WELCOME, FIGHTER";
inline constexpr const char* WelcomeNote =
    "Play straight away as a guest, or sign in with your email to carry on an account you already have.";
inline constexpr const char* AcceptTitle = "BEFORE YOU PLAY ON";
// Addresses someone who already plays, hence "keep playing"; unlike `WelcomeAgree` it says nothing
// of age.
inline constexpr const char* AcceptNote =
    "Please read and accept our Terms of Service and Privacy Policy to keep playing.";
// One sentence states both the age and the agreement, so a single yes covers both. It names the
// same two documents as the buttons below.
inline constexpr const char* WelcomeAgree = "I'm 13 or older, and I agree to the Terms of Service and Privacy Policy.";
inline constexpr const char* TermsButton = "TERMS OF SERVICE";
inline constexpr const char* PrivacyButton = "PRIVACY POLICY";
inline constexpr const char* PlayAsGuest = "PLAY AS GUEST";
inline constexpr const char* SignInWithEmail = "SIGN IN WITH EMAIL";
inline constexpr const char* AcceptAndPlay = "ACCEPT AND PLAY";
// Differs from `EmailLoginNote` in what happens to a new email: here an account is made for it,
// with no progress on the device to save.
inline constexpr const char* WelcomeEmailNote =
    "Enter your email and we'll send you a 6-digit code. If you've played with it before, you'll sign in to that "
    "account; if not, a new account is made for it. No password needed.";

} // namespace Quenvarrith::UiText
