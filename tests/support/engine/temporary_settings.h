// Points the settings store at an empty folder for as long as it lives.
#pragma once

#include "engine/platform/settings_store.h"
#include "support/common/test_files.h"

#include <cstdlib>

namespace Quenvarrith::Testing {

class TemporarySettings {
public:
    TemporarySettings() {
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        SettingsStore::Reload();
    }

    std::filesystem::path File() const { return home.Path() / "quenvarrith" / "settings.json"; }

private:
    TemporaryFolder home;
};

} // namespace Quenvarrith::Testing
