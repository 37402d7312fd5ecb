// The interface root and the basic builders.
#pragma once

#include "battle/content/enums.h"
#include "engine/toolkit/label.h"

namespace Quenvarrith::Ui {

/// Holds the page and whatever floats over it. Null until start-up sets it.
ElementRef Root();
void SetRoot(ElementRef root);

ElementRef El(std::string_view classes, ElementList children = {});
/// `El` with the class "row" in front.
ElementRef Row(std::string_view classes, ElementList children = {});
/// An `El` that lets the pointer through, as does everything that it holds now.
ElementRef Decoration(std::string_view classes, ElementList children = {});

/// One of the game's own texts, whose colour tags are read. Labels let the pointer through.
LabelRef Text(std::string text, std::string_view classes = {});
/// For any text with words from a player or the server in it: it is never read as markup.
LabelRef Plain(std::string text, std::string_view classes = {});

/// An element whose background is the picture at a resource path, if there is one.
ElementRef Picture(std::string_view path, std::string_view classes, ElementList children = {});
/// A picture from "Art/Icons". Hidden when there is none of that name.
ElementRef Icon(std::string_view name, std::string_view classes = "icon");

/// A bar's fill, as wide as a share from 0 to 1.
ElementRef Fill(float share, std::string_view classes);

/// "lin-ember" and so on. It colours every "lin-border", "lin-text" and "lin-bg" at or under its element.
std::string LineageClass(Lineage lineage);

template <class T>
Weak<T> Named(Weak<T> element, std::string name) {
    element->SetName(std::move(name));
    return element;
}

template <class T>
Weak<T> AddClasses(Weak<T> element, std::string_view classes) {
    element->AddClass(classes);
    return element;
}

} // namespace Quenvarrith::Ui
