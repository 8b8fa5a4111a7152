/*
 * Builds, lays out, opens and closes dialogs. Building runs from the background through the sheets
 * to createView, and a failure on the way makes `build` return null. A dialog opened with
 * openChild remembers its opener and slides back to it, while one without an opener pops away.
 * During a slide only the background nodes move; the dialogs themselves keep their positions.
 */
#include "GameLayer/Alert/Dialog.h"

#include <array>

#include "GameLayer/Common/MapHost.h"
#include "GameLayer/Common/PlayHost.h"
#include "GameSound.h"
#include "engine/core/Text.h"
#include "engine/scene/Menu.h"
#include "engine/time/Actions.h"
#include "engine_extension/Utilities/AutoCenterNode.h"

using namespace engine;
using zentar::ZTResFactors;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kIconGap = 15;

// Indexed by the background's number less one: 12 reads entry 11, {0.47, 0.5564}. A new background
// needs its entry here, since `at` throws for a number outside 1 to 21.
constexpr std::array<ZTResFactors, 21> kFactorsOfBackground{{
    {0.53f, 0.65f},    // 1: settings, pause
    {0.53f, 0.65f},    // 2: coin shop, lives shop, help, challenges
    {0.53f, 0.65f},    // 3: level start
    {0.6f, 0.744f},    // 4: rate
    {0.53f, 0.65f},    // 5: exit
    {0.53f, 0.65f},    // 6: cross-promotion
    {0.616f, 0.732f},  // 7: booster shop, new booster
    {0.53f, 0.65f},    // 8: win, fail
    {0.4167f, 0.5f},   // 9: continue, as wide as the window
    {0.4167f, 0.5f},   // 10: continue with the goals
    {0.53f, 0.7865f},  // 11: welcome gift
    {0.47f, 0.5564f},  // 12: daily bonus
    {0.48f, 0.593f},   // 13: its rules
    {0.48f, 0.61f},    // 14: lucky gift
    {0.483f, 0.612f},  // 15: video gift
    {0.51f, 0.64f},    // 16: sharing failed
    {0.51f, 0.64f},    // 17: sharing succeeded
    {0.47f, 0.573f},   // 18: daily missions
    {0.5f, 0.61f},     // 19: chest
    {0.52f, 0.65f},    // 20: its contents
    {0.6f, 0.67f},     // 21: pay to open
}};

// The move is relative, so slide(-1) and a later slide(1) cancel out. Both dialogs of a pair take
// the same time, so the end of one slide is the end of both.
Action slide(float windowWidths) {
    return ease(Ease::BackInOut, moveBy(kSlideSeconds, {windowWidths * winSize().width, 0}));
}

}  // namespace

Dialog::Dialog(int background, std::initializer_list<std::string_view> sheets)
    : m_background(background),
      m_factors(kFactorsOfBackground.at(static_cast<std::size_t>(background - 1))),
      m_sheetKeys(sheets.begin(), sheets.end()) {}

void Dialog::load() {
    for (const std::string& key : m_sheetKeys) loadTextureForKey(key);
}

bool Dialog::assemble() {
    setAnimationType(AlertAnimationType::Pop);
    if (!initWithBackgroundNode(Sprite::createWithFile(format("Alert/AlertBG_%d.pvr.ccz", m_background)))) return false;
    // The sheets come before createView, whose sprites are made from their frames.
    load();
    return createView();
}

void Dialog::showOver(Layer* scene) {
    setLastKeybackToucher(scene);
    showInNode(scene, true);
}

void Dialog::stopTouch() {
    getMenu()->setTouchEnabled(false);
}

void Dialog::restoreTouch() {
    getMenu()->setTouchEnabled(true);
}

void Dialog::closeMenuItemAction() {
    clickAndStopTouch();
    // The opener is held weakly: if it has gone meanwhile, the dialog pops away instead of sliding
    // back to nothing.
    if (m_parentAlert)
        slideBack();
    else
        dismiss(true);
}

void Dialog::closeAction() {
    stopTouch();
    dismiss(false);
}

void Dialog::onBackKey() {
    setBackKeyEnabled(false);
    if (getMenu()->isTouchEnabled() && getMenu()->isEnabled()) closeMenuItemAction();
}

void Dialog::placeRow(const std::vector<Node*>& row, Point centre, float gap) {
    placeRowOn(this, row, centre, gap);
}

int Dialog::placeRowOnWholePoint(const std::vector<Node*>& row, Point centre, float gap) {
    placeRow(row, centre, gap);
    const float left = row.front()->boundingBox().minX();
    // `left` is read once, before anything moves, so the whole row shifts by the same amount. A
    // row beginning at 10.6 moves by -0.6 and 10 is returned. The row must not be empty, and its
    // first node must be the leftmost.
    for (Node* node : row) node->setPositionX(node->getPosition().x + std::trunc(left) - left);
    return static_cast<int>(left);
}

MenuItem* Dialog::addCloseButton(MenuItem* item, Point position) {
    // The call is virtual, so a dialog that overrides closeMenuItemAction changes the button and
    // the back key together.
    return addButton(item, position, [this] { closeMenuItemAction(); });
}

MenuItemSprite* Dialog::iconButton(std::string_view picture, std::string_view icon, std::string_view captionStem,
                                   float height) const {
    return button(Pressed::Dimmed, [&] {
        Sprite* face = sprite(picture);
        const Point middle{face->getContentSize().width / 2, scaled(height)};
        placeRowOn(face, {sprite(icon), localizedSprite(captionStem)}, middle, scaled(kIconGap));
        return face;
    });
}

Sprite* Dialog::iconCaptionFace(std::string_view picture, std::string_view icon, std::string_view captionStem) {
    Sprite* face = sprite(picture);
    auto* row = face->addChild(AutoCenterNode::create());
    // The row needs the face's size before reCenter, which centres the sprites within it.
    row->setContentSize(face->getContentSize());
    row->addSprites(sprite(icon));
    row->addSprites(localizedSprite(captionStem));
    row->reCenter();
    return face;
}

void Dialog::playClick() {
    gameSound().playEffect(SoundEffect::ButtonClick);
}

void Dialog::clickAndStopTouch() {
    playClick();
    stopTouch();
}

void Dialog::openChild(Dialog* child) {
    child->setParentAlert(this);
    child->setLastKeybackToucher(this);
    slideIn(child);
}

void Dialog::popUpOnTop(Dialog* other) {
    // No opener is set, unlike in openChild, so the other dialog pops away on closing and does not
    // slide.
    other->setLastKeybackToucher(this);
    other->showInNode(getParent(), true);
}

void Dialog::slideIn(Dialog* child, std::function<void()> then) {
    child->setIgnoreAnchorForPosition(false);
    // A dialog that was pushed stands on another; the child goes onto the scene below them all.
    Node* scene = getParent();
    while (dynamic_cast<AlertBase*>(scene)) scene = scene->getParent();
    // The child's centre goes to 1.5 window widths, one whole width right of the middle. It stays
    // there, and slide(-1) brings its background to 0.5.
    placeOn(scene, anchored(child, kAnchorCentre), winSize().at({1.5f, 0.5f}), kAlertZOrder);

    // The child sees the slide to its end, so that it wakes even if the scene takes this dialog away meanwhile.
    const auto arrive = [opener = WeakPtr(this), child, then = std::move(then)] {
        // An opener that stopped its touches before the slide gets them back now, out of sight,
        // and so has them when the child returns to it.
        if (opener) opener->restoreTouch();
        child->showActionDone();
        if (opener && then) then();
    };
    getBackgroundNode()->runAction(slide(-1));
    child->getBackgroundNode()->runAction(sequence(slide(-1), call(arrive)));
}

void Dialog::slideBack() {
    if (std::exchange(m_slidesBack, true)) return;
    // The opener is copied into the lambda because it is needed after closeAction, which removes
    // this dialog and its members.
    const auto leave = [this, opener = m_parentAlert] {
        closeAction();
        if (opener) opener->showActionDone();
    };
    // Its buttons come into view, and would hear of a touch before this dialog could swallow it.
    m_parentAlert->setEnabled(false);
    m_parentAlert->getBackgroundNode()->runAction(slide(1));
    getBackgroundNode()->runAction(sequence(slide(1), call(leave)));
}

MapHost* Dialog::mapHost() const {
    // Only the direct parent is looked at, so the result is null for a dialog that stands on
    // another dialog or on nothing.
    return dynamic_cast<MapHost*>(getParent());
}

PlayHost* Dialog::playHost() const {
    return dynamic_cast<PlayHost*>(getParent());
}

void Dialog::refreshScene() const {
    if (MapHost* map = mapHost()) map->refreshCoinAndLiveInfo();
    if (PlayHost* play = playHost()) play->refreshCoinAndLives();
}
