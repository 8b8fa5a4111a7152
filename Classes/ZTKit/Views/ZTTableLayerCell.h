/// A row of a table, which can be used again for another row, and shows a background while it is selected.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace zentar {

class ZTTableLayerCell : public engine::Node {
public:
    explicit ZTTableLayerCell(std::string_view identifier = {}) : m_reuseIdentifier(identifier) {}
    static ZTTableLayerCell* create(std::string_view identifier = {}) {
        return engine::make<ZTTableLayerCell>(identifier);
    }

    const std::string& getReuseIdentifier() const { return m_reuseIdentifier; }
    bool getIsSelected() const { return m_selected; }
    void setSelected(bool selected, bool animated);
    engine::Node* getSelectedBGNode() const { return m_selectedBackground; }
    void setSelectedBGNode(engine::Node* node);
    void setContentSize(engine::Size size) override;

private:
    std::string m_reuseIdentifier;
    engine::RefPtr<engine::Node> m_selectedBackground;
    bool m_selected = false;
};

}  // namespace zentar
