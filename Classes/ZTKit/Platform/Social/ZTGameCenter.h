/// The leaderboards, which this platform does not have: nobody is ever signed in, and reports go nowhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace zentar {

class ZTGameCenter {
public:
    static bool isAvailable() { return true; }
    static bool isAuthenticating() { return false; }
    static bool isUserCancelled() { return false; }
    static bool isAuthenticated() { return false; }

    static void authenticateLocalUser() {}
    static void reportScore(std::int64_t /*score*/, std::string_view /*board*/) {}
    static void showLeaderboard() {}
    static void showNotificationBanner(std::string_view /*title*/, std::string_view /*message*/) {}
    static void didReportScore(std::int64_t /*score*/, std::string_view /*board*/) {}
    static void didReportScoreFailed(std::string_view /*board*/, std::string_view /*error*/) {}
};

}  // namespace zentar
