/// The catalogue of scenes and dialogs, each with the way to bring it up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/driver/GameDriver.h"

struct Screen {
    /// Names its picture.
    std::string name;
    /// Gets a driver that has not launched yet, and leaves the screen showing.
    std::function<void(GameDriver&)> bringUp;
};

/// A file adds its screens to the catalogue by defining one of these.
struct Screens {
    Screens(std::initializer_list<Screen> screens) { all().insert(all().end(), screens); }

    static std::vector<Screen>& all() {
        static std::vector<Screen> catalogue;
        return catalogue;
    }
};
