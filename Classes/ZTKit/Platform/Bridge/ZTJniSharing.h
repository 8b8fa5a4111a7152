/// The calls into the Java classes ZTJniShareKitHelper and ZTFacebookHelper.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct Image;
}

namespace zentar {

class ZTFacebookShareLevel;

// The share sheet
void ZTShareKitInit();
std::optional<std::string> ZTJniShareKitGetShareImageFilePath();
void ZTShareKitSharePlatform(int target, std::string_view title, std::string_view text, const engine::Image* image,
                             std::string_view url);
void ZTShareKitShare(std::string_view title, std::string_view text, const engine::Image* image, std::string_view url);

// The social network
void ZTFacebookInviteFriends();
std::optional<std::string> ZTFacebookShareLevelImageFilePath();
void ZTFacebookShare(ZTFacebookShareLevel* record);

}  // namespace zentar
