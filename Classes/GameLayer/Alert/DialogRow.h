/// A row of a dialog's table: it fades with the dialog, and has a menu that hears of a touch before the table does.
#pragma once

#include "GameLayer/Alert/Dialog.h"
#include "ZTKit/Views/ZTTableLayer.h"
#include "ZTKit/Views/ZTTableLayerCell.h"

class DialogRow : public zentar::ZTTableLayerCell {
public:
    /// A table for the dialog, anchored at its centre, whose rows are a picture's height and a gap apart.
    static zentar::ZTTableLayer* createTable(engine::Size size, zentar::ZTTableLayerDataSource& source,
                                             std::string_view rowPicture, float gap);

protected:
    /// The dialog must outlive its rows.
    DialogRow(const Dialog& dialog, std::string_view picture);

    engine::Size getPictureSize() const { return m_pictureSize; }
    engine::Point at(float x, float y) const { return m_dialog.at(x, y); }
    float scaled(float length) const { return m_dialog.scaled(length); }
    template <class T>
    T* place(T* node, engine::Point position) {
        return placeOn(this, node, position);
    }
    engine::MenuItem* addButton(engine::MenuItem* item, engine::Point position, engine::MenuItem::Callback action);

private:
    const Dialog& m_dialog;
    engine::Size m_pictureSize;
    engine::Menu* m_menu;
};
