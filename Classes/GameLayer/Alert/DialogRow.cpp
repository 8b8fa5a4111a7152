/*
 * Makes scrolling tables and the rows in them, each row with a menu of its own. The row's opacity
 * and the state of its menu are copied from the dialog by a scheduled update, so the dialog must
 * outlive its rows.
 */
#include "GameLayer/Alert/DialogRow.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kMenuZOrder = 10;
constexpr int kRowMenuTouchPriority = -255;

/// Takes no touch on the part of its row that has scrolled out of sight.
class RowMenu final : public Menu {
    bool onTouchBegan(const Touch& touch) override {
        // Every viewport above the row is asked, and one that does not contain the touch is enough
        // to refuse it.
        for (const Node* node = getParent(); node; node = node->getParent()) {
            const auto* view = dynamic_cast<const ZTViewport*>(node);
            if (view && !view->getViewRect().contains(touch.location)) return false;
        }
        return Menu::onTouchBegan(touch);
    }
};

}  // namespace

ZTTableLayer* DialogRow::createTable(Size size, ZTTableLayerDataSource& source, std::string_view rowPicture,
                                     float gap) {
    ZTTableLayer* table = anchored(ZTTableLayer::create(size, &source), kAnchorCentre);
    table->setIgnoreAnchorForPosition(false);
    // The sprite is made only to be measured: a picture 200 high with a gap of 10 gives rows of
    // 210.
    table->setRowHeight(sprite(rowPicture)->getContentSize().height + gap);
    table->setTouchPriority(kAlertTouchPriority - 1);
    return table;
}

DialogRow::DialogRow(const Dialog& dialog, std::string_view picture)
    : m_dialog(dialog),
      m_pictureSize(addChild(anchored(sprite(picture), kAnchorBottomLeft))->getContentSize()),
      m_menu(placeOn(this, make<RowMenu>(), {}, kMenuZOrder)) {
    m_menu->setTouchPriority(kRowMenuTouchPriority);
    setCascadeOpacityEnabled(true);
    schedule("updateForOpcity", [this](float) {
        setOpacity(m_dialog.getBackgroundNode()->getOpacity());
        // Buttons in the rows thus go dead with the dialog, as when slideBack disables an opener.
        m_menu->setEnabled(m_dialog.isEnabled());
    });
}

MenuItem* DialogRow::addButton(MenuItem* item, Point position, MenuItem::Callback action) {
    item->setCallback(std::move(action));
    // The menu and the picture's lower left corner both lie at the row's origin, so positions
    // count from that corner.
    return placeOn(m_menu, item, position);
}
