/// The form in which a level's properties are edited; it covers the window.
#pragma once

#include <utility>
#include <vector>

#include "GameLayer/Tools/Document/LevelProperties.h"
#include "engine/scene/Menu.h"

namespace engine {
class EditBox;
}
class TextItem;

class BasicInfoLayer final : public engine::Layer {
public:
    /// The properties must outlive the form, which changes them in place.
    BasicInfoLayer(int level, LevelProperties& properties, std::function<void()> basicInfoDone);

    /// Builds the goal rows anew from the properties.
    void refreshTarget();

    void editBoxEditingDidBegin(engine::EditBox* box);
    void editBoxEditingDidEnd(engine::EditBox* box);
    void editBoxTextChanged(engine::EditBox* box);
    /// Stores the number that the box's text begins with as the property that it shows, and shows the number stored.
    /// Leaving a box in any way but a cancel comes here.
    void editBoxReturn(engine::EditBox* box);

private:
    using Getter = int (LevelProperties::*)() const;
    using Setter = void (LevelProperties::*)(int);
    using Boxes = std::vector<std::pair<engine::EditBox*, Setter>>;

    void addHeading(int level);
    void addNumbers();
    void addColourToggles();
    void addExhaustedSwitch();
    void addGoal(int slot, engine::Node* face, Getter get, Setter set);
    engine::EditBox* numberBox(Getter get, Setter set, Boxes& boxes);

    void changeLimitType(TextItem* item);
    void chooseCollect1() { stepCollectKind(0); }
    void chooseCollect2() { stepCollectKind(1); }
    void chooseCollect3() { stepCollectKind(2); }
    void chooseCollect4() { stepCollectKind(3); }
    void stepCollectKind(std::size_t slot);
    void chooseDot1(engine::MenuItemToggle* toggle) { m_properties.setDot1Able(toggle->getSelectedIndex() == 1); }
    void chooseDot2(engine::MenuItemToggle* toggle) { m_properties.setDot2Able(toggle->getSelectedIndex() == 1); }
    void chooseDot3(engine::MenuItemToggle* toggle) { m_properties.setDot3Able(toggle->getSelectedIndex() == 1); }
    void chooseDot4(engine::MenuItemToggle* toggle) { m_properties.setDot4Able(toggle->getSelectedIndex() == 1); }
    void chooseDot5(engine::MenuItemToggle* toggle) { m_properties.setDot5Able(toggle->getSelectedIndex() == 1); }
    void chooseDot6(engine::MenuItemToggle* toggle) { m_properties.setDot6Able(toggle->getSelectedIndex() == 1); }
    void chooseExhausted(TextItem* item);

    LevelProperties& m_properties;
    engine::Node* m_goalPanel;
    engine::Menu* m_goalMenu;
    engine::Menu* m_menu;
    /// Those of the goal rows, which go with them.
    Boxes m_goalBoxes;
    Boxes m_boxes;
};
