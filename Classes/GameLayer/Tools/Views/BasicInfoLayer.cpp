/*
 * Lays out a form at fixed places and writes each change straight into the LevelProperties it was
 * given. Number boxes are tied to a property by a getter, which fills them once, and a setter,
 * which editBoxReturn looks up when editing is over. The goal rows depend on the level type, so
 * they have a panel, a menu and a box list of their own, which refreshTarget empties and fills
 * again. Everything else is built once in the constructor. Switches and menu items call a method
 * that changes the property and, where needed, the caption or the goal rows.
 */
#include "GameLayer/Tools/Views/BasicInfoLayer.h"

#include <algorithm>

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/Widgets/GoalPanel.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/EditBox.h"

using namespace engine;

namespace {

/// A row has two fields, each a name and a value beside it.
constexpr float kLeft = 20;
constexpr float kRight = 368;
// From a field's name to its value. In the left column a box starts at 250 and, being 100 wide,
// ends at 350, just short of the right column at 368.
constexpr Point kToValue{230, 0};
// Indexed by goal slot, two to a row. A collect level uses all four, a key level the first two and
// the other types only the first.
constexpr std::array<Point, 4> kGoalPlaces{{{kLeft, 800}, {kRight, 800}, {kLeft, 760}, {kRight, 760}}};
constexpr Point kDonePlace{590, 980};
constexpr Point kFirstColourPlace{150, 600};
constexpr Point kToNextColour{70, 0};
constexpr Point kTickPlace{35, 0};

constexpr float kFontSize = 28;
constexpr float kPictureScale = 0.6f;
constexpr Size kBoxSize{100, 35};
constexpr float kBoxFontSize = 20;
// Eight digits reach 99999999 at most, which fits an int of 32 bits.
constexpr std::size_t kMostDigits = 8;
/// The buttons lie over the labels and boxes.
constexpr int kMenuZOrder = 10;

// Positions an element by its bottom left corner and returns it with its own type, so that it can
// be created, placed and kept in one expression.
template <class T>
T* place(Node* parent, T* element, Point corner) {
    return placeOn(parent, anchored(element, kAnchorBottomLeft), corner);
}

template <class T>
T* shrunk(T* picture) {
    picture->setScale(kPictureScale);
    return picture;
}

Label* formLabel(std::string_view text) {
    return toolLabel(text, kFontSize);
}

MenuItem* colourFace(DotType colour, bool ticked) {
    // The picture is given as a function that makes a new sprite on each call. It captures by
    // value, so it does not depend on this call's parameters still being there.
    return button(Pressed::Tinted, [=] {
        Sprite* dot = sprite(DotSprite::frameNameOf(colour));
        if (ticked) place(dot, sprite("PlayLayerUI/choosed.png"), kTickPlace);
        return dot;
    });
}

const char* nameOf(LevelType type) {
    switch (type) {
        case kLevelTypeScore: return "分数";
        case kLevelTypeCollect: return "收集元素";
        case kLevelTypeIce: return "清除冰块";
        case kLevelTypeKey: return "钥匙收集";
    }
    // Reached only by a value outside the four types above.
    return "?";
}

const char* yesOrNo(bool yes) {
    return yes ? "是" : "否";
}

}  // namespace

// The initialisers add the goal panel and both menus to the layer, so they exist before the body
// places anything on them.
BasicInfoLayer::BasicInfoLayer(int level, LevelProperties& properties, std::function<void()> basicInfoDone)
    : m_properties(properties),
      m_goalPanel(addChild(Node::create())),
      m_goalMenu(addChild(toolMenu(), kMenuZOrder)),
      m_menu(addChild(toolMenu(), kMenuZOrder)) {
    // Behind the labels and boxes, which are added at the default depth.
    addChild(ColorLayer::create(kBlack), -1);
    placeOn(m_menu, TextItem::create("完成", std::move(basicInfoDone)), kDonePlace);
    addHeading(level);
    // Fills the goal rows for the first time; later calls come from a change of type or of a
    // collect kind.
    refreshTarget();
    addColourToggles();
    addNumbers();
    addExhaustedSwitch();
}

void BasicInfoLayer::addHeading(int level) {
    constexpr Point kLevelPlace{kLeft, 920};
    constexpr Point kTypePlace{kRight, 920};
    place(this, formLabel("关卡ID"), kLevelPlace);
    place(this, formLabel(std::to_string(level)), kLevelPlace + kToValue);
    place(this, formLabel("关卡类型"), kTypePlace);
    TextItem* type =
        place(m_menu, TextItem::create(nameOf(m_properties.getLevelType()), {}, kFontSize), kTypePlace + kToValue);
    // Set after creation because the callback needs the item itself, to change its caption.
    type->setCallback([this, type] { changeLimitType(type); });
    place(this, formLabel("关卡目标："), {kLeft, 840});
}

void BasicInfoLayer::addNumbers() {
    struct Field {
        const char* name;
        Point corner;
        Getter get;
        Setter set;
    };
    using P = LevelProperties;
    // One row for each number that does not depend on the level type. A further one needs a row
    // here with a free place and a matching getter and setter of int.
    static constexpr Field kFields[] = {
        {"步数", {kLeft, 880}, &P::getLimitNum, &P::setLimitNum},
        {"收集物品同屏MAX", {kLeft, 560}, &P::getItemMAXCount, &P::setItemMAXCount},
        {"收集物品概率", {kRight, 560}, &P::getItemCreatedProbability, &P::setItemCreatedProbability},
        {"一星分数", {kLeft, 520}, &P::getOneStarScore, &P::setOneStarScore},
        {"二星分数", {kLeft, 480}, &P::getTwoStarScore, &P::setTwoStarScore},
        {"三星分数", {kLeft, 440}, &P::getThreeStarScore, &P::setThreeStarScore},
        {"一星生命奖励", {kRight, 520}, &P::getOneStarLives, &P::setOneStarLives},
        {"二星生命奖励", {kRight, 480}, &P::getTwoStarLives, &P::setTwoStarLives},
        {"三星生命奖励", {kRight, 440}, &P::getThreeStarLives, &P::setThreeStarLives},
        {"一星金币奖励", {kLeft, 400}, &P::getOneStarCoins, &P::setOneStarCoins},
        {"二星金币奖励", {kLeft, 360}, &P::getTwoStarCoins, &P::setTwoStarCoins},
        {"三星金币奖励", {kLeft, 320}, &P::getThreeStarCoins, &P::setThreeStarCoins},
        {"黑点点最大数量", {kLeft, 280}, &P::getBlackMAXCount, &P::setBlackMAXCount},
        {"黑点点概率", {kRight, 280}, &P::getBlackCreatedProbability, &P::setBlackCreatedProbability},
    };
    for (const Field& field : kFields) {
        place(this, formLabel(field.name), field.corner);
        // These boxes go into m_boxes, which refreshTarget leaves alone, so they last through a
        // change of level type.
        place(this, numberBox(field.get, field.set, m_boxes), field.corner + kToValue);
    }
}

void BasicInfoLayer::addColourToggles() {
    struct Colour {
        DotType colour;
        bool (LevelProperties::*able)() const;
        void (BasicInfoLayer::*choose)(MenuItemToggle*);
    };
    // Each colour must stand beside the getter and chooser of its own number, since the toggle is
    // drawn from the first, set from the second and stored through the third.
    static constexpr Colour kColours[] = {
        {kDotGreen, &LevelProperties::getDot1Able, &BasicInfoLayer::chooseDot1},
        {kDotBlue, &LevelProperties::getDot2Able, &BasicInfoLayer::chooseDot2},
        {kDotYellow, &LevelProperties::getDot3Able, &BasicInfoLayer::chooseDot3},
        {kDotBrown, &LevelProperties::getDot4Able, &BasicInfoLayer::chooseDot4},
        {kDotRed, &LevelProperties::getDot5Able, &BasicInfoLayer::chooseDot5},
        {kDotPurple, &LevelProperties::getDot6Able, &BasicInfoLayer::chooseDot6},
    };
    place(this, formLabel("点点种类："), {kLeft, kFirstColourPlace.y});
    Point corner = kFirstColourPlace;
    for (const Colour& entry : kColours) {
        auto* toggle = MenuItemToggle::create({colourFace(entry.colour, false), colourFace(entry.colour, true)});
        // False selects the plain face at 0 and true the ticked one at 1, the index that the
        // chooseDot methods test for.
        toggle->setSelectedIndex((m_properties.*entry.able)());
        toggle->setCallback([this, toggle, choose = entry.choose] { (this->*choose)(toggle); });
        place(m_menu, shrunk(toggle), corner);
        // The toggles stand 70 apart, at 150, 220 and so on up to 500 for the sixth.
        corner += kToNextColour;
    }
}

void BasicInfoLayer::addExhaustedSwitch() {
    constexpr Point kPlace{kRight, 360};
    place(this, formLabel("是否耗尽步数"), kPlace);
    TextItem* item = place(m_menu, TextItem::create(yesOrNo(m_properties.getExhausted())), kPlace + kToValue);
    // The item is captured so that chooseExhausted can change its caption in place.
    item->setCallback([this, item] { chooseExhausted(item); });
}

// What has been stored survives, as the new boxes are filled from the properties.
void BasicInfoLayer::refreshTarget() {
    m_goalPanel->removeAllChildren();
    m_goalMenu->removeAllChildren();
    // The list holds plain pointers to boxes that were just removed with the panel's children, so
    // it has to be emptied along with them.
    m_goalBoxes.clear();
    using P = LevelProperties;
    switch (m_properties.getLevelType()) {
        case kLevelTypeScore: addGoal(0, formLabel("达到分数："), &P::getScoreTargetNum, &P::setScoreTargetNum); break;
        case kLevelTypeCollect: {
            struct Slot {
                void (BasicInfoLayer::*choose)();
                TargetType (P::*kind)() const;
                Getter get;
                Setter set;
            };
            // Ties each slot to its own methods; the row's position in the table is also its index
            // in kGoalPlaces.
            static constexpr Slot kSlots[] = {
                {&BasicInfoLayer::chooseCollect1, &P::getCollect1KindNum, &P::getCollect1Num, &P::setCollect1Num},
                {&BasicInfoLayer::chooseCollect2, &P::getCollect2KindNum, &P::getCollect2Num, &P::setCollect2Num},
                {&BasicInfoLayer::chooseCollect3, &P::getCollect3KindNum, &P::getCollect3Num, &P::setCollect3Num},
                {&BasicInfoLayer::chooseCollect4, &P::getCollect4KindNum, &P::getCollect4Num, &P::setCollect4Num},
            };
            for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
                const Slot& entry = kSlots[slot];
                const std::string picture = goalDotPicture((m_properties.*entry.kind)());
                // A tap steps the slot's kind and then rebuilds the goal rows, which replaces this
                // item with one showing the new kind. The two states get a sprite each, since a
                // node can have only one parent.
                auto* kind = MenuItemSprite::create(sprite(picture), sprite(picture),
                                                    [this, choose = entry.choose] { (this->*choose)(); });
                // The picture goes into the menu because it can be tapped, while its number box
                // goes into the panel. Both are cleared by refreshTarget.
                place(m_goalMenu, shrunk(kind), kGoalPlaces[slot]);
                place(m_goalPanel, numberBox(entry.get, entry.set, m_goalBoxes), kGoalPlaces[slot] + kToValue);
            }
            break;
        }
        case kLevelTypeIce:
            addGoal(0, shrunk(sprite("GameRes/ice1.png")), &P::getIceTargetNum, &P::setIceTargetNum);
            break;
        case kLevelTypeKey:
            addGoal(0, shrunk(sprite("Dots/9.png")), &P::getKeyTargetNum, &P::setKeyTargetNum);
            // Crowns take the second place, to the right of the keys. Either count may be 0, and
            // that goal is then left out of the level's targets.
            addGoal(1, shrunk(sprite("Dots/10.png")), &P::getCrownTargetNum, &P::setCrownTargetNum);
            break;
    }
}

// For goals of a fixed kind: the face is only a picture or label, so it goes into the panel rather
// than the menu.
void BasicInfoLayer::addGoal(int slot, Node* face, Getter get, Setter set) {
    place(m_goalPanel, face, kGoalPlaces[slot]);
    place(m_goalPanel, numberBox(get, set, m_goalBoxes), kGoalPlaces[slot] + kToValue);
}

// Makes a box that shows the property read by the getter and enters it with its setter in the
// given list. The caller still has to place it, and must pass the list that is emptied when the
// box is removed.
EditBox* BasicInfoLayer::numberBox(Getter get, Setter set, Boxes& boxes) {
    SpriteFrame* background = shared<SpriteFrameCache>().get("GameRes/keng_middle.png");
    EditBox* box = EditBox::create(kBoxSize, NineSliceSprite::create(background));
    box->setFont(kBoxFontSize, kToolRed);
    box->setNumeric(true);
    box->setMaxLength(kMostDigits);
    box->setText(std::to_string((m_properties.*get)()));
    // Ahead of the form's buttons, so that a tap on one of them first ends the editing.
    box->setTouchPriority(kToolMenuPriority - 1);
    box->setOnEditingBegan([this, box] { editBoxEditingDidBegin(box); });
    box->setOnChanged([this, box] { editBoxTextChanged(box); });
    box->setOnEditingEnded([this, box] { editBoxEditingDidEnd(box); });
    box->setOnReturn([this, box] { editBoxReturn(box); });
    // Without this entry editBoxReturn would find no setter, and the typed number would not be
    // stored.
    boxes.emplace_back(box, set);
    return box;
}

void BasicInfoLayer::editBoxEditingDidBegin(EditBox*) {
    log("editBoxEditingDidBegin");
}

void BasicInfoLayer::editBoxEditingDidEnd(EditBox*) {
    log("editBoxEditingDidEnd");
}

// Half-typed text is only logged; the property changes in editBoxReturn.
void BasicInfoLayer::editBoxTextChanged(EditBox*) {
    log("editBoxTextChanged");
}

void BasicInfoLayer::editBoxReturn(EditBox* box) {
    log("editBoxReturn");
    const int value = parseInt(box->getText());
    // "4-5" is taken as 4, and the box says so.
    box->setText(std::to_string(value));
    // A box is entered in one of the two lists, depending on whether it belongs to a goal row, so
    // both are searched and the one without it is passed over.
    for (const Boxes* boxes : {&m_boxes, &m_goalBoxes}) {
        const auto found = std::find_if(boxes->begin(), boxes->end(), [box](auto entry) { return entry.first == box; });
        if (found == boxes->end()) continue;
        (m_properties.*found->second)(value);
        // Comparing the setter picks out the box for the number of moves, the only one whose value
        // is logged.
        if (found->second == &LevelProperties::setLimitNum) log("m_nLimitNum===========%d", value);
    }
}

// It is the level type that steps here; the limit type stays as it was.
void BasicInfoLayer::changeLimitType(TextItem* item) {
    m_properties.stepLevelType();
    item->setText(nameOf(m_properties.getLevelType()));
    // The goal rows still show the former type until they are rebuilt.
    refreshTarget();
}

// Shared by the four chooseCollect methods, which pass slots 0 to 3. The kind it lands on may be
// several steps on, so the picture is drawn again from the properties.
void BasicInfoLayer::stepCollectKind(std::size_t slot) {
    m_properties.stepCollectKind(slot);
    refreshTarget();
}

void BasicInfoLayer::chooseExhausted(TextItem* item) {
    m_properties.setExhausted(!m_properties.getExhausted());
    // Read back from the properties, so the caption shows the value that was stored.
    item->setText(yesOrNo(m_properties.getExhausted()));
}
