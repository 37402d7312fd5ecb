// Brings styles and rectangles up to date, visiting only what has changed.
#pragma once

namespace Quenvarrith {

struct PanelState;

void UpdateStyles(PanelState& panel);
/// Copies a new layout into the elements, and notes which of them have moved.
void ReadLayout(PanelState& panel);

} // namespace Quenvarrith
