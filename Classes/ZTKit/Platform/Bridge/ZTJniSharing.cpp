/*
 * Passes share requests to two Java classes, one for the share sheet and one for the social
 * network. Pictures don't cross as pixels: writePicture asks Java for a path, writes the file
 * there, and the path travels with the request. Each kind of share first marks itself in
 * ZTJniPendingRequests and is dropped while an earlier one is pending.
 */
#include "ZTKit/Platform/Bridge/ZTJniSharing.h"

#include "ZTKit/Platform/Bridge/ZTJniHelper.h"
#include "ZTKit/Platform/Bridge/ZTJniPendingRequests.h"
#include "ZTKit/Platform/Social/ZTFacebookShareLevel.h"
#include "engine/core/Color.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Jni.h"

using namespace engine;

namespace zentar {
namespace {

constexpr jni::JavaClass kShareKit("com/zentar/Lumentide/ZTJniShareKitHelper");
constexpr jni::JavaClass kFacebook("com/zentar/Lumentide/ZTFacebookHelper");

/// Writes the picture where Java wants it, and returns that path; empty when nothing was written.
std::string writePicture(const Image* image, std::optional<std::string> (*askForPath)()) {
    // Java is asked for a path only when there is an image to write.
    const std::string path = image ? askForPath().value_or("") : "";
    if (path.empty()) return {};
    // Any earlier picture at this path is removed through Java before the new one is saved.
    if (shared<FileSystem>().exists(path)) ZTJniDeleteFile(path);

    // Lays the image over an opaque ground of the same size instead of saving its transparency.
    Image opaque(image->width, image->height, {.a = kOpaque});
    opaque.drawOver(*image, 0, 0);
    // The path is returned only after a successful save, so Java never receives one whose write
    // failed.
    return opaque.save(path) ? path : std::string();
}

}  // namespace

void ZTShareKitInit() {
    kShareKit.call("initShareKit");
}

std::optional<std::string> ZTJniShareKitGetShareImageFilePath() {
    return kShareKit.callText("getShareImageFilePath");
}

void ZTShareKitSharePlatform(int target, std::string_view title, std::string_view text, const Image* image,
                             std::string_view url) {
    // Checked before the picture is written, so a second request can't replace the file that a
    // pending share still uses.
    if (std::exchange(shared<ZTJniPendingRequests>().shareSheet, true)) return;
    kShareKit.call("shareContent", {target, title, text, writePicture(image, ZTJniShareKitGetShareImageFilePath), url});
}

void ZTShareKitShare(std::string_view title, std::string_view text, const Image* image, std::string_view url) {
    // Target 0 stands for no particular platform chosen by the caller.
    ZTShareKitSharePlatform(0, title, text, image, url);
}

void ZTFacebookInviteFriends() {
    kFacebook.call("inviteFriends");
}

std::optional<std::string> ZTFacebookShareLevelImageFilePath() {
    return kFacebook.callText("getShareLevelImageFilePath");
}

void ZTFacebookShare(ZTFacebookShareLevel* record) {
    // A reference, so that the assignment below changes the shared slot and not a copy.
    auto& pending = shared<ZTJniPendingRequests>().sharedLevel;
    if (!record || pending) return;
    // The slot is a counted reference: it marks the share as pending and also keeps the record
    // alive until it is cleared.
    pending = record;
    const std::string picture = writePicture(record->getImage(), ZTFacebookShareLevelImageFilePath);
    // The share goes ahead without a picture too; Java then receives an empty path.
    kFacebook.call("shareLevel", {record->getLevel(), record->getScore(), picture});
}

}  // namespace zentar
