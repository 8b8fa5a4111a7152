/// The form in which a level's properties are edited; it covers the window.
#pragma once

#include "GameLayer/Tools/Document/LevelProperties.h"
#include "engine/scene/Menu.h"

class BasicInfoLayer final : public engine::Layer {
public:
    /// The properties must outlive the form, which changes them in place.
    BasicInfoLayer(int level, LevelProperties& properties, std::function<void()> onDone);

    /// Builds the goal rows anew from the properties.
    void refreshTarget();

private:
    void addHeading(int level);
    void addNumbers();
    void addColourToggles();
    void addExhaustedSwitch();
    void addGoal(int slot, engine::Node* face, int& need);
    void addCollectGoal(int slot);

    LevelProperties& m_properties;
    engine::Node* m_goalPanel;
    engine::Menu* m_goalMenu;
    engine::Menu* m_menu;
};
