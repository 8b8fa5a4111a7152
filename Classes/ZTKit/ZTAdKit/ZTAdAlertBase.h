/// The mechanics of the dialog that presents a featured game; a game derives from it and supplies the look.
#pragma once

#include <limits>

#include "ZTKit/ZTAdKit/ZTAdUnit.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
struct HttpResponse;
}  // namespace engine

namespace zentar {

enum class ZTAdAlertAnimation { Fade = 1, Pop, Left, Right, Top, Bottom, PopWithBounce };

class ZTAdAlertBase : public engine::Layer {
public:
    ~ZTAdAlertBase() override;
    bool init();

    void setDisplayAnimation(ZTAdAlertAnimation animation) { m_displayAnimation = animation; }
    /// Shows a copy of the unit: a new install button, a new description, and its icon from the cache or the web.
    void reload(const ZTAdUnit* unit);
    virtual void showInNode(engine::Node* node);
    virtual void dismiss();

    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    /// Null until the first `reload`.
    const ZTAdUnit* getUnit() const { return m_unit; }
    engine::Sprite* getBackground() const { return m_background; }

    // The look. Positions are within the background. The base sets the buttons' call-backs.
    virtual engine::Sprite* getBGSprite() = 0;
    virtual engine::Size getIconSize() = 0;
    virtual engine::Point getIconPosition() = 0;
    virtual engine::MenuItem* getCloseMenuItem() = 0;
    /// This and the description are asked for once by `init`, and again for every game shown.
    virtual engine::MenuItem* getInstallMenuItem() = 0;
    virtual engine::Node* getDescriptionNode() = 0;
    virtual engine::Sprite* getLoadingIconSprite() { return nullptr; }

    virtual int alertTouchPriority() const { return std::numeric_limits<int>::min() + 1; }
    virtual int alertZorder() const { return std::numeric_limits<int>::max(); }
    virtual int alertTag() const { return 0; }
    virtual float alertShadowOpacity() const { return 0.7f; }

    virtual void closeAction();
    virtual void installAction();
    virtual void didShow() { m_showing = false; }
    /// Opens the game's page if install was pressed, and removes the dialog. An override calls it.
    virtual void didDismiss();

private:
    void renewInstallItemAndDescription();
    void loadIcon();
    void didLoadIcon(const engine::HttpResponse& response);
    /// The icon and the picture that waits for it share one place.
    void putInIconPlace(engine::Sprite* sprite);
    void showIcon(engine::Sprite* icon);
    void animateBackgroundIn();
    /// Returns the seconds that it takes.
    float animateBackgroundOut();

    engine::RefPtr<engine::Node> m_shadow;
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<ZTAdUnit> m_unit;
    engine::RefPtr<engine::MenuItem> m_installItem;
    engine::RefPtr<engine::Node> m_descriptionNode;
    engine::RefPtr<engine::Sprite> m_iconSprite;
    ZTAdAlertAnimation m_displayAnimation = ZTAdAlertAnimation::Pop;
    bool m_showing = false;
    bool m_dismissing = false;
    bool m_installPressed = false;
};

}  // namespace zentar
