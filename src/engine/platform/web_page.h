// Links and inputs of the web page that hosts the game, laid over its picture. Outside a browser there are none.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace Quenvarrith::WebPage {

/// The id that stands for no element: the game then uses its own controls.
inline constexpr int None = 0;

/// Chooses a phone's keyboard.
enum class InputKind { Email, Code, Text };

struct InputState {
    bool Focused = false;
    /// Enter was pressed since the state was last taken.
    bool Submitted = false;
};

/// New elements are hidden until they are placed.
int CreateLink(std::string_view address);
int CreateInput(InputKind kind, std::string_view placeholder, int length, std::string_view value);
/// In screen pixels. An empty rectangle hides the element.
void Place(int id, const Rect& pixels);
void Remove(int id);

std::string Read(int id);
void Write(int id, std::string_view text);
void Focus(int id);
InputState TakeState(int id);

} // namespace Quenvarrith::WebPage
