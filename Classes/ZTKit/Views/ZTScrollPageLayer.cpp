/*
 * Lays equal pages out along one axis of a container and rests with one of them centred in the
 * view. A drag moves the container, damped beyond the first and last rest; the release picks a
 * page from the position, goes one further for a fling and animates there through moveToPage.
 * Changes to the layout put the container straight back on the current page, except during a drag,
 * when the position is left to the finger.
 */
#include "ZTKit/Views/ZTScrollPageLayer.h"

#include <algorithm>

#include "engine/time/Actions.h"

using namespace engine;

namespace zentar {
namespace {

constexpr std::string_view kScrollCheck = "checkingScroll";
constexpr float kScrollCheckInterval = 1.f / 30;
constexpr int kMoveTag = 10;
constexpr float kMoveSeconds = 0.7f;
constexpr float kFlingSpeed = 350;

}  // namespace

ZTScrollPageLayer::ZTScrollPageLayer(Size viewSize, Size pageSize, int numberOfPages)
    : ZTViewport(viewSize), m_pageSize(pageSize), m_numberOfPages(std::max(0, numberOfPages)) {
    layOut();
}

void ZTScrollPageLayer::setBouncesRate(float rate) {
    m_bouncesRate = std::clamp(rate, 0.f, 1.f);
}

void ZTScrollPageLayer::setStyle(ZTScrollPageLayerStyle style) {
    m_style = style;
    layOut();
}

void ZTScrollPageLayer::setPageSize(Size size) {
    m_pageSize = size;
    layOut();
}

void ZTScrollPageLayer::setBoundSize(Size size) {
    Node::setContentSize(atLeastOne(size));
    layOut();
}

void ZTScrollPageLayer::setNumberOfPage(int count) {
    m_numberOfPages = std::max(0, count);
    m_page = clampPage(m_page);
    layOut();
}

void ZTScrollPageLayer::layOut() {
    Point extent{m_pageSize.width, m_pageSize.height};
    along(extent, axis()) *= static_cast<float>(m_numberOfPages);
    getContainer()->setContentSize({extent.x, extent.y});
    if (!m_dragging) scrollToPage(m_page, false);
}

void ZTScrollPageLayer::scrollToPage(int page, bool animated) {
    m_page = clampPage(page);
    if (animated) return moveToPage(m_page);
    getContainer()->setPosition(positionForPage(m_page));
    didScroll();
}

void ZTScrollPageLayer::moveToPage(int page) {
    page = clampPage(page);
    if (m_delegate) m_delegate->pageLayerWillMoveToPage(*this, page);
    // Moves add up, so one that is still under way would carry the container off its page.
    getContainer()->stopActionByTag(kMoveTag);
    // A move that is cut short never reaches its final call, so the delegate may hear that a move
    // will happen and not that it did.
    getContainer()->runAction(sequence(ease(Ease::ExponentialOut, moveTo(kMoveSeconds, positionForPage(page))),
                                       call([this, page] { didMoveToPage(page); })),
                              kMoveTag);
    m_page = page;
    // The action moves the container without reporting it, so this check does, 30 times a second,
    // until the move is over.
    if (m_delegate)
        schedule(
            kScrollCheck, [this](float) { checkingScroll(); }, kScrollCheckInterval);
}

void ZTScrollPageLayer::didMoveToPage(int page) {
    if (m_delegate) m_delegate->pageLayerDidMoveToPage(*this, page);
}

int ZTScrollPageLayer::clampPage(int page) const {
    // The outer max gives 0 when there are no pages and the upper limit is -1.
    return std::max(0, std::min(page, m_numberOfPages - 1));
}

float ZTScrollPageLayer::restOf(Axis pages, int page) const {
    const float length = along(m_pageSize, pages);
    return (along(getBoundSize(), pages) - length) / 2 - static_cast<float>(clampPage(page)) * length;
}

float ZTScrollPageLayer::visiblePageLength() const {
    return std::min(along(m_pageSize, axis()), along(getBoundSize(), axis()));
}

Point ZTScrollPageLayer::positionForPage(int page) const {
    Point position;
    if (m_style != ZTScrollPageLayerStyle::Static) along(position, axis()) = restOf(page);
    return position;
}

int ZTScrollPageLayer::pageForPosition(Point position) const {
    const float length = along(m_pageSize, axis());
    // The next page takes over once half the visible page length has gone past the first rest.
    // With a view of 300 and pages of 200, that rest is 50: a position of -40 gives -10 and page
    // 0, while -60 gives 10, and 10 / 200 cut to 0, plus 1, is page 1.
    const float pastFirstPage = restOf(0) - visiblePageLength() / 2 - along(position, axis());
    if (length <= 0 || pastFirstPage < 0) return 0;
    return clampPage(static_cast<int>(pastFirstPage / length) + 1);
}

void ZTScrollPageLayer::onTouchMoved(const Touch& touch) {
    if (!m_scrollEnabled || m_numberOfPages == 0 || m_style == ZTScrollPageLayerStyle::Static) return;
    if (!std::exchange(m_dragging, true) && m_delegate) m_delegate->pageLayerWillBeginDragging(*this);

    Point delta;
    float& move = along(delta, axis()) = along(touch.delta(), axis());
    const float wanted = along(getContainer()->getPosition(), axis()) + move;
    if (const float over = move > 0 ? wanted - restOf(0) : minOffset() - wanted; over > 0) {
        const float reach = visiblePageLength();
        // At a rate of 0.5 and a visible length of 300, a pull to 60 points past the rest is
        // halved and one to more than 150 is dropped. A rate of 0 allows no pull past the ends.
        move *= reach <= 0 || over > m_bouncesRate * reach ? 0 : std::min(m_bouncesRate, (reach - over) / reach);
    }
    getContainer()->setPosition(getContainer()->getPosition() + delta);
    noteMove(delta);
    didScroll();
}

void ZTScrollPageLayer::onTouchEnded(const Touch& /*touch*/) {
    // Cleared before the delegate is told, so that a layout change made there puts the container
    // on its page again.
    m_dragging = false;
    const float velocity = along(releaseVelocity(0), axis());
    if (m_delegate) m_delegate->pageLayerDidEndDragging(*this);

    int page = pageForPosition(getContainer()->getPosition());
    const float pastRest = along(getContainer()->getPosition(), axis()) - restOf(page);
    getContainer()->stopAllActions();
    unschedule(kScrollCheck);
    // The page found may already be the next one. With view and pages of 300, a release at -330
    // with a speed of -500 finds page 1, 30 past its rest, and goes on to 2; at -480 it finds page
    // 2, short of its rest, and stays with it.
    if (pastRest < 0 && velocity <= -kFlingSpeed) ++page;
    if (pastRest > 0 && velocity >= kFlingSpeed) --page;
    moveToPage(page);
}

void ZTScrollPageLayer::checkingScroll() {
    if (getContainer()->hasActionWithTag(kMoveTag))
        didScroll();
    else
        unschedule(kScrollCheck);
}

void ZTScrollPageLayer::didScroll() {
    if (m_delegate) m_delegate->pageLayerDidScroll(*this);
}

}  // namespace zentar
