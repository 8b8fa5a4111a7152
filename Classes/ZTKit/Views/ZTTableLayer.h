/// A vertical list that keeps cells only for the rows in view, and recycles those that scroll out.
#pragma once

#include <map>
#include <optional>

#include "ZTKit/Views/ZTScrollLayer.h"
#include "ZTKit/Views/ZTTableLayerCell.h"

namespace zentar {

class ZTTableLayer;

inline constexpr float kZTTableLayerSameRowHeight = -1;

class ZTTableLayerDataSource {
public:
    virtual int tableLayerNumberOfRows(ZTTableLayer& table) = 0;
    /// Null leaves the row empty.
    virtual ZTTableLayerCell* tableLayerCellForRow(ZTTableLayer& table, int row) = 0;
    virtual float tableLayerHeightForRow(ZTTableLayer&, int /*row*/) { return kZTTableLayerSameRowHeight; }

protected:
    ~ZTTableLayerDataSource() = default;
};

class ZTTableLayerDelegate {
public:
    virtual void tableLayerDidSelectedRow(ZTTableLayer&, int /*row*/) {}

protected:
    ~ZTTableLayerDelegate() = default;
};

class ZTTableLayer : public ZTScrollLayer {
public:
    /// Distances from the top of the content.
    struct ZTTableCellRowPosInfo {
        float top;
        float bottom;
        int row;
    };

    ZTTableLayer(engine::Size viewSize, ZTTableLayerDataSource* source);
    static ZTTableLayer* create(engine::Size viewSize, ZTTableLayerDataSource* source = nullptr) {
        return engine::make<ZTTableLayer>(viewSize, source);
    }

    ZTTableLayerDataSource* getTableDataSource() const { return m_source; }
    void setTableDataSource(ZTTableLayerDataSource* source) { m_source = source; }
    ZTTableLayerDelegate* getTableDelegate() const { return m_tableDelegate; }
    void setTableDelegate(ZTTableLayerDelegate* delegate) { m_tableDelegate = delegate; }
    float getRowHeight() const { return m_rowHeight; }
    void setRowHeight(float height);

    /// Keeps the scroll position, unless there were no rows before.
    void reloadData();
    ZTTableLayerCell* dequeueReusableCellWithIdentifier(std::string_view identifier);
    /// Null when the row is not in view.
    ZTTableLayerCell* cellForRow(int row) const;
    void scrollToRow(int row, bool animated);
    std::vector<ZTTableCellRowPosInfo> getVisibleCellRowsInfo() const;
    void refreshVisibleCells(bool reload);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override { reloadData(); }
    void containerDidScroll() override { refreshVisibleCells(false); }

private:
    struct Pressed {
        int row;
        bool wasSelected;
    };

    void release();

    ZTTableLayerDataSource* m_source;
    ZTTableLayerDelegate* m_tableDelegate = nullptr;
    float m_rowHeight = 44;
    std::vector<ZTTableCellRowPosInfo> m_rows;
    std::map<int, engine::RefPtr<ZTTableLayerCell>> m_visibleCells;
    std::vector<engine::RefPtr<ZTTableLayerCell>> m_reusableCells;
    std::optional<Pressed> m_pressed;
};

}  // namespace zentar
