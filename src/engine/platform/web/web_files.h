// The web page's files that are not in its first download.
#pragma once

namespace Quenvarrith::WebFiles {

/// Begins fetching them, and lets the resources know which are on their way.
void Start();

} // namespace Quenvarrith::WebFiles
