// "What's new", which a returning player sees once for each edition.
#pragma once

namespace Quenvarrith::UpdateNotes {

inline constexpr const char* SeenKey = "update-notes-seen";
/// The overlay's element name.
inline constexpr const char* LayerName = "update-notes";

/// Shows the notes if they are due.
void MaybeShow();
void Show();
void MarkSeen();

} // namespace Quenvarrith::UpdateNotes
