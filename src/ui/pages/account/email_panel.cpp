/*
 * Signs the player in with an e-mailed code, or saves the address, in one overlay whose body is
 * refilled for each step. AskEmail leads through Send to AskCode, and Check then ends in Saved, in
 * AskToLeave with its SignInAnyway, or in a closed panel and a call of `signedIn`. `field` and
 * `button` belong to the step on show, and a reply keeps its own button to tell whether that step
 * is still there. The steps share one status line for progress and errors.
 */
#include "ui/pages/account/email_panel.h"

#include "engine/core/strings.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/kit/widgets/text_box.h"
#include "ui/shell/app/game_app.h"
#include "ui/shell/services/server_link.h"

namespace Quenvarrith::SettingsScreen {
namespace {

constexpr int MaxEmailLength = 254;
constexpr int CodeLength = 6;
constexpr const char* CodePlaceholder = "123456";

// Both the address and the code pass through here, so white space around a pasted one is not sent
// along.
std::string Trimmed(const TextBoxRef& box) {
    return std::string(Strings::Trim(box->Value()));
}

// Owned by the overlay and gone with it, so a reply that arrives later must not touch the page.
class EmailPage {
public:
    EmailPage(ElementRef overlay, std::function<void()> changed, std::function<void()> signedIn, bool welcome)
        : overlay(overlay), changed(std::move(changed)), signedIn(std::move(signedIn)), welcome(welcome) {
        overlay->Add(Ui::El(
            "overlay-panel login-panel",
            {
                Ui::Row("overlay-head", {Ui::Text(welcome ? UiText::SignInWithEmail : UiText::EmailLoginTitle, "t-h2"),
                                         Ui::El("grow"), Ui::Close([this] { Shut(); })}),
                body,
                status,
            }));
        AskEmail();
    }

private:
    void Say(std::string text) { status->SetText(std::move(text)); }
    void Shut() { overlay->Remove(); }

    void AskEmail() {
        // Starts with the last address that the server accepted, so going back through OtherEmail
        // does not mean typing it again. It is empty at first.
        field = Box(TextBox::Kind::Email, UiText::EmailPlaceholder(), MaxEmailLength, email);
        button = Ui::Btn(UiText::SendCode, "btn btn-primary login-button", [this] { Send(); });
        field->OnSubmitted([this] { Send(); });
        body->Refill({
            Ui::Text(welcome ? UiText::WelcomeEmailNote : UiText::EmailLoginNote, "t-body login-note"),
            Ui::Row("login-field-row", {field, button}),
        });
        Say("");
        field->Activate();
    }

    void Send() {
        if (!Begin())
            return;
        std::string typed = Trimmed(field);
        ServerLink::SendCode(typed, overlay->Guard([this, send = button, typed](const std::string& error) {
            // The button is gone once its step has been replaced, and a late answer must then not
            // move the panel on.
            if (!send)
                return;
            send->SetEnabled(true);
            if (!error.empty())
                return Say(UiText::LoginError(error));
            // Stored only after the server has accepted it, so a refused address does not become
            // the one that later steps use.
            email = typed;
            AskCode();
        }));
    }

    void AskCode() {
        field = Box(TextBox::Kind::Code, CodePlaceholder, CodeLength, "");
        button = Ui::Btn(UiText::CheckCodeButton, "btn btn-primary login-button", [this] { Check(); });
        field->OnSubmitted([this] { Check(); });
        body->Refill({
            Ui::Plain(UiText::CodeSent(email), "t-body login-note"),
            Ui::Row("login-field-row", {field, button}),
            Ui::Row("login-links",
                    {
                        Ui::Btn(UiText::SendAnother, "btn btn-small", [this] { SendAgain(); }),
                        Ui::Btn(UiText::OtherEmail, "btn btn-small", [this] { AskEmail(); }),
                    }),
        });
        // Clears the text that Begin left in the status line.
        Say("");
        field->Activate();
    }

    void SendAgain() {
        ServerLink::SendCode(email, overlay->Guard([this](const std::string& error) {
            Say(error.empty() ? UiText::CodeSent(email) : UiText::LoginError(error));
        }));
    }

    void Check() {
        if (!Begin())
            return;
        std::string code = Trimmed(field);
        // The first request goes out unconfirmed. A refusal stays on this step, Confirm asks
        // before the account is left, and Ok without a token means that the address was saved. Ok
        // with a token draws no new step, because Answered closes the panel and calls `signedIn`.
        ServerLink::CheckCode(
            email, code, false,
            Answered(false, [this, check = button, checked = email, code](const ServerLink::LoginReply& reply) {
                // The player may have gone back to the address meanwhile: a refusal then has nothing to tell, but
                // what the server did with this address must still be shown.
                if (!reply.Ok && !reply.Confirm) {
                    if (check)
                        Say(UiText::LoginError(reply.Error));
                } else {
                    // Another address may have been stored since the request went out, and the
                    // next step must use the one that was checked.
                    email = checked;
                    if (reply.Confirm)
                        AskToLeave(code);
                    else if (reply.Token.empty())
                        Saved();
                }
                // After AskToLeave or Saved the button has been replaced; after a refusal it has
                // to work again for another try.
                if (check)
                    check->SetEnabled(true);
            }));
    }

    // Takes the code along because the server gets the same one a second time, now with the
    // confirmation.
    void AskToLeave(std::string code) {
        field = nullptr;
        button = Ui::Btn(UiText::SignInAnyway, "btn btn-danger login-button", [this, code] { SignInAnyway(code); });
        body->Refill({
            Ui::Text(UiText::LeaveGuestWarning, "t-body login-note"),
            Ui::Row("login-links", {button, Ui::Btn("CANCEL", "btn", [this] { Shut(); })}),
        });
        Say("");
    }

    void SignInAnyway(const std::string& code) {
        if (!Begin())
            return;
        ServerLink::CheckCode(email, code, true,
                              Answered(true, [this, go = button](const ServerLink::LoginReply& reply) {
                                  if (!go)
                                      return;
                                  // A refusal leaves the warning up with its button enabled, so
                                  // the player can try again or cancel.
                                  go->SetEnabled(true);
                                  if (!reply.Ok)
                                      Say(UiText::LoginError(reply.Error));
                              }));
    }

    void Saved() {
        // Without a button, Begin refuses, so this last step can send nothing.
        field = nullptr;
        button = nullptr;
        body->Refill({
            Ui::Plain(UiText::EmailSaved(email), "t-body login-note"),
            Ui::Row("login-links", {Ui::Btn("OK", "btn btn-primary login-button",
                                            [this] {
                                                // Copied before Shut, because the overlay owns this
                                                // page and `changed` with it.
                                                const std::function<void()> done = changed;
                                                Shut();
                                                if (done)
                                                    done();
                                            })}),
        });
        Say("");
    }

    /// Disables the step's button while its request runs, so that a second press or Enter starts none.
    bool Begin() {
        // The button itself is the lock: a caller that gets true must enable it again when the
        // reply comes, if the step is still there.
        if (!button || !button->IsEnabled())
            return false;
        button->SetEnabled(false);
        Say(UiText::Working);
        return true;
    }

    /// A move to another account goes on even when the panel was closed meanwhile; the rest only draws.
    std::function<void(const ServerLink::LoginReply&)>
    Answered(bool confirmed, std::function<void(const ServerLink::LoginReply&)> draw) {
        // `draw` works on the page, so it runs only while the overlay is alive. `then` is a copy
        // of `signedIn` and does not need the page.
        return
            [alive = overlay, then = signedIn, confirmed, draw = std::move(draw)](const ServerLink::LoginReply& reply) {
                // A confirmed request has moved the player as soon as it is Ok. An unconfirmed one
                // also needs a token and no open question: Ok with an empty token only saved the
                // address, so the panel stays open.
                const bool moved = reply.Ok && (confirmed || (!reply.Confirm && !reply.Token.empty()));
                if (alive) {
                    draw(reply);
                    if (moved)
                        alive->Remove();
                }
                if (moved && then)
                    then();
            };
    }

    static TextBoxRef Box(TextBox::Kind kind, std::string placeholder, int length, std::string_view value) {
        return Ui::AddClasses(Make<TextBox>(kind, std::move(placeholder), length, value), "login-field");
    }

    ElementRef overlay;
    std::function<void()> changed;
    std::function<void()> signedIn;
    bool welcome;
    std::string email;
    TextBoxRef field;
    ButtonRef button;
    ElementRef body = Ui::El("login-body");
    LabelRef status = Ui::Plain("", "t-muted login-status");
};

} // namespace

ElementRef EmailPanel(GameApp& app, std::function<void()> changed, std::function<void()> signedIn, bool welcome) {
    // Without a handler, a sign-in reconnects the app. It is held by reference, so it must outlive
    // the request as well as the panel.
    if (!signedIn)
        signedIn = [&app] { app.Reconnect(); };
    const ElementRef overlay = Ui::El("overlay");
    overlay->Own<EmailPage>(overlay, std::move(changed), std::move(signedIn), welcome);
    return overlay;
}

} // namespace Quenvarrith::SettingsScreen
