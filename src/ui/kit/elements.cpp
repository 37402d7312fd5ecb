/*
 * Builds the plain elements, labels, pictures and bar fills that other parts of the kit are put
 * together from, and keeps the one interface root. The builders rest on each other: Row,
 * Decoration and Picture on El, Text on Plain, and Icon on Picture.
 */
#include "ui/kit/elements.h"

#include "engine/core/strings.h"
#include "engine/gfx/texture.h"
#include "ui/shell/services/client_state.h"

namespace Quenvarrith::Ui {
namespace {

ElementRef interfaceRoot;

// Ties the root to the client state of scope Everything: when that is forgotten, Root() gives null
// again, as before start-up.
const ClientState::Piece forgetRoot(ClientState::Scope::Everything, [] { interfaceRoot = nullptr; });

} // namespace

ElementRef Root() {
    return interfaceRoot;
}

void SetRoot(ElementRef root) {
    interfaceRoot = std::move(root);
}

ElementRef El(std::string_view classes, ElementList children) {
    return Make(classes, children);
}

ElementRef Row(std::string_view classes, ElementList children) {
    return AddClasses(El("row", children), classes);
}

ElementRef Decoration(std::string_view classes, ElementList children) {
    const ElementRef element = El(classes, children);
    // Reaches only the children passed in here; one that is added later keeps its own setting.
    for (const ElementRef& part : element->FindAll([](const Element&) { return true; }))
        part->SetPickable(false);
    return element;
}

LabelRef Text(std::string text, std::string_view classes) {
    const LabelRef label = Plain(std::move(text), classes);
    label->SetRichText(true);
    return label;
}

LabelRef Plain(std::string text, std::string_view classes) {
    const LabelRef label = Make<Label>(std::move(text), classes);
    label->SetPickable(false);
    return label;
}

ElementRef Picture(std::string_view path, std::string_view classes, ElementList children) {
    const ElementRef element = El(classes, children);
    if (TexturePtr picture = Texture::Load(path))
        element->Style().Picture(std::move(picture));
    return element;
}

ElementRef Icon(std::string_view name, std::string_view classes) {
    const std::string path = "Art/Icons/" + std::string(name);
    const ElementRef icon = Picture(path, classes);
    // Picture says nothing of a missing texture, so the path is looked up again here to decide
    // whether to hide the icon.
    if (!Texture::Load(path))
        icon->SetDisplayed(false);
    return icon;
}

ElementRef Fill(float share, std::string_view classes) {
    const ElementRef fill = El(classes);
    // A comparison with not-a-number is false, so such a share ends as width 0, as does a negative
    // one. 0.25 gives 25 percent, and 1.5 is held at 100.
    fill->Style().Width(Percent(share > 0 ? Clamp01(share) * 100 : 0)); // 0 of 0 is not a number.
    return fill;
}

std::string LineageClass(Lineage lineage) {
    return "lin-" + Strings::Lower(NameOf(lineage));
}

} // namespace Quenvarrith::Ui
