/*
 * Shows short-lived pictures over the board and passes control on when they are done. One-off
 * messages go through popUp, whose callback lets the rules or the shuffle continue only after the
 * picture has shrunk away. The combo counter works differently: its word and its number stay up as
 * a pair, held in two pointers that are set and cleared together, so a null label means that no
 * counter is showing.
 */
#include "GameLayer/PlayLayer/Effects/Banners.h"

#include <algorithm>
#include <array>

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameSound.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kSmallestScale = 0.1f;

struct Praise {
    int leastCombo;
    const char* picture;
    SoundEffect sound;
};

// Highest threshold first, because showGood takes the first entry that the combo reaches: a combo
// of 6 passes over 9 and 7 and gets the entry for 5.
constexpr std::array<Praise, 5> kPraises{{
    {9, "GameRes/perfect.png", SoundEffect::Perfect},
    {7, "GameRes/great.png", SoundEffect::Great},
    {5, "GameRes/cool.png", SoundEffect::Cool},
    {4, "GameRes/nice.png", SoundEffect::Nice},
    {3, "GameRes/good.png", SoundEffect::Good},
}};

/// Where the right edge of the number comes to rest.
Point comboPosition() {
    return resPoint({1450, 1708}, {600, 767}, {600, 925}, {710, 1034}, {710, 1103.4719});
}

float comboGap() {
    return resNumber(20, 10, 10);
}

}  // namespace

void Banners::showCombo(int count) {
    if (!m_pComboLabel) return slideComboIn(count);
    // Read before the text changes. The number is anchored on its right, so going from 9 to 10
    // widens it to the left, and the word has to move left by the same amount to keep the gap.
    const float widthBefore = m_pComboLabel->getContentSize().width;
    m_pComboLabel->setString(std::to_string(count));
    m_pComboLabel->runAction(pop(0.1f, 1.4f));
    // A shift rather than a place, for the two may still be sliding in.
    const float growth = m_pComboLabel->getContentSize().width - widthBefore;
    m_pComboSprite->setPositionX(m_pComboSprite->getPosition().x - growth);
}

void Banners::slideComboIn(int count) {
    m_pComboSprite =
        anchored(sprite(ZTLanguageHelper::isChinese() ? "ComboFont/c.png" : "ComboFont/e.png"), kAnchorRight);
    m_pComboLabel = anchored(numberLabel(count, "ComboFont"), kAnchorRight);

    const Point rest = comboPosition();
    const auto slide = [&](Node* node, float fromX, float toX) {
        placeOn(&m_layer, node, {fromX, rest.y}, play_z::kBanner)
            ->runAction(ease(Ease::ExponentialIn, moveTo(0.45f, {toX, rest.y})));
    };
    const float wordWidth = m_pComboSprite->getContentSize().width;
    // The word is anchored on its right, so this puts its left edge on the window's right edge,
    // just out of view.
    const float wordStart = winSize().width + wordWidth;
    slide(m_pComboSprite, wordStart, rest.x - m_pComboLabel->getContentSize().width - comboGap());
    slide(m_pComboLabel, wordStart + wordWidth + comboGap(), rest.x);
}

// Both pointers are cleared at once while the nodes are still fading, so a combo that starts
// meanwhile slides in a new pair instead of updating one that is about to vanish.
void Banners::removeCombo() {
    if (!m_pComboLabel) return;
    const Action leave = sequence(fadeOut(0.2f), removeSelf());
    std::exchange(m_pComboSprite, nullptr)->runAction(leave);
    std::exchange(m_pComboLabel, nullptr)->runAction(leave);
}

void Banners::showGood(int combo) {
    const auto* praise = std::find_if(kPraises.begin(), kPraises.end(),
                                      [combo](const Praise& each) { return combo >= each.leastCombo; });
    if (praise == kPraises.end()) return;
    gameSound().playEffect(praise->sound);
    popUp(sprite(praise->picture), {.drop = m_layer.geometry().getCellSize()});
}

void Banners::showLast5Text() {
    popUp(sprite("PlayLayerUI/5moves.png"), {.holdSeconds = 0.6f});
}

void Banners::showNomatch(bool fail) {
    // Touches are held from the moment the banner appears. After a shuffle showRefreshDotsCallback
    // releases them; when the level is lost, this class leaves the hold in place.
    m_layer.touchGate().hold(TouchGate::Hold::Shuffle);
    popUp(sprite("PlayLayerUI/nomatch.png"), {}, [this, fail] {
        if (fail)
            m_layer.rules().gameFail();
        else
            showRefreshDots();
    });
}

void Banners::showRefreshDots() {
    gameSound().playEffect(SoundEffect::NoMatch);
    // Taken here as well, since a shuffle can be shown without the banner of showNomatch before
    // it.
    m_layer.touchGate().hold(TouchGate::Hold::Shuffle);
    m_layer.removeSelect();
    m_layer.motion().showRefreshDots([this] { showRefreshDotsCallback(); });
}

void Banners::showRefreshDotsCallback() {
    m_layer.touchGate().release(TouchGate::Hold::Shuffle);
}

void Banners::showLastBouns() {
    log("showLastBouns");
    // Touch is stopped and the modal dialog dismissed before the picture appears; the rules go on
    // only from the callback, once it has shrunk away.
    m_layer.stopTouch();
    m_layer.dialogs().dismissModal();
    gameSound().playEffect(SoundEffect::BonusTime);
    popUp(sprite("PlayLayerUI/lastbonus.png"), {}, [this] { m_layer.rules().lastDismiss(); });
}

void Banners::showYouWin() {
    popUp(Sprite::createWithFile("PlayLayer/win.pvr.ccz"), {.leaveSeconds = 0.5f},
          [this] { m_layer.rules().gameWin(); });
}

// Growth, hold and leave run as one sequence. `then` is called when the picture has faded out but
// is still a child of the layer; removeSelf follows it.
void Banners::popUp(Node* picture, const Pop& pop, std::function<void()> then) {
    placeOn(&m_layer, picture, winSize().at({0.5, 0.6}) - Point{0, pop.drop}, play_z::kBanner);
    picture->setScale(kSmallestScale);
    const Action leave =
        ease(Ease::ExponentialIn, spawn(scaleTo(pop.leaveSeconds, kSmallestScale), fadeOut(pop.leaveSeconds)));
    picture->runAction(sequence(popIn(0.3f), delay(pop.holdSeconds), leave, call(std::move(then)), removeSelf()));
}
