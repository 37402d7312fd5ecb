/*
 * Shows the terms panel and keeps its play buttons shut until the box is ticked. A new player gets
 * a guest and an e-mail button, and both mark the acceptance on the server link before going on.
 * Anyone else gets a single button that sends the acceptance and waits for the reply. Each of
 * these paths leads to the caller's `accepted` callback, and Draw derives the state of the buttons
 * from the tick and the pending request.
 */
#include "ui/pages/account/welcome_screen.h"

#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/link_button.h"
#include "ui/pages/account/email_panel.h"
#include "ui/shell/services/server_link.h"
#include "ui/shell/services/sound.h"

namespace Quenvarrith::WelcomeScreen {
namespace {

class WelcomePanel {
public:
    WelcomePanel(ElementRef root, GameApp& app, ElementRef host, bool newPlayer, std::function<void()> accepted)
        : app(app), host(host), accepted(std::move(accepted)) {
        if (newPlayer)
            buttons = {
                Ui::Btn(UiText::PlayAsGuest, "btn btn-primary welcome-button", [this] { PlayAsGuest(); }),
                Ui::Btn(UiText::SignInWithEmail, "btn welcome-button", [this] { SignIn(); }),
            };
        else
            buttons = {Ui::Btn(UiText::AcceptAndPlay, "btn btn-primary welcome-button", [this] { Accept(); })};
        const ButtonRef tick = Ui::AddClasses(Make<Button>(), "welcome-tick");
        tick->Add({box, Ui::Text(UiText::WelcomeAgree, "t-body welcome-agree")});
        tick->OnPress([this] { Tick(); });
        const ElementRef row = Ui::Row("welcome-buttons");
        for (const ButtonRef& button : buttons)
            row->Add(button);
        root->Add(Ui::El(
            "welcome",
            {
                Ui::Text(newPlayer ? UiText::WelcomeTitle : UiText::AcceptTitle, "t-h1 welcome-title"),
                Ui::Text(newPlayer ? UiText::WelcomeNote : UiText::AcceptNote, "t-body welcome-note"),
                tick,
                Ui::Row("welcome-links", {Link(UiText::TermsButton, "terms"), Link(UiText::PrivacyButton, "privacy")}),
                row,
                status,
            }));
        // The box starts unticked, so this first draw is what shuts the buttons.
        Draw();
    }

private:
    static ElementRef Link(std::string caption, std::string_view page) {
        return Make<LinkButton>(std::move(caption), "btn btn-small", ServerLink::Page(page));
    }

    void Tick() {
        Sound::Play("click");
        ticked = !ticked;
        // A tick wipes an earlier error, but not the working text of a request that is still out.
        if (!pending)
            status->SetText("");
        Draw();
    }

    // An acceptance on its way keeps the buttons shut, however the box is ticked meanwhile.
    void Draw() {
        box->SetClass("welcome-box-on", ticked);
        for (const ButtonRef& button : buttons)
            button->SetEnabled(ticked && !pending);
    }

    void PlayAsGuest() {
        // The mark is set before the callback, since the callback may already take the player
        // onward.
        ServerLink::SetAccepting(true);
        accepted();
    }

    void SignIn() {
        ServerLink::SetAccepting(true);
        // The panel gets a copy of `accepted` as its signed-in callback, so it runs once the
        // device has switched accounts. Saving guest progress needs no reaction here, hence the
        // empty first callback.
        host->Add(SettingsScreen::EmailPanel(
            app, [] {}, accepted, true));
    }

    void Accept() {
        if (pending)
            return;
        pending = true;
        status->SetText(UiText::Working);
        Draw();
        ServerLink::Accept(status->Guard([this](bool done) {
            // Cleared before either outcome, so that after a failure Draw can open the button
            // again. It does so only if the box is still ticked.
            pending = false;
            if (done)
                return accepted();
            status->SetText(UiText::LoginError(ServerLink::NoAnswer));
            Draw();
        }));
    }

    GameApp& app;
    ElementRef host;
    std::function<void()> accepted;
    bool ticked = false;
    bool pending = false;
    // Holds two buttons for a new player and one otherwise; Draw treats them alike.
    std::vector<ButtonRef> buttons;
    ElementRef box = Ui::El("welcome-box", {Ui::El("welcome-mark")});
    LabelRef status = Ui::Text("", "t-muted welcome-status");
};

} // namespace

ElementRef Build(GameApp& app, ElementRef host, bool newPlayer, std::function<void()> accepted) {
    const ElementRef root = Ui::El("welcome-shade");
    root->Own<WelcomePanel>(root, app, host, newPlayer, std::move(accepted));
    return root;
}

} // namespace Quenvarrith::WelcomeScreen
