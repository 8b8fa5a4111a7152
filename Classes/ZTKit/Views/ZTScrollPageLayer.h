/// A row or column of equal pages that snaps to one when released; a fling turns one page further.
#pragma once

#include "ZTKit/Views/ZTViewport.h"

namespace zentar {

// Static ignores drags and has one position for all pages; the others name the axis that the pages
// lie along.
enum class ZTScrollPageLayerStyle { Static, Horizontal, Vertical };

class ZTScrollPageLayer;

// Hears of drags, scrolling and page moves. The bodies are empty, so a delegate overrides just the
// calls it needs.
class ZTScrollPageLayerDelegate {
public:
    virtual void pageLayerWillBeginDragging(ZTScrollPageLayer&) {}
    virtual void pageLayerDidEndDragging(ZTScrollPageLayer&) {}
    virtual void pageLayerWillMoveToPage(ZTScrollPageLayer&, int /*page*/) {}
    virtual void pageLayerDidMoveToPage(ZTScrollPageLayer&, int /*page*/) {}
    virtual void pageLayerDidScroll(ZTScrollPageLayer&) {}

protected:
    // Protected and not virtual, so a delegate cannot be deleted through this type and the layer
    // cannot own it.
    ~ZTScrollPageLayerDelegate() = default;
};

class ZTScrollPageLayer : public ZTViewport {
public:
    ZTScrollPageLayer(engine::Size viewSize, engine::Size pageSize, int numberOfPages);
    static ZTScrollPageLayer* create(engine::Size viewSize = engine::winSize()) { return create(viewSize, viewSize); }
    static ZTScrollPageLayer* create(engine::Size viewSize, engine::Size pageSize, int numberOfPages = 1) {
        return engine::make<ZTScrollPageLayer>(viewSize, pageSize, numberOfPages);
    }

    ZTScrollPageLayerDelegate* getDelegate() const { return m_delegate; }
    // Kept as a bare pointer, so clear it before the delegate is destroyed.
    void setDelegate(ZTScrollPageLayerDelegate* delegate) { m_delegate = delegate; }
    bool getClipToBounds() const { return clipsToBounds(); }
    bool getScrollEnabled() const { return m_scrollEnabled; }
    // Turning this off refuses new drags and ignores further moves of a running one, whose release
    // still snaps to a page. Moves asked for in code still work.
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    float getBouncesRate() const { return m_bouncesRate; }
    void setBouncesRate(float rate);
    ZTScrollPageLayerStyle getStyle() const { return m_style; }
    void setStyle(ZTScrollPageLayerStyle style);
    engine::Size getPageSize() const { return m_pageSize; }
    void setPageSize(engine::Size size);
    void setBoundSize(engine::Size size);
    // Resizes the view, since the container's size follows from the page size and the number of
    // pages.
    void setContentSize(engine::Size size) override { setBoundSize(size); }
    int getNumberOfPage() const { return m_numberOfPages; }
    void setNumberOfPage(int count);

    int getPage() const { return m_page; }
    // Jumps there and reports a scroll, but makes neither of the delegate's calls about moving to
    // a page.
    void setPage(int page) { scrollToPage(page, false); }
    void scrollToPage(int page, bool animated);
    void moveToPage(int page);
    /// Ends a move that `moveToPage` began.
    void didMoveToPage(int page);
    /// Where the container rests with that page centred in the view.
    engine::Point positionForPage(int page) const;
    int pageForPosition(engine::Point position) const;
    /// The last page's rest.
    float minOffsetX() const { return restOf(Axis::X, m_numberOfPages - 1); }
    float minOffsetY() const { return restOf(Axis::Y, m_numberOfPages - 1); }

    bool onTouchBegan(const engine::Touch& touch) override { return m_scrollEnabled && beginDrag(touch); }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // Static counts as horizontal here.
    Axis axis() const { return m_style == ZTScrollPageLayerStyle::Vertical ? Axis::Y : Axis::X; }
    int clampPage(int page) const;
    float minOffset() const { return axis() == Axis::X ? minOffsetX() : minOffsetY(); }
    float restOf(int page) const { return restOf(axis(), page); }
    float restOf(Axis pages, int page) const;
    float visiblePageLength() const;
    void layOut();
    void checkingScroll();
    void didScroll();

    ZTScrollPageLayerDelegate* m_delegate = nullptr;
    ZTScrollPageLayerStyle m_style = ZTScrollPageLayerStyle::Horizontal;
    engine::Size m_pageSize;
    int m_numberOfPages;
    // Runs from 0 to the last page, and is 0 when there are none. It changes as an animated move
    // starts, not when it ends.
    int m_page = 0;
    // Caps both the share of a drag that counts past the first or last page and, as a share of the
    // visible page length, how far the pull may go.
    float m_bouncesRate = 0.5f;
    bool m_scrollEnabled = true;
};

}  // namespace zentar
