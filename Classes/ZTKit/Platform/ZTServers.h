/// Where the servers of the time and of the featured games are.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Shared.h"

namespace zentar {

/// A host is "name" or "name:port". They start as the build settings; get them with `engine::shared<ZTServers>()`.
struct ZTServers {
    ZTServers();

    /// The plain-HTTP address of a path on one of the hosts; empty when there is neither that host nor a stand-in.
    std::string url(const std::string& host, const std::string& path) const;

    std::string firstTimeHost;
    std::string secondTimeHost;
    std::string featuredGamesHost;
    /// Gives the host to ask in place of one that is empty.
    std::function<std::string()> standIn;
};

}  // namespace zentar
