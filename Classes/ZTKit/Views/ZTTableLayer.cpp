/*
 * Shows a vertical list of rows and keeps cells on screen just for those in view. reloadData asks
 * the source for the heights and notes where each row lies, counted down from the top;
 * refreshVisibleCells then keeps the cells still in view, asks the source for the missing ones and
 * sets aside those that left for reuse. The container's coordinates run upwards, so rows are
 * placed and found by way of its height. A press lights a cell until the finger moves or lifts.
 */
#include "ZTKit/Views/ZTTableLayer.h"

#include <algorithm>

using namespace engine;

namespace zentar {

ZTTableLayer::ZTTableLayer(Size viewSize, ZTTableLayerDataSource* source)
    : ZTScrollLayer(viewSize, viewSize), m_source(source) {
    setStyle(ZTScrollLayerStyle::Vertical);
    setClipToBounds(true);
}

void ZTTableLayer::setRowHeight(float height) {
    m_rowHeight = height > 0 ? height : 1;
    if (getParent()) reloadData();
}

void ZTTableLayer::reloadData() {
    const bool wasEmpty = m_rows.empty();
    const int count = m_source ? m_source->tableLayerNumberOfRows(*this) : 0;
    // A negative height for row 0 gives all rows the set height; without a source the count is 0
    // and nothing is asked. Otherwise no later row may give a negative height, since the search
    // for visible rows needs positions in rising order.
    const bool uniform = count <= 0 || m_source->tableLayerHeightForRow(*this, 0) < 0;
    m_rows.clear();
    float total = 0;
    for (int row = 0; row < count; ++row) {
        const float top = total;
        total += uniform ? m_rowHeight : m_source->tableLayerHeightForRow(*this, row);
        m_rows.push_back({top, total, row});
    }

    // One point more than the view, so that even a short list can be dragged.
    setContentSize({getBoundSize().width, std::max(total, getBoundSize().height + 1)});
    // A list that was empty starts at its top, which is the lowest offset; later reloads don't
    // jump there.
    if (wasEmpty) getContainer()->setPositionY(minOffsetY());
    refreshVisibleCells(true);
}

ZTTableLayerCell* ZTTableLayer::dequeueReusableCellWithIdentifier(std::string_view identifier) {
    const auto waiting = std::find_if(m_reusableCells.begin(), m_reusableCells.end(), [identifier](const auto& cell) {
        return cell->getReuseIdentifier() == identifier;
    });
    if (waiting == m_reusableCells.end()) return nullptr;
    ZTTableLayerCell* cell = *waiting;
    // Comes before the erase, which may drop the last hold on the cell.
    autorelease(cell);
    m_reusableCells.erase(waiting);
    return cell;
}

ZTTableLayerCell* ZTTableLayer::cellForRow(int row) const {
    const auto cell = m_visibleCells.find(row);
    return cell == m_visibleCells.end() ? nullptr : cell->second.get();
}

void ZTTableLayer::scrollToRow(int row, bool animated) {
    if (m_rows.empty()) reloadData();
    // With content of 1000 in a view of 300, a row 100 down gives -700 + 100 = -600. One 900 down
    // gives 200, which is cut to 0, the bottom of the list, where rows past the end lead too.
    const float offset = row < std::ssize(m_rows) ? minOffsetY() + (row > 0 ? m_rows[row].top : 0) : 0;
    setContentOffset({0, std::min(0.f, offset)}, animated);
}

std::vector<ZTTableLayer::ZTTableCellRowPosInfo> ZTTableLayer::getVisibleCellRowsInfo() const {
    const float viewBottom = getContainer()->getContentSize().height + getContentOffset().y;
    const float viewTop = viewBottom - getBoundSize().height;
    const auto first =
        std::partition_point(m_rows.begin(), m_rows.end(), [=](const auto& row) { return row.bottom <= viewTop; });
    return {first, std::partition_point(first, m_rows.end(), [=](const auto& row) { return row.top <= viewBottom; })};
}

void ZTTableLayer::refreshVisibleCells(bool reload) {
    auto leaving = std::exchange(m_visibleCells, {});
    if (reload) m_reusableCells.clear();

    for (const auto& [top, bottom, row] : getVisibleCellRowsInfo()) {
        if (!reload && leaving.contains(row)) {
            m_visibleCells.insert(leaving.extract(row));
        } else if (ZTTableLayerCell* cell = m_source ? m_source->tableLayerCellForRow(*this, row) : nullptr) {
            cell->setPosition({0, getContainer()->getContentSize().height - bottom});
            cell->setContentSize({getBoundSize().width, std::abs(bottom - top)});
            m_visibleCells[row] = addChild(cell);
        }
    }

    // A cell waits for one refresh: those that left now can be dequeued during the next, unless it
    // is a reload, and the rest are dropped.
    m_reusableCells.clear();
    for (const auto& [row, cell] : leaving) {
        m_reusableCells.push_back(cell);
        cell->removeFromParent();
    }
}

bool ZTTableLayer::onTouchBegan(const Touch& touch) {
    // A touch that the view refuses never ends here, and would leave its cell lit.
    if (!ZTScrollLayer::onTouchBegan(touch)) return false;
    for (const auto& [row, cell] : m_visibleCells) {
        if (!cell->worldBoundingBox().contains(touch.location)) continue;
        // Remembers whether the cell was lit already, so that letting go does not unselect it.
        m_pressed = Pressed{row, cell->getIsSelected()};
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void ZTTableLayer::onTouchMoved(const Touch& touch) {
    // A move ends the press, so a drag selects no row.
    release();
    ZTScrollLayer::onTouchMoved(touch);
}

void ZTTableLayer::onTouchEnded(const Touch& touch) {
    if (m_pressed && m_tableDelegate) m_tableDelegate->tableLayerDidSelectedRow(*this, m_pressed->row);
    release();
    ZTScrollLayer::onTouchEnded(touch);
}

void ZTTableLayer::release() {
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    // Looked up by row, as the delegate may have reloaded the table and replaced the cell since
    // the press.
    if (ZTTableLayerCell* cell = pressed && !pressed->wasSelected ? cellForRow(pressed->row) : nullptr)
        cell->setSelected(false, true);
}

}  // namespace zentar
