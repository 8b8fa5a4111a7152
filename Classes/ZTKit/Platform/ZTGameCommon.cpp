/*
 * Builds the store link, ends the run and passes a share on to the share kit.
 */
#include "ZTKit/Platform/ZTGameCommon.h"

#include "BuildSettings.h"
#include "ZTKit/Platform/Social/ZTShareKitHelper.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace zentar {

// The path brings its own leading slash, so the address in the build settings must not end in one.
std::string ZTGameCommon::getAppUrl() {
    return std::string(kStoreWebAddress) + "/store/apps/details?id=" + getPackageName();
}

void ZTGameCommon::gameExit() {
    ZTJniGameExit();
    shared<Director>().end();
}

void ZTGameCommon::shareGame(std::string_view title, std::string_view text, const Image* image, std::string_view url) {
    ZTShareKitHelper::shareContent(title, text, image, url);
}

}  // namespace zentar
