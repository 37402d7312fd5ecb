// The open chat: its rules, the messages with their report and block actions, and the box to write in.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace ChatPanel {

/// The caller adds it to `screen`, where its dialogs open too.
ElementRef Overlay(GameApp& app, ElementRef screen);

} // namespace ChatPanel
} // namespace Quenvarrith
