/// What the command line and the environment say about a run; the tools share the options that describe a device.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/services/SystemLanguage.h"

namespace CLI {
class App;
}

struct DeviceOptions {
    /// Adds --size and --lang.
    void addTo(CLI::App& app);

    std::optional<engine::Size> size;
    std::optional<engine::SystemLanguage> language;
};

struct LaunchOptions {
    void addTo(CLI::App& app);

    DeviceOptions device;
    std::string dataFolder;
    std::string servicesFile;
    bool developer = false;
    bool verbose = false;
};

/// The folder "assets" beside the running program, or beside the folder it is in.
std::string findAssetFolder();
