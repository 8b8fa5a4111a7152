/// The base of every scene and dialog that makes room for a banner advertisement.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/services/NotificationCenter.h"

namespace zentar {

/// An override of `onEnter` or `onExit` passes the call on. Leaving the scene ends all the layer's observations.
class ZTAdLayer : public engine::Layer {
public:
    void willShowAd();
    void willDismissAd();

protected:
    virtual void willChangeToAdUI() = 0;
    virtual void willChangeToNormalUI() = 0;

    void onEnter() override;
    void onExit() override;

    template <class Callback>
    void addNotification(std::string_view name, Callback callback) {
        engine::shared<engine::NotificationCenter>().addObserver(this, name, std::move(callback));
    }
    void removeNotification(std::string_view name) {
        engine::shared<engine::NotificationCenter>().removeObserver(this, name);
    }

private:
    bool inAdUI = false;  // Laid out for a banner.
};

}  // namespace zentar
