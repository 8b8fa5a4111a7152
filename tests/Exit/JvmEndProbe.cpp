// A run of the game with its Java layer, which then ends as every program does. The object below is made before
// anything else of this program, so it is destroyed last: by then the JVM must be gone, or its threads would go on
// while the process takes itself apart.
#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tools/driver/Routes.h"

namespace {

struct LastToGo {
    LastToGo(const LastToGo&) = delete;
    LastToGo& operator=(const LastToGo&) = delete;
    LastToGo() = default;
    ~LastToGo() {
        // The JVM's library was loaded by hand, so its functions are looked up the same way.
        const auto created =
            reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(::dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
        JavaVM* machine = nullptr;
        jsize machines = 0;
        if (!created || created(&machine, 1, &machines) != JNI_OK) {
            std::fputs("no JVM was ever started\n", stderr);
            ::_exit(EXIT_FAILURE);
        }
        if (machines != 0) {
            std::fputs("the JVM outlived the program\n", stderr);
            ::_exit(EXIT_FAILURE);
        }
        std::fputs("the JVM ended before the program\n", stderr);
    }
};

const LastToGo lastToGo;

}  // namespace

int main() try {
    GameDriver game;
    openMapAt(game, 9);
    if (!game.java().isRunning()) throw std::runtime_error("the Java layer did not start");
    press(game, "MapLayerUI/plus.png");
    press(game, "BuyCoinAlert/btn_buy_coins.png");
    // The time came from the loopback server, and the coins from the store.
    if (game.logged("requestServerTimeCompleted") == 0 || game.logged("Your purchase has arrived") == 0)
        throw std::runtime_error("the Java layer was not used");
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
    return EXIT_FAILURE;
}
