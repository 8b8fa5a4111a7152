#include "ZTKit/Platform/ZTServers.h"

#include "BuildSettings.h"

namespace zentar {

ZTServers::ZTServers()
    : firstTimeHost(kFirstTimeHost), secondTimeHost(kSecondTimeHost), featuredGamesHost(kFeaturedGamesHost) {
    // Only this host gets a default port: "time" becomes "time:8080", while "time:90" stays as it
    // is.
    if (!secondTimeHost.empty() && secondTimeHost.find(':') == std::string::npos) secondTimeHost += ":8080";
}

std::string ZTServers::url(const std::string& host, const std::string& path) const {
    const std::string chosen = host.empty() && standIn ? standIn() : host;
    return chosen.empty() ? std::string() : "http://" + chosen + path;
}

}  // namespace zentar
