/*
 * Shows the news of an edition on the root and stores the edition's id in the settings when the
 * player dismisses it. MaybeShow compares that id with the current one to decide whether the notes
 * are due, while Show opens them without asking and needs a root.
 */
#include "ui/kit/overlays/update_notes.h"

#include "engine/platform/settings_store.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/tutorial/tutorial.h"
#include "ui/kit/ui.h"
#include "ui/shell/services/launch_options.h"

namespace Quenvarrith::UpdateNotes {
namespace {

using namespace Ui;

constexpr int FirstItemMs = 150;
constexpr int ItemStepMs = 90;

ElementRef Items() {
    const ScrollViewRef list = List("update-list");
    for (const auto& item : UiText::UpdateItems) {
        const ElementRef row = Row("update-item", {El("update-icon-ring", {Icon(item.Icon, "icon update-icon")}),
                                                   El("grow update-words", {Text(item.Title, "update-item-title"),
                                                                            Text(item.Text, "update-item-text")})});
        // The delay counts the rows already in the list, so it must be set before this row is
        // added: 150 ms, then 240, then 330.
        Enter(row, "enter", FirstItemMs + ItemStepMs * list->ChildCount());
        list->Add(row);
    }
    return list;
}

} // namespace

void MaybeShow() {
    if (!Root() || LaunchOptions::Has("noUpdateNotes"))
        return;
    // This option passes over both the seen check and the tutorial check, but "noUpdateNotes"
    // still wins over it.
    if (!LaunchOptions::Has("updateNotes")) {
        if (SettingsStore::GetString(SeenKey) == UiText::UpdateId)
            return;
        if (Tutorial::Running()) { // To a new player everything is new.
            // Marked as seen, so that this edition's notes do not turn up after the tutorial
            // either.
            MarkSeen();
            return;
        }
    }
    // Keeps a second call from stacking another layer on the first.
    if (!Root()->FindNamed(LayerName))
        Show();
}

void Show() {
    const ElementRef layer = Root()->Add(Named(El("overlay update-layer"), LayerName));
    // The button alone marks the notes as seen; if the app is closed before that, they are due
    // again.
    const auto dismiss = [layer] {
        MarkSeen();
        layer->Remove();
    };
    const ElementRef panel =
        El("update-panel",
           {El("update-band"),
            El("update-head", {Text(UiText::UpdateHeading, "update-title"), Text(UiText::UpdateDate, "update-date")}),
            Items(), Btn(UiText::UpdateGo, "btn btn-primary update-go", dismiss)});
    Enter(layer->Add(panel), "pop");
}

void MarkSeen() {
    SettingsStore::SetString(SeenKey, UiText::UpdateId);
    SettingsStore::Save();
}

} // namespace Quenvarrith::UpdateNotes
