/*
 * Runs the dialog from set-up to removal: init builds the shadow, background and menu, reload
 * fills them for one game, and showInNode and dismiss animate them. init must have succeeded
 * before the others are called, as they use the nodes it makes. m_showing and m_dismissing keep an
 * entrance and an exit from running at once. Pressing install only sets a flag; the page opens in
 * didDismiss, when the exit animation is over.
 */
#include "ZTKit/ZTAdKit/ZTAdAlertBase.h"

#include <memory>

#include "ZTKit/Platform/Bridge/ZTJniHelper.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Menu.h"
#include "engine/services/FileSystem.h"
#include "engine/services/HttpClient.h"
#include "engine/sprites/Sprite.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace zentar {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr int kLargestIconSide = 1024;

/// Where a sliding dialog comes from and goes back to.
Point offScreenPosition(ZTAdAlertAnimation slide) {
    // Each place is one whole window away from the centre. In a 960 by 640 window, Left gives (480
    // - 960, 320), which is (-480, 320).
    const Size window = winSize();
    switch (slide) {
        case ZTAdAlertAnimation::Left: return window.centre() - Point{window.width, 0};
        case ZTAdAlertAnimation::Right: return window.centre() + Point{window.width, 0};
        case ZTAdAlertAnimation::Top: return window.centre() + Point{0, window.height};
        default: return window.centre() - Point{0, window.height};
    }
}

Sprite* spriteOf(Image icon) {
    return Sprite::create(SpriteFrame::create(Texture::create(std::move(icon))));
}

/// Read past the texture cache, so that a newer file of the same name is seen.
std::optional<Image> readCachedIcon(const ZTAdUnit& unit) {
    const std::string file = unit.getIconFile();
    const auto bytes = file.empty() ? std::nullopt : shared<FileSystem>().readFile(file);
    // A file that is missing or does not decode gives nullopt, which sends loadIcon on to the
    // download.
    return bytes ? Image::decode(*bytes, kLargestIconSide) : std::nullopt;
}

void openPageOf(const ZTAdUnit& unit) {
    // A web address wins over the app ID. With neither, nothing opens.
    if (isWebUrl(unit.getAppUrl())) return ZTJniOpenUrl(unit.getAppUrl());
    if (unit.hasPlainAppID()) ZTJniOpenAppStore(unit.getAppID());
}

/// An icon's download, which holds the game it is for until its reply has been handled.
class ZTAdKitRequest {
public:
    ZTAdKitRequest() = default;
    ZTAdKitRequest(const ZTAdKitRequest&) = delete;
    ZTAdKitRequest& operator=(const ZTAdKitRequest&) = delete;
    ~ZTAdKitRequest() { log("~ZTAdKitRequest"); }

    ZTAdUnit* getUserObject() const { return m_userObject; }
    void setUserObject(ZTAdUnit* unit) { m_userObject = unit; }

private:
    RefPtr<ZTAdUnit> m_userObject;
};

}  // namespace

ZTAdAlertBase::~ZTAdAlertBase() {
    log("~ZTAdAlertBase");
}

// Calls pure virtual functions, so it has to run after construction; from the base constructor
// they could not reach the derived class.
bool ZTAdAlertBase::init() {
    setTouchPriority(alertTouchPriority());
    setTouchEnabled(true);
    m_shadow = addChild(ColorLayer::create(kBlack, 0));

    m_background = getBGSprite();
    if (!check(m_background, "ZTAdAlertBase: getBGSprite() can't return NULL")) return false;
    m_background->setAnchorPoint(kAnchorCentre);
    m_background->setPosition(winSize().centre());
    // Lets the fades that run on the background reach the buttons, icon and description inside it.
    m_background->setCascadeOpacityEnabled(true);
    addChild(m_background);

    m_menu = m_background->addChild(Menu::create(), 1);
    // The default alertTouchPriority is the smallest int plus one, which leaves room for exactly
    // this subtraction. An override must not return the smallest int itself, or this overflows.
    m_menu->setTouchPriority(alertTouchPriority() - 1);
    m_menu->setPosition({});
    if (MenuItem* close = getCloseMenuItem()) m_menu->addChild(close)->setCallback([this] { closeAction(); });
    // No unit is set at this point, so the overrides that build the item and the description must
    // cope with a null getUnit.
    renewInstallItemAndDescription();
    return true;
}

void ZTAdAlertBase::reload(const ZTAdUnit* unit) {
    if (!unit) return;
    // The copy keeps the zeroing below away from the caller's unit. It is also what didDismiss
    // hands over as clicked, so with rewards off the click is recorded with 0 points.
    m_unit = ZTAdUnit::create(*unit);
    if (!ZTAdKitHelper::sharedAdKitHelper().getShouldReward()) {
        m_unit->setPoints(0);
        m_unit->setPrice(0);
    }
    renewInstallItemAndDescription();
    loadIcon();
}

void ZTAdAlertBase::renewInstallItemAndDescription() {
    if (m_installItem) m_installItem->removeFromParent();
    m_installItem = getInstallMenuItem();
    if (m_installItem) m_menu->addChild(m_installItem)->setCallback([this] { installAction(); });

    if (m_descriptionNode) m_descriptionNode->removeFromParent();
    m_descriptionNode = getDescriptionNode();
    if (m_descriptionNode) m_background->addChild(m_descriptionNode);
}

void ZTAdAlertBase::loadIcon() {
    if (auto cached = readCachedIcon(*m_unit)) return showIcon(spriteOf(std::move(*cached)));
    if (!isWebUrl(m_unit->getIconUrl())) return putInIconPlace(nullptr);

    putInIconPlace(getLoadingIconSprite());
    // The request keeps the dialog, so that an icon that comes after it has closed still reaches the cache.
    const auto request = std::make_shared<ZTAdKitRequest>();
    request->setUserObject(m_unit);
    shared<HttpClient>().get(m_unit->getIconUrl(), [self = RefPtr(this), request](const HttpResponse& response) {
        // Every reload makes a new unit, so a reply for an earlier game fails this test and is
        // dropped. The request's reference keeps the old unit alive, so its address cannot be
        // reused and match by chance.
        if (self->m_unit == request->getUserObject()) self->didLoadIcon(response);
    });
}

void ZTAdAlertBase::didLoadIcon(const HttpResponse& response) {
    auto icon = response.succeeded ? Image::decode(response.body, kLargestIconSide) : std::nullopt;
    if (!icon) return putInIconPlace(nullptr);

    // Saved before the image is moved into the sprite below. A unit without a file name still
    // shows its icon but caches nothing.
    if (const std::string file = m_unit->getIconFile(); !file.empty()) icon->save(file);
    showIcon(spriteOf(std::move(*icon)));
}

// Null just empties the place, which is how a failed download or a missing loading picture ends
// up.
void ZTAdAlertBase::putInIconPlace(Sprite* sprite) {
    if (m_iconSprite) m_iconSprite->removeFromParent();
    m_iconSprite = sprite;
    if (!sprite) return;
    sprite->setAnchorPoint(kAnchorCentre);
    sprite->setPosition(getIconPosition());
    m_background->addChild(sprite);
}

void ZTAdAlertBase::showIcon(Sprite* icon) {
    const Size wanted = getIconSize();
    const Size own = icon->getContentSize();
    // The axes scale separately, so the icon fills the wanted size exactly even if it is
    // stretched: 128 by 64 shown at 64 by 64 scales by 0.5 and 1.
    icon->setScale(wanted.width / own.width, wanted.height / own.height);
    putInIconPlace(icon);
}

void ZTAdAlertBase::showInNode(Node* node) {
    // The order matters: a call refused during an exit must not set m_showing, which only didShow
    // clears.
    if (m_dismissing || std::exchange(m_showing, true)) return;

    setPosition({});
    m_shadow->setOpacity(0);
    m_shadow->runAction(fadeTo(kShowSeconds, static_cast<std::uint8_t>(alertShadowOpacity() * kOpaque)));
    animateBackgroundIn();
    node->addChild(this, alertZorder(), alertTag());
    // Until didShow clears m_showing, dismiss and both buttons do nothing. An override of didShow
    // has to call the base for the dialog to become closable.
    runAction(after(kShowSeconds, [this] { didShow(); }));
}

void ZTAdAlertBase::animateBackgroundIn() {
    switch (m_displayAnimation) {
        case ZTAdAlertAnimation::Fade:
            m_background->setOpacity(0);
            return m_background->runAction(fadeTo(kShowSeconds, kOpaque));
        case ZTAdAlertAnimation::Pop:
            m_background->setScale(0);
            return m_background->runAction(
                sequence(ease(Ease::SineOut, scaleTo(0.2f, 1.1f)), ease(Ease::SineIn, scaleTo(0.2f, 1))));
        case ZTAdAlertAnimation::PopWithBounce:
            m_background->setScale(0);
            // The steps add up to 0.2 + 0.15 + 0.15 = 0.5 seconds, the same as kShowSeconds, after
            // which didShow runs.
            return m_background->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.15f, 0.9f), scaleTo(0.15f, 1)));
        default:
            m_background->setPosition(offScreenPosition(m_displayAnimation));
            return m_background->runAction(ease(Ease::ExponentialOut, moveTo(kShowSeconds, winSize().centre())));
    }
}

void ZTAdAlertBase::dismiss() {
    if (m_showing || std::exchange(m_dismissing, true)) return;

    const float seconds = animateBackgroundOut();
    m_shadow->runAction(fadeTo(seconds, 0));
    // Uses the time returned by animateBackgroundOut, so the removal waits for the background's
    // animation as well as the shadow's.
    runAction(after(seconds, [this] { didDismiss(); }));
}

float ZTAdAlertBase::animateBackgroundOut() {
    switch (m_displayAnimation) {
        case ZTAdAlertAnimation::Fade: m_background->runAction(fadeTo(kFadeOutSeconds, 0)); return kFadeOutSeconds;
        case ZTAdAlertAnimation::Pop:
        case ZTAdAlertAnimation::PopWithBounce:
            // The last two actions run together, so this lasts 0.2 + 0.1 = 0.3 seconds, which must
            // stay equal to the returned kFadeOutSeconds.
            m_background->runAction(sequence(scaleTo(0.2f, 1.1f), spawn(fadeTo(0.1f, 0), scaleTo(0.1f, 0.8f))));
            return kFadeOutSeconds;
        default:
            m_background->runAction(
                ease(Ease::ExponentialIn, moveTo(kSlideOutSeconds, offScreenPosition(m_displayAnimation))));
            return kSlideOutSeconds;
    }
}

void ZTAdAlertBase::closeAction() {
    // Tested before the flag is cleared, so that a late press on close cannot cancel an install
    // that is already closing the dialog.
    if (m_dismissing || m_showing) return;
    m_installPressed = false;
    dismiss();
}

void ZTAdAlertBase::installAction() {
    if (m_showing) return;
    m_installPressed = true;
    dismiss();
}

void ZTAdAlertBase::didDismiss() {
    if (m_installPressed && m_unit) {
        ZTAdKitHelper::sharedAdKitHelper().clickedToInstallAdUnit(ZTAdType::Featured, m_unit);
        openPageOf(*m_unit);
    }
    // Comes before the removal, which may drop the last reference to the dialog; no member may be
    // used after it.
    m_dismissing = false;
    removeFromParent();
}

}  // namespace zentar
