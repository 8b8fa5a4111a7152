#include "GameLayer/Tools/Views/BasicInfoLayer.h"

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
constexpr Point kToValue{230, 0};
constexpr std::array<Point, 4> kGoalPlaces{{{kLeft, 800}, {kRight, 800}, {kLeft, 760}, {kRight, 760}}};
constexpr Point kDonePlace{590, 980};
constexpr Point kFirstColourPlace{150, 600};
constexpr Point kToNextColour{70, 0};
constexpr Point kTickPlace{35, 0};

constexpr float kFontSize = 28;
constexpr float kPictureScale = 0.6f;
constexpr Size kBoxSize{100, 35};
constexpr float kBoxFontSize = 20;
constexpr std::size_t kMostDigits = 8;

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

/// `stored` hears of each value taken from the box.
EditBox* numberBox(int& value, std::function<void(int)> stored = {}) {
    SpriteFrame* background = shared<SpriteFrameCache>().get("GameRes/keng_middle.png");
    EditBox* box = EditBox::create(kBoxSize, NineSliceSprite::create(background));
    box->setFont(kBoxFontSize, kToolRed);
    box->setNumeric(true);
    box->setMaxLength(kMostDigits);
    box->setText(std::to_string(value));
    // Ahead of the form's buttons, so that what was typed is stored before one of them acts.
    box->setTouchPriority(kToolMenuPriority - 1);
    box->setOnEditingBegan([] { log("editBoxEditingDidBegin"); });
    box->setOnChanged([] { log("editBoxTextChanged"); });
    box->setOnEditingEnded([box, &value, stored = std::move(stored)] {
        log("editBoxEditingDidEnd");
        log("editBoxReturn");
        value = parseInt(box->getText());
        if (stored) stored(value);
    });
    return box;
}

MenuItem* colourFace(DotType colour, bool ticked) {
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
    return "?";
}

const char* yesOrNo(bool yes) {
    return yes ? "是" : "否";
}

}  // namespace

BasicInfoLayer::BasicInfoLayer(int level, LevelProperties& properties, std::function<void()> onDone)
    : m_properties(properties),
      m_goalPanel(addChild(Node::create())),
      m_goalMenu(addChild(toolMenu())),
      m_menu(addChild(toolMenu())) {
    addChild(ColorLayer::create(kBlack), -1);
    placeOn(m_menu, TextItem::create("完成", std::move(onDone)), kDonePlace);
    addHeading(level);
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
        place(m_menu, TextItem::create(nameOf(m_properties.levelType), {}, kFontSize), kTypePlace + kToValue);
    type->setCallback([this, type] {
        m_properties.stepLevelType();
        type->setText(nameOf(m_properties.levelType));
        refreshTarget();
    });
    place(this, formLabel("关卡目标："), {kLeft, 840});
}

void BasicInfoLayer::addNumbers() {
    struct Field {
        const char* name;
        Point corner;
        int& value;
        std::function<void(int)> stored;
    };
    auto& [one, two, three] = m_properties.stars;
    const Field fields[] = {
        {"步数", {kLeft, 880}, m_properties.limitNum, [](int moves) { log("m_nLimitNum===========%d", moves); }},
        {"收集物品同屏MAX", {kLeft, 560}, m_properties.item.limitCount},
        {"收集物品概率", {kRight, 560}, m_properties.item.createdProbability},
        {"一星分数", {kLeft, 520}, one.score},
        {"二星分数", {kLeft, 480}, two.score},
        {"三星分数", {kLeft, 440}, three.score},
        {"一星生命奖励", {kRight, 520}, one.lives},
        {"二星生命奖励", {kRight, 480}, two.lives},
        {"三星生命奖励", {kRight, 440}, three.lives},
        {"一星金币奖励", {kLeft, 400}, one.coins},
        {"二星金币奖励", {kLeft, 360}, two.coins},
        {"三星金币奖励", {kLeft, 320}, three.coins},
        {"黑点点最大数量", {kLeft, 280}, m_properties.black.limitCount},
        {"黑点点概率", {kRight, 280}, m_properties.black.createdProbability},
    };
    for (const Field& field : fields) {
        place(this, formLabel(field.name), field.corner);
        place(this, numberBox(field.value, field.stored), field.corner + kToValue);
    }
}

void BasicInfoLayer::addColourToggles() {
    place(this, formLabel("点点种类："), {kLeft, kFirstColourPlace.y});
    Point corner = kFirstColourPlace;
    for (int colour = kDotGreen; colour <= kDotPurple; ++colour, corner += kToNextColour) {
        bool& able = m_properties.dotAble[colour - kDotGreen];
        const auto type = static_cast<DotType>(colour);
        auto* toggle = MenuItemToggle::create({colourFace(type, false), colourFace(type, true)});
        toggle->setSelectedIndex(able);
        toggle->setCallback([toggle, &able] { able = toggle->getSelectedIndex() == 1; });
        place(m_menu, shrunk(toggle), corner);
    }
}

void BasicInfoLayer::addExhaustedSwitch() {
    constexpr Point kPlace{kRight, 360};
    place(this, formLabel("是否耗尽步数"), kPlace);
    TextItem* item = place(m_menu, TextItem::create(yesOrNo(m_properties.exhausted)), kPlace + kToValue);
    item->setCallback([this, item] {
        m_properties.exhausted = !m_properties.exhausted;
        item->setText(yesOrNo(m_properties.exhausted));
    });
}

void BasicInfoLayer::refreshTarget() {
    m_goalPanel->removeAllChildren();
    m_goalMenu->removeAllChildren();
    switch (m_properties.levelType) {
        case kLevelTypeScore: addGoal(0, formLabel("达到分数："), m_properties.scoreTargetNum); break;
        case kLevelTypeCollect:
            for (int slot = 0; slot < std::ssize(kGoalPlaces); ++slot) addCollectGoal(slot);
            break;
        case kLevelTypeIce: addGoal(0, shrunk(sprite("GameRes/ice1.png")), m_properties.iceTargetNum); break;
        case kLevelTypeKey:
            addGoal(0, shrunk(sprite("Dots/9.png")), m_properties.keyTargetNum);
            addGoal(1, shrunk(sprite("Dots/10.png")), m_properties.crownTargetNum);
            break;
    }
}

void BasicInfoLayer::addGoal(int slot, Node* face, int& need) {
    place(m_goalPanel, face, kGoalPlaces[slot]);
    place(m_goalPanel, numberBox(need), kGoalPlaces[slot] + kToValue);
}

void BasicInfoLayer::addCollectGoal(int slot) {
    TargetCfg& goal = m_properties.collect[slot];
    const std::string picture = goalDotPicture(goal.type);
    auto* kind = MenuItemSprite::create(sprite(picture), sprite(picture), [this, slot] {
        m_properties.stepCollectKind(slot);
        refreshTarget();
    });
    place(m_goalMenu, shrunk(kind), kGoalPlaces[slot]);
    place(m_goalPanel, numberBox(goal.need), kGoalPlaces[slot] + kToValue);
}
