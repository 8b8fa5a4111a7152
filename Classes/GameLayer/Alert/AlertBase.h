/// The base of every dialog: its shadow, its way in and out, and its stacking on another.
#pragma once

#include "GameLayer/Alert/LayerBoard.h"

enum class AlertAnimationType { None, Pop, Left, Top, Right, Bottom };

inline constexpr int kAlertTag = 256;
inline constexpr int kAlertZOrder = 2500;
inline constexpr int kAlertTouchPriority = -147;
inline constexpr int kAlertMenuTouchPriority = -148;
inline constexpr std::uint8_t kAlertShadowOpacity = 178;

class AlertBase;

class AlertBaseDelegate {
public:
    virtual void alertWillShow(AlertBase&) {}
    virtual void alertDidShow(AlertBase&) {}
    virtual void alertWillDismiss(AlertBase&) {}
    virtual void alertDidDismiss(AlertBase&) {}

protected:
    ~AlertBaseDelegate() = default;
};

/// A dialog swallows every touch while it is up, and its menu is disabled while it moves. Its children go into the
/// background's container, but for other dialogs. It shows once and is dismissed once; further calls do nothing.
class AlertBase : public LayerBoard {
public:
    bool initWithBackgroundNode(engine::Node* picture);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    AlertAnimationType getAnimationType() const { return m_animationType; }
    void setAnimationType(AlertAnimationType type) { m_animationType = type; }
    AlertBaseDelegate* getAlertDelegate() const { return m_delegate; }
    void setAlertDelegate(AlertBaseDelegate* delegate) { m_delegate = delegate; }
    /// Without a layer of the caller's own, the shadow is black.
    void setShowShadowLayer(bool show, engine::Layer* layer = nullptr);
    engine::Layer* getShadowLayer() const { return m_shadow; }

    bool isDidShow() const { return m_didShow; }
    void setDidShow(bool didShow) { m_didShow = didShow; }
    void markDidShow() { m_didShow = true; }
    void clearDidShow() { m_didShow = false; }
    bool isDidDismiss() const { return m_didDismiss; }
    void setDidDismiss(bool didDismiss) { m_didDismiss = didDismiss; }
    void markDidDismiss() { m_didDismiss = true; }
    void clearDidDismiss() { m_didDismiss = false; }
    /// Opened by another dialog, over which it stands.
    bool isFromPush() const { return m_fromPush; }
    void setFromPush(bool fromPush) { m_fromPush = fromPush; }
    void markFromPush() { m_fromPush = true; }
    void clearFromPush() { m_fromPush = false; }

    void showInNode(engine::Node* parent, bool animated);
    void showInNode(engine::Node* parent, AlertAnimationType type);
    void dismiss(bool animated);
    void dismiss(AlertAnimationType type);
    /// The other dialog arrives from that side as a child of this one, which leaves by the opposite side.
    void pushAlert(AlertBase* other, AlertAnimationType type);
    /// A pushed dialog leaves by that side, and its opener comes back.
    void popAlert(AlertAnimationType type);

    /// The end of every show: enables the menu.
    virtual void showActionDone();
    /// The end of every dismissal: hands the back key back and removes the dialog.
    virtual void dismissActionDone();

    void removeFromParent() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onBackKey() override;

protected:
    bool createView() override;
    engine::Node& parentFor(const engine::Node& child) override;

private:
    void animateShow();
    void animateDismiss();
    /// The side is a unit vector that points off the screen.
    engine::Action slideIn(engine::Point side);
    engine::Action slideOut(engine::Point side) const;

    AlertAnimationType m_animationType = AlertAnimationType::None;
    AlertBaseDelegate* m_delegate = nullptr;
    engine::RefPtr<engine::Layer> m_shadow;
    bool m_didShow = false;
    bool m_didDismiss = false;
    bool m_fromPush = false;
    bool m_enabled = false;
};
