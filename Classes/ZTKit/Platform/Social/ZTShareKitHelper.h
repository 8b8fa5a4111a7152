/// Shares through the platform's share sheet, one thing at a time, and hears how it went.
#pragma once

#include "ZTKit/Platform/Bridge/ZTJniSharing.h"
#include "engine/core/Log.h"

namespace zentar {

/// A target as the Java layer numbers them; 0 is its default.
using ZTShareKitPlatform = int;

class ZTShareKitHelper {
public:
    static void initShareKit() { ZTShareKitInit(); }
    static void shareContent(ZTShareKitPlatform target, std::string_view title, std::string_view text,
                             const engine::Image* image, std::string_view url) {
        ZTShareKitSharePlatform(target, title, text, image, url);
    }
    static void shareContent(std::string_view title, std::string_view text, const engine::Image* image,
                             std::string_view url) {
        ZTShareKitShare(title, text, image, url);
    }
};

class ZTShareKitCallback {
public:
    static void didShare(ZTShareKitPlatform target) { engine::log("ZTShareKitCallback::didShare: %d", target); }
    static void didShareFailed(ZTShareKitPlatform target, const std::string& message) {
        engine::log("ZTShareKitCallback::didShareFailed: %d, errMsg: %s", target, message.c_str());
    }
};

}  // namespace zentar
