/*
 * Draws the settings page as one scrolling list that is cleared and rebuilt from current values
 * after a change. The rows keep nothing themselves: a button changes a service or a flag of the
 * page, and the rebuild then reads those values again. Sign-out, progress reset and account
 * deletion each have a flag that turns their row into a confirming one. Sign-out and deletion also
 * share one flag for a request under way, and a success of either reconnects the game. While the
 * list is attached, a change in the chat feed rebuilds the rows too.
 */
#include "ui/pages/account/settings_screen.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/pages/account/email_panel.h"
#include "ui/pages/chat/chat_panel.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/settings.h"

#include <optional>

namespace Quenvarrith::SettingsScreen {
namespace {

constexpr int ScreenSwitchMilliseconds = 300;

ElementRef Heading(std::string text, std::string_view classes = "t-h2 grow") {
    return Ui::Text(std::move(text), classes);
}

ElementRef Note(std::string text) {
    return Ui::Plain(std::move(text), "t-muted setting-note");
}

ButtonRef Small(std::string caption, std::string_view extra, Ui::Action action) {
    return Ui::Btn(std::move(caption), "btn btn-small " + std::string(extra), std::move(action));
}

ButtonRef Toggle(bool on, Ui::Action action) {
    return Ui::Btn(on ? "ON" : "OFF", on ? "btn btn-small btn-primary setting-toggle" : "btn btn-small setting-toggle",
                   std::move(action));
}

// A wait above 0 or one of these three reasons shuts the name button. With no wait and any other
// reason, or none, it stays open.
bool NameLocked(const ChatStatus& status) {
    return status.NameChangeIn > 0 || status.Why == "muted" || status.Why == "email" || status.Why == "level";
}

class SettingsPage {
public:
    SettingsPage(ElementRef screen, GameApp& app) : screen(screen), app(app) {
        screen->Add({Ui::Row("top-bar", {Ui::Back([&app] { app.Back(); }), Ui::Text("SETTINGS", "t-h1")}), list});
        list->On(EventType::Attach, [this] {
            // The connection is made before the feed is asked for a fresh status, so a change
            // signalled by that request already finds a listener.
            chatChanged = ChatFeed::Changed().Connect([this] { Refresh(); });
            ChatFeed::Refresh();
        });
        // Dropping the subscription here pairs with the one made on attach, so a page attached
        // again starts with a single new connection.
        list->On(EventType::Detach, [this] { chatChanged.reset(); });
        // The first rows are drawn from what is known now, without waiting for the chat feed. Rows
        // that depend on its status follow with its change signal.
        Refresh();
    }

private:
    void Refresh() {
        list->Clear();
        if (ServerLink::Online() && ServerLink::EmailLogin())
            list->Add(AccountRow());
        if (ServerLink::Online())
            AddLegal();
        // A status that the feed still holds keeps the chat rows on the page even when the server
        // link is offline.
        if (ServerLink::Online() || ChatFeed::Status())
            AddChat();
        Stepper("MUSIC VOLUME", UiText::Volume(Settings::MusicVolume()), Settings::MusicVolume(), Settings::MaxVolume,
                0, Settings::SetMusicVolume);
        Stepper("SOUND VOLUME", UiText::Volume(Settings::SoundVolume()), Settings::SoundVolume(), Settings::MaxVolume,
                0, Settings::SetSoundVolume);
        list->Add(Note(UiText::SoundNote));
        // The lower end is 1 here and 0 for the volumes, so the battle speed cannot be stepped
        // down to nothing.
        Stepper("BATTLE SPEED", "x" + std::to_string(Settings::BattleSpeed()), Settings::BattleSpeed(),
                Settings::MaxBattleSpeed, 1, Settings::SetBattleSpeed);
        if (Settings::CanChangeScreen())
            AddScreen();
        list->Add(ProgressRow());
        if (ServerLink::Online())
            list->Add(DeleteRow());
    }

    /// A change, then the rows drawn afresh to show it.
    Ui::Action Redraw(std::function<void()> change) {
        // The change has to run before Refresh, because the rows are built from the flags and
        // settings as they stand at that moment.
        return [this, change = std::move(change)] {
            change();
            Refresh();
        };
    }

    ElementRef AccountRow() {
        const std::string& email = ServerLink::Email();
        // The guest form is chosen before the sign-out flag is looked at, so the sign-out warning
        // only appears while there is an address.
        if (email.empty())
            return Ui::El("setting setting-account",
                          {Heading(UiText::Account, "t-h2 setting-name"), Ui::Text(UiText::AccountGuest, "t-body grow"),
                           Small(UiText::EmailLogin, "btn-primary", [this] { OpenEmailPanel(); })});
        if (!signingOut)
            return Ui::El("setting setting-account",
                          {Heading(UiText::Account, "t-h2 setting-name"),
                           Ui::Plain(UiText::AccountEmail(email), "t-body grow"),
                           Small(UiText::SignOut, "", Redraw([this] { signingOut = true; }))});
        return Ui::El("setting setting-danger", {Ui::Text(UiText::SignOutWarning, "t-body grow"),
                                                 Pending(Small(UiText::SignOut, "btn-danger", [this] { SignOut(); })),
                                                 Pending(Small("CANCEL", "", Redraw([this] { signingOut = false; })))});
    }

    // A saved e-mail changes what the chat allows too, so the status is fetched again; its reply redraws the rows.
    void OpenEmailPanel() {
        // The callback captures the page, so it goes through the guard of the screen that owns the
        // page. No `signedIn` is given, which leaves a switch of accounts to the panel's default,
        // a reconnect.
        screen->Add(EmailPanel(app, screen->Guard([this] {
            Refresh();
            ChatFeed::Refresh();
        })));
    }

    // The confirming buttons stay shut while the request is out, so it cannot be sent twice or cancelled half-way.
    ButtonRef Pending(ButtonRef button) {
        // The flag is read when the row is built, not when the button is pressed. Whoever changes
        // `asking` must therefore call Refresh afterwards for the buttons to follow.
        button->SetEnabled(!asking);
        return button;
    }

    void SignOut() {
        // A failed sign-out folds the row back to its plain form, while a failed deletion keeps
        // its confirming row open to show the failure.
        StartOver(ServerLink::SignOut, [this] { signingOut = false; });
    }

    /// Sends a request after which the game connects afresh; `failed` changes the row when the request fails.
    void StartOver(void (*request)(std::function<void(bool)>), std::function<void()> failed) {
        // One flag serves both requests, so a deletion cannot start while a sign-out is still out,
        // nor the other way round.
        if (asking)
            return;
        asking = true;
        // This redraw is what shuts the confirming buttons, as Pending now sees the flag set.
        Refresh();
        // The reply can come after the page has gone. `app` is captured by itself so that a
        // success can reconnect without touching the page, and `alive` is tested before any member
        // is used.
        request([this, alive = screen, &app = app, failed = std::move(failed)](bool done) {
            // On success `asking` stays set, so the buttons do not open again while the game
            // reconnects.
            if (done)
                return app.Reconnect();
            if (!alive)
                return;
            // The flag falls before the redraw, otherwise Pending would build the buttons shut
            // again and the player could not retry.
            asking = false;
            failed();
            Refresh();
        });
    }

    void AddLegal() {
        list->Add(Ui::El(
            "setting",
            {Heading(UiText::Legal),
             Make<LinkButton>(UiText::TermsButton, "btn btn-small setting-link", ServerLink::Page("terms")),
             Make<LinkButton>(UiText::PrivacyButton, "btn btn-small setting-link", ServerLink::Page("privacy"))}));
        if (!ServerLink::AccountId().empty())
            list->Add(Note(UiText::AccountIdNote(ServerLink::AccountId())));
    }

    void AddChat() {
        const bool on = Settings::ChatOn();
        // The press sets the opposite of the state that was drawn. The setting is written first,
        // then the feed drops what it holds or fetches it anew, and Redraw shows the result.
        list->Add(Ui::El("setting", {Heading(UiText::ChatSetting), Toggle(on, Redraw([on] {
                                                                              Settings::SetChatOn(!on);
                                                                              if (on)
                                                                                  ChatFeed::Forget();
                                                                              else
                                                                                  ChatFeed::Refresh();
                                                                          }))}));
        list->Add(Note(UiText::ChatSettingNote));
        const std::optional<ChatStatus>& status = ChatFeed::Status();
        // The name and the blocked players need a status to read, so without one, or with the chat
        // off or unavailable, the section ends after the switch and its note.
        if (!on || !ChatFeed::Available() || !status)
            return;
        // The name is copied because the button's action runs later, when the feed may hold
        // another status.
        const std::string name = status->Name;
        const ButtonRef change = Small(name.empty() ? UiText::NameChoose : UiText::NameChange, "",
                                       [this, name] { screen->Add(ChatPanel::NamePanel(name, ChatFeed::Refresh)); });
        change->SetEnabled(!NameLocked(*status));
        list->Add(Ui::El("setting setting-account",
                         {Heading(UiText::NameSetting, "t-h2 setting-name"),
                          Ui::Plain(name.empty() ? UiText::NameNone : name, "t-body grow setting-player"), change}));
        if (const std::optional<std::string> note = UiText::NameSettingNote(*status))
            list->Add(Note(*note));
        // Each button keeps its own copy of the key. The page does nothing with the reply itself:
        // a row stays until a redraw reads a status without that player.
        for (const ChatStatus::Blocked& blocked : status->BlockedPlayers)
            list->Add(Ui::El(
                "setting", {Ui::Plain(UiText::BlockedPlayer(blocked.Name), "t-body grow setting-player"),
                            Small(UiText::Unblock, "", [key = blocked.Key] { ChatFeed::Unblock(key, [](bool) {}); })}));
    }

    // Both buttons work from the value that was drawn, and the redraw after a press gives them the
    // new one. The range is kept by shutting a button at its end: at a battle speed of 1 with a
    // minimum of 1, `1 < 1` is false, so minus is shut, while plus sets 2.
    void Stepper(std::string name, std::string shown, int value, int max, int min, void (*set)(int)) {
        const ButtonRef less = Small("-", "btn-step", Redraw([set, value] { set(value - 1); }));
        const ButtonRef more = Small("+", "btn-step", Redraw([set, value] { set(value + 1); }));
        less->SetEnabled(min < value);
        more->SetEnabled(value < max);
        list->Add(Ui::El("setting",
                         {Heading(std::move(name)), less, Ui::Text(std::move(shown), "t-h2 setting-value"), more}));
    }

    void AddScreen() {
        const bool full = Settings::FullScreen();
        list->Add(Ui::El("setting", {Heading("FULL SCREEN"), Toggle(full, [this, full] {
                                         Settings::SetFullScreen(!full);
                                         // The rows are redrawn after the delay, not at once, and
                                         // the toggle then reads the mode again. Until then it
                                         // keeps its old caption, and a second press asks for the
                                         // same mode instead of switching back.
                                         list->After(ScreenSwitchMilliseconds, [this] { Refresh(); });
                                     })}));
        list->Add(Note(UiText::FullScreenNote));
    }

    ElementRef ProgressRow() {
        // This flag is separate from `signingOut` and `deleting`, so several rows can ask for
        // confirmation at the same time.
        if (!confirming)
            return Ui::El("setting",
                          {Heading("PROGRESS"), Small("RESET PROGRESS", "", Redraw([this] { confirming = true; }))});
        return Ui::El("setting setting-danger", {Ui::Text(UiText::ResetWarning, "t-body grow"),
                                                 Small("ERASE EVERYTHING", "btn-danger", Redraw([this] {
                                                           // The reset needs no waiting state: it is called
                                                           // directly, the flag falls, and the redraw returns
                                                           // the row to its plain form.
                                                           GameData::ResetProgress();
                                                           confirming = false;
                                                       })),
                                                 Small("CANCEL", "", Redraw([this] { confirming = false; }))});
    }

    ElementRef DeleteRow() {
        if (!deleting)
            return Ui::El("setting", {Heading(UiText::DeleteAccountTitle),
                                      Small(UiText::DeleteAccount, "", Redraw([this] { deleting = true; }))});
        // After a failed request the failure text takes the place of the warning. The warning
        // itself depends on whether the account has an address.
        const std::string warning =
            deleteFailed ? UiText::DeleteAccountFailed() : UiText::DeleteAccountWarning(!ServerLink::Email().empty());
        return Ui::El("setting setting-danger",
                      {Ui::Plain(warning, "t-body grow"),
                       Pending(Small(UiText::DeleteForever, "btn-danger", [this] { Delete(); })),
                       Pending(Small("CANCEL", "", Redraw([this] {
                                         // Both flags are cleared, so opening the row again starts
                                         // with the warning and not with the last failure.
                                         deleting = false;
                                         deleteFailed = false;
                                     })))});
    }

    void Delete() {
        // `deleting` is left set on failure, so the row stays open with its buttons enabled for
        // another try.
        StartOver(ServerLink::DeleteAccount, [this] { deleteFailed = true; });
    }

    ElementRef screen;
    GameApp& app;
    // Built by its initializer, so the list already exists when the constructor adds it to the
    // screen and draws the first rows.
    ScrollViewRef list = Ui::List("settings");
    std::optional<Subscription> chatChanged;
    bool signingOut = false;
    bool confirming = false;
    bool deleting = false;
    bool deleteFailed = false;
    /// A sign-out or a deletion is on its way to the server.
    bool asking = false;
};

} // namespace

ElementRef Build(GameApp& app) {
    const ElementRef screen = Ui::El("screen");
    // The screen owns the page object, whose button actions capture it by pointer, so the two have
    // to share one lifetime.
    screen->Own<SettingsPage>(screen, app);
    return screen;
}

} // namespace Quenvarrith::SettingsScreen
