// A window that nobody sees, for tests that draw.
#pragma once

namespace Quenvarrith::Testing {

/// Gives the process a GL context whose screen has this size. Later calls only change the size.
void OpenTestWindow(int width = 1280, int height = 720);

} // namespace Quenvarrith::Testing
