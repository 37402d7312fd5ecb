// Owns the elements that have no parent, and destroys them when the frame ends.
#pragma once

#include <memory>

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::Orphans {

void Add(std::unique_ptr<Element> element);
/// Throws std::logic_error for an element that `Make` did not make.
std::unique_ptr<Element> Take(const Element& element);
/// Destroys all that no `Kept` holds.
void Sweep();

} // namespace Quenvarrith::Orphans
