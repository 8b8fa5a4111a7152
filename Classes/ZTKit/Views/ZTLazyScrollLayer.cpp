#include "ZTKit/Views/ZTLazyScrollLayer.h"

#include <algorithm>

#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/core/Log.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kFirstWindow = 9;
constexpr std::size_t kMostLoaded = 10;
constexpr int kLoadedAtOnce = 5;
constexpr float kCloudFadeSeconds = 0.6f;
constexpr int kComingSoonZOrder = 3;
/// What covers the strip while pictures load in the background.
constexpr int kLoadingVeilTag = 9999;
/// How far below the top of the strip the cloud's centre lies, in heights of the cloud.
constexpr float kComingSoonDepth = 0.7f;

float backgroundScale() {
    return ZTResolutionHelper::sharedResolutionHelper().getBackgroundContentScale();
}

}  // namespace

ZTLazyScrollLayer::ZTLazyScrollLayer(Size viewSize, Size contentSize, std::vector<std::string> pictureNames)
    : ZTScrollLayer(viewSize, contentSize), m_pictureNames(std::move(pictureNames)) {}

ZTLazyScrollLayer* ZTLazyScrollLayer::create(int startIndex, Size viewSize, Size contentSize,
                                             std::vector<std::string> pictureNames) {
    if (pictureNames.empty()) return nullptr;
    auto* layer = make<ZTLazyScrollLayer>(viewSize, contentSize, std::move(pictureNames));
    layer->loadAround(startIndex);
    return layer;
}

ZTLazyScrollLayer* ZTLazyScrollLayer::create(Size viewSize, Size contentSize, std::vector<std::string> pictureNames) {
    auto* layer = make<ZTLazyScrollLayer>(viewSize, contentSize, std::move(pictureNames));
    layer->loadFirstPictures();
    return layer;
}

void ZTLazyScrollLayer::loadAround(int startIndex) {
    int left = std::clamp(startIndex, 0, lastIndex());
    int right = left;
    const auto hasRoom = [&] { return right - left + 1 < kFirstWindow; };
    while (hasRoom() && (left > 0 || right < lastIndex())) {
        if (left > 0) --left;
        if (hasRoom() && right < lastIndex()) ++right;
    }
    log("leftIndex====%d", left);
    log("rightIndex====%d", right);

    setIndexRange(left, left - 1);
    while (m_rightIndex < right) extend(false);
    updateBounds();
    addComingSoonCloud();
    log("m_fHighBound=======%f", m_bounds.end);
    log("m_fLowBound=======%f", m_bounds.start);
}

void ZTLazyScrollLayer::loadFirstPictures() {
    float scale = 1;
    switch (ZTResolutionHelper::sharedResolutionHelper().getResolutionType()) {
        case kZTResolution1536x2048: scale = 2; break;
        case kZTResolution768x1366: scale = 0.625f; break;
        case kZTResolution720x1280: scale = 2.f / 3; break;
        default: break;
    }
    for (int i = 0; i <= lastIndex() && i < kLoadedAtOnce; ++i) {
        m_pictures.emplace_back(addPicture(i, scale));
        m_pictures.back()->setPosition(winSize().at({0.5f, 0.5f + static_cast<float>(i)}));
    }
    setLHBound(0, -winSize().height * static_cast<float>(lastIndex()));
    setIndexRange(0, lastIndex());
}

void ZTLazyScrollLayer::setIndexRange(int left, int right) {
    m_leftIndex = left;
    m_rightIndex = right;
}

Axis ZTLazyScrollLayer::stripAxis() const {
    return getStyle() == ZTScrollLayerStyle::Horizontal ? Axis::X : Axis::Y;
}

Sprite* ZTLazyScrollLayer::addPicture(int index, float scale) {
    Sprite* picture = addChild(Sprite::createWithFile(m_pictureNames[index]), -1);
    picture->setScale(scale);
    return picture;
}

/// Loads one more picture at that end and, when the window is full, lets go of the one at the other.
void ZTLazyScrollLayer::extend(bool atStart) {
    Sprite* picture = addPicture(atStart ? --m_leftIndex : ++m_rightIndex, backgroundScale());
    const Size size = picture->boundingBox().size;
    Point position{winSize().width / 2, size.height / 2};
    if (!m_pictures.empty()) {
        const Rect neighbour = (atStart ? m_pictures.front() : m_pictures.back())->boundingBox();
        position = neighbour.centre();
        along(position, stripAxis()) +=
            (along(neighbour.size, stripAxis()) + along(size, stripAxis())) / (atStart ? -2.f : 2.f);
    }
    picture->setPosition(position);
    m_pictures.emplace(atStart ? m_pictures.begin() : m_pictures.end(), picture);
    if (m_pictures.size() <= kMostLoaded) return;

    const auto farthest = atStart ? std::prev(m_pictures.end()) : m_pictures.begin();
    (*farthest)->removeFromParent();
    m_pictures.erase(farthest);
    atStart ? --m_rightIndex : ++m_leftIndex;
}

void ZTLazyScrollLayer::updateBounds() {
    const Rect first = m_pictures.front()->boundingBox();
    const Rect last = m_pictures.back()->boundingBox();
    const Axis axis = stripAxis();
    setLHBound(-along(first.origin, axis), along(winSize(), axis) - along(last.origin, axis) - along(last.size, axis));
}

void ZTLazyScrollLayer::addComingSoonCloud() {
    if (m_rightIndex != lastIndex() || m_comingSoonCloud) return;
    m_comingSoonCloud = addChild(Sprite::createWithFile("MapLayer/comingsooncloud.pvr.ccz"), kComingSoonZOrder);
    const Size size = m_comingSoonCloud->getContentSize();
    m_comingSoonCloud
        ->addChild(Sprite::createWithFile(ZTLanguageHelper::localizedPicture("MapLayer/comingsoon", ".pvr.ccz")))
        ->setPosition(size.centre());
    const Rect last = m_pictures.back()->boundingBox();
    m_comingSoonCloud->setPosition({last.centre().x, last.maxY() - kComingSoonDepth * size.height});
}

void ZTLazyScrollLayer::moveForSmallOffset(float delta) {
    Point offset = getContentOffset();
    float& moved = along(offset, getStyle() == ZTScrollLayerStyle::Vertical ? Axis::Y : Axis::X);
    moved = std::min(m_bounds.start, std::max(m_bounds.end, moved + delta));
    getContainer()->setPosition(offset);
}

ZTScrollLayer::Edges ZTLazyScrollLayer::edges(Axis axis) const {
    return axis == stripAxis() ? m_bounds : ZTScrollLayer::edges(axis);
}

void ZTLazyScrollLayer::didPushEdge(bool start) {
    start ? lazyLoadPreThree() : lazyLoadNextThree();
}

float ZTLazyScrollLayer::limitGlide(Axis axis, float offset, float slack) {
    if (axis == Axis::X || axis != stripAxis()) return ZTScrollLayer::limitGlide(axis, offset, slack);
    const float limited = std::min(m_bounds.start + slack, std::max(m_bounds.end - slack, offset));
    if (limited != offset) {
        didPushEdge(offset > limited);
        stopGliding();
    }
    return limited;
}

void ZTLazyScrollLayer::lazyLoadNextThree() {
    if (m_rightIndex < lastIndex()) showLoadingCloud(false);
}

void ZTLazyScrollLayer::lazyLoadPreThree() {
    if (m_leftIndex > 0) showLoadingCloud(true);
}

void ZTLazyScrollLayer::showLoadingCloud(bool atStart) {
    if (m_loadingCloud) m_loadingCloud->removeFromParent();
    m_loadingCloud = Sprite::createWithFile("MainLayer/loadingcloud.pvr.ccz");
    const Size size = m_loadingCloud->getContentSize();
    auto* text = m_loadingCloud->addChild(
        Sprite::createWithFrameName(ZTLanguageHelper::localizedPicture("MainLayerUI/loading")));
    text->setPosition({size.width / 2, size.height / 3.5f});
    for (Sprite* sprite : {m_loadingCloud.get(), text}) sprite->setRotation(atStart ? 0 : 180);

    setTouchEnabled(false);
    m_loadingCloud->setPosition({winSize().width / 2, atStart ? size.height / 2 : winSize().height - size.height / 2});
    m_loadingCloud->setCascadeOpacityEnabled(true);
    m_loadingCloud->setOpacity(0);
    m_loadingCloud->runAction(fadeIn(kCloudFadeSeconds));
    scheduleOnce("load", kCloudFadeSeconds, [this, atStart] { atStart ? loadPreThree() : loadNextThree(); });
    if (getParent()) getParent()->addChild(m_loadingCloud);
}

void ZTLazyScrollLayer::loadNextThree() {
    for (int i = 0; i < kLoadedAtOnce && m_rightIndex < lastIndex(); ++i) extend(false);
    addComingSoonCloud();
    finishLoading();
}

void ZTLazyScrollLayer::loadPreThree() {
    for (int i = 0; i < kLoadedAtOnce && m_leftIndex > 0; ++i) {
        extend(true);
        log("%s", m_pictureNames[m_leftIndex].c_str());
    }
    finishLoading();
}

void ZTLazyScrollLayer::finishLoading() {
    updateBounds();
    if (m_loadingCloud) m_loadingCloud->runAction(fadeOut(kCloudFadeSeconds));
    scheduleOnce("restoreTouch", kCloudFadeSeconds, [this] { restoreTouch(); });
}

void ZTLazyScrollLayer::loadNextCallBack() {
    if (didLoadLastPicture()) loadNextThree();
}

void ZTLazyScrollLayer::loadPreCallBack() {
    if (didLoadLastPicture()) loadPreThree();
}

bool ZTLazyScrollLayer::didLoadLastPicture() {
    if (--m_pendingLoads != 0) return false;
    removeChildByTag(kLoadingVeilTag);
    restoreTouch();
    return true;
}
