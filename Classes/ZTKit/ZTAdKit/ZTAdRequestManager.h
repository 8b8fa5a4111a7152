/// Downloads the list of featured games, and keeps of it those worth showing to this player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZTKit/ZTAdKit/ZTAdUnit.h"

namespace engine {
struct HttpResponse;
}

namespace zentar {

using ZTAdUnitList = std::vector<engine::RefPtr<ZTAdUnit>>;

class ZTAdRequestManagerDelegate {
public:
    virtual ~ZTAdRequestManagerDelegate() = default;

    virtual void didLoadFeatureListFailed(const std::string& reason) = 0;
    virtual void didLoadFeatureList(ZTAdUnitList units) = 0;
    virtual void didLoadWallListFailed(const std::string& reason) = 0;
    virtual void didLoadWallList(ZTAdUnitList units) = 0;
};

class ZTAdRequestManager : public engine::Object {
public:
    static ZTAdRequestManager* create() { return engine::make<ZTAdRequestManager>(); }

    /// Not kept alive.
    void setDelegate(ZTAdRequestManagerDelegate* delegate) { m_delegate = delegate; }

    static std::string getFeatureListUrl();
    /// Does nothing while a download is running.
    void loadFeatureList();
    /// The games of a reply that suit this player, the best first; nothing when the reply is no list of games.
    static std::optional<ZTAdUnitList> parseFeatureList(const std::string& body);

    /// The server has no wall for this platform.
    static std::string getWallListUrl() { return {}; }
    void loadWallList() {}

private:
    void didReceiveFeatureList(const engine::HttpResponse& response);

    ZTAdRequestManagerDelegate* m_delegate = nullptr;
    bool m_loading = false;
};

}  // namespace zentar
