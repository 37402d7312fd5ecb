/*
 * Turns the short keys of a refusal into sentences a player can act on. Each area has its own
 * table, as the same key can need other words: "wait" means a minute for a login code but a week
 * for a name. The lookup functions answer fixed texts from these tables and give a connection
 * message for keys they don't know. Texts that hold a live figure, or come from another function,
 * are handled before the lookup. ChatCannot and NameSettingNote work from a ChatStatus instead,
 * and explain a lasting state rather than one failed request.
 */
#include "ui/kit/texts/error_texts.h"

#include "battle/progress/player_progress.h"
#include "ui/kit/texts/account_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/local_forms.h"
#include "ui/kit/texts/mode_texts.h"
#include "ui/kit/texts/shop_texts.h"
#include "ui/kit/texts/wording.h"
#include "ui/shell/services/chat_feed.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {
namespace {

// A mute ending in this year or later is worded as having no end: an end in 9999 shows no date,
// while one in 8999 still does.
constexpr int EndlessMuteYear = 9000;
constexpr int HoursPerDay = 24;

// The tables are constexpr, so they can hold nothing but text fixed when the program is built. A
// message that needs a number or a function call belongs in the lookup function.
constexpr KeyedText LoginErrors[] = {
    {"limit", "Too many codes today for that email. Try again tomorrow."},
    {"expired", "That code has run out or been used. Ask for a new one."},
    {"unsent", "The email couldn't be sent. Check the address and try again."},
    {"wait", "A code was just sent. Wait a minute before asking for another."},
    {"unavailable", "Email login isn't switched on on the server yet."},
    {"check", "The quick check that you're a person didn't finish. Try again, and turn off any ad or script blocker "
              "for this site if it keeps failing."},
    {"other", "This account already has a different email. Sign out first to use another."},
    {"invalid", "That doesn't look like an email address."},
    {"wrong", "That code isn't right. Check the email and try again."},
};

// "long" is missing here because ChatError builds that text with the current length limit. The
// "selfharm" answer offers support instead of naming a rule, so it should not be merged with
// "filtered".
constexpr KeyedText ChatErrors[] = {
    {"selfharm",
     "That message wasn't sent. If you're going through something hard, please talk to someone you trust. In the US "
     "you can call or text 988 at any time, and in an emergency call your local emergency number."},
    {"region", "Chat isn't available where you are yet."},
    {"personal",
     "That message can't be sent: no personal details, links or other apps in chat. It keeps everyone safe."},
    {"empty", "Type a message first."},
    {"muted", "You're muted from chat."},
    {"wait", "Slow down a little before your next message."},
    {"email", "Save your progress with an email to chat."},
    {"name", "Choose a name first."},
    {"level", "Reach a higher player level to chat."},
    {"check", "Chat can't check messages right now. Try again in a moment."},
    {"filtered", "That message can't be sent. Please keep chat friendly."},
    {"same", "You just said that."},
};

// The "region" text repeats the one in ChatErrors, so change both together. The lengths and
// characters under "invalid" are typed in and won't follow a change of the naming rule.
constexpr KeyedText NameErrors[] = {
    {"region", "Chat isn't available where you are yet."},
    {"muted", "You're muted from chat, so you can't change your name."},
    {"taken", "Someone already has that name. Try another."},
    {"wait", "You can only change your name once a week."},
    {"check", "Names can't be checked right now. Try again in a moment."},
    {"filtered", "That name isn't allowed. Please choose another."},
    {"invalid", "Use 3 to 16 letters, numbers, spaces, hyphens or underscores, starting with a letter."},
};

// "cap" is answered in StoreError, since its text comes from RallyFull.
constexpr KeyedText StoreErrors[] = {
    {"pay", "The payment page couldn't be opened. Please try again in a moment."},
    {"notyet", "The War Chest hasn't reached that yet."},
    {"unknown", "That isn't for sale."},
    {"claimed", "You've already claimed that this month."},
    {"owned", "You already own that."},
    {"soon", "The store isn't open yet. Nothing can be bought for now."},
    {"terms", "Please accept the latest Terms of Service first."},
};

constexpr KeyedText ArenaErrors[] = {
    {"wait", "Wait for the timer before your next attack."},
    {"moved", "That squad has moved on the ladder. Here are new opponents."},
};

// Gives the end in local time where there is one worth showing. The empty check has to come first,
// because reading the year of an empty optional is undefined; a time that could not be read gives
// the same text as an endless mute.
std::string Muted(std::string_view until) {
    const std::optional<GameTime> end = LocalForms::ReadAsLocal(until);
    if (!end || end->Year() >= EndlessMuteYear)
        return "You're muted from chat for breaking the chat rules.";
    return fmt::format("You're muted from chat until {} for breaking the chat rules.", LocalForms::DayAndTime(*end));
}

} // namespace

std::string OutdatedDetail() {
    return "Quenvarrith has been updated. Update the game to keep playing; your progress is kept safely on the server.";
}

std::string LoginError(std::string_view key) {
    return Lookup(LoginErrors, key, Unreachable);
}

std::string ChatError(std::string_view key) {
    if (key == "long")
        return fmt::format("That's too long. Keep it under {} characters.", ChatMaxLength);
    return Lookup(ChatErrors, key, Unreachable);
}

std::string NameError(std::string_view key) {
    return Lookup(NameErrors, key, Unreachable);
}

std::string StoreError(std::string_view key) {
    return key == "cap" ? RallyFull() : Lookup(StoreErrors, key, Unreachable);
}

// "none" is answered here because it quotes the reset hour. Unknown keys fall back to
// ArenaOffline, where the other lookups in this group use Unreachable.
std::string ArenaError(std::string_view key) {
    if (key == "none")
        return fmt::format("No attacks left today. More come at {}.", At(PlayerProgress::ResetHour));
    return Lookup(ArenaErrors, key, ArenaOffline);
}

// Some keys are the same as in ChatErrors, but these sentences stand in place of a message box, so
// they say what to do and that reading is still possible. "muted" also gives the end of the mute,
// which the table can't. An unknown reason gets a general refusal, not a connection message.
std::string ChatCannot(const ChatStatus& status) {
    if (status.Why == "email")
        return "To chat, save your progress with an email first. You can read along until then.";
    if (status.Why == "level")
        return fmt::format("Reach player level {} to chat. You can read along until then.", status.MinLevel);
    if (status.Why == "name")
        return "Choose a name that other players will see, then you can chat.";
    return status.Why == "muted" ? Muted(status.MutedUntil) : "You can't chat right now.";
}

// The missing email or level is reported before any waiting time, since waiting would not help
// there. Other reasons, such as a mute, are not reported here and go on to the check of the hours.
std::optional<std::string> NameSettingNote(const ChatStatus& status) {
    if (status.Why == "email" || status.Why == "level")
        return ChatCannot(status);
    const int hours = status.NameChangeIn;
    if (hours <= 0)
        return std::nullopt;
    // From 24 hours on, the wait is given in days, rounded up so that it never promises too early
    // a time: 25 hours gives 24 / 24 + 1 = 2 days, and 48 gives 47 / 24 + 1 = 2 as well.
    // Subtracting 1 first keeps exact multiples from gaining a day.
    const std::string wait =
        hours < HoursPerDay ? fmt::format("{} hours", hours) : fmt::format("{} days", (hours - 1) / HoursPerDay + 1);
    return fmt::format("You can change your name again in {}.", wait);
}

} // namespace Quenvarrith::UiText
