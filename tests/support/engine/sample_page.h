// A page that uses every part of the toolkit.
#pragma once

#include "engine/toolkit/element.h"
#include "engine/toolkit/style_sheet.h"

namespace Quenvarrith::Testing {

StyleSheet SampleStyles();
/// Its label "echo" repeats what was last done with the controls.
ElementRef BuildSamplePage();

} // namespace Quenvarrith::Testing
