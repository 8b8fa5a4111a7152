/*
 * Fits the game's pictures, positions and text into the ad dialog that ZTAdAlertBase builds; the
 * overrides supply its parts and init adds the title on top of the background. Whether the unit
 * carries points decides both the face of the install button and the end of the sentence. Both ask
 * hasReward before they call rewardCoins, because hasReward is also false without a unit, while
 * rewardCoins reads the unit unchecked.
 */
#include "GameLayer/Alert/Gifts/FeatureAlert.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Saturate.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr Color kDescriptionColor{245, 155, 67};

}  // namespace

// The sheets are leased before the base builds itself, since the sprites here are made by frame
// name. The title needs the background, so it waits until the base has succeeded.
bool FeatureAlert::init() {
    load();
    if (!ZTAdAlertBase::init()) return false;
    const char* title =
        ZTLanguageHelper::isChinese() ? "FeatureAlert/FeatureAlertTitle_Zh.png" : "FeatureAlert/FeatureAlertTitle.png";
    placeOn(getBackground(), sprite(title), centredAt(resNumber(924, 490, 601)));
    return true;
}

// The lease is a member, so both sheets are held for as long as the dialog lives.
void FeatureAlert::load() {
    m_sheets.add("Alert/FeatureAlert.plist");
    m_sheets.add("Font/FeatureAlertCoinFont.plist");
}

Sprite* FeatureAlert::getBGSprite() {
    return Sprite::createWithFile("Alert/AlertBG_6.pvr.ccz");
}

Size FeatureAlert::getIconSize() {
    return resSize({200, 200}, {106, 106}, {130, 130});
}

Point FeatureAlert::getIconPosition() {
    return resPoint({194, 588}, {103, 312}, {126, 382});
}

Sprite* FeatureAlert::getLoadingIconSprite() {
    Sprite* spinner = sprite("FeatureAlert/FeatureAlertLoading.png");
    spinner->runAction(spin(2, 360));
    return spinner;
}

MenuItem* FeatureAlert::getCloseMenuItem() {
    MenuItem* close = MenuItemSprite::create(sprite("FeatureAlert/FeatureAlertClose.png"), nullptr);
    close->setPosition(resPoint({972, 873}, {515, 463}, {632, 567}));
    return close;
}

MenuItem* FeatureAlert::getInstallMenuItem() {
    // The face is passed as a function, so each call of it builds a fresh node.
    MenuItem* install = button(Pressed::Dimmed, [this] { return installFace(); });
    install->setPosition(centredAt(resNumber(290, 154, 189)));
    install->runAction(breatheGently());
    return install;
}

Node* FeatureAlert::installFace() const {
    Sprite* face = sprite("FeatureAlert/FeatureAlertInstall.png");
    if (!hasReward()) {
        centreOn(face, localizedSprite("FeatureAlert/playnow"));
        return face;
    }
    // In Chinese the row ends with an empty place where "now" would stand.
    Node* now = ZTLanguageHelper::isChinese() ? Node::create() : sprite("FeatureAlert/now_en.png");
    placeRowOn(face,
               {localizedSprite("FeatureAlert/get"), sprite("FeatureAlert/btn_play_coins.png"),
                numberLabel(rewardCoins(), "FeatureAlertCoinFont"), now},
               face->getContentSize().centre(), resNumber(20, 11, 13));
    return face;
}

Node* FeatureAlert::getDescriptionNode() {
    Label* label = Label::create({}, kSystemFontName, resNumber(64, 34, 42));
    // The box is fixed before any text is set, because fitDescription asks the label whether its
    // text is cut.
    label->setDimensions(resSize({545, 357}, {289, 150}, {354, 232}));
    label->setAlignment(TextAlignment::Centre, VerticalAlignment::Centre);
    label->setColor(kDescriptionColor);
    label->setPosition(resPoint({339, 591}, {180, 313}, {220, 384}));
    // Without a unit there is no name to read, and the label stays empty.
    if (getUnit()) fitDescription(*label);
    return anchored(label, kAnchorLeft);
}

void FeatureAlert::fitDescription(Label& label) const {
    // One language value alone takes the Chinese name; every other one gets the English name.
    const bool isSimplified = ZTLanguageHelper::getCurrentLanguage() == kZTLanguageChinese;
    const std::string& name = isSimplified ? getUnit()->getAppNameZh() : getUnit()->getAppNameEn();
    label.setString(description(name));
    if (!label.isCut()) return;
    // A name too long for the box gives way, so that the sentence still ends with the reward. Its longest beginning
    // that fits is found by halving, so that the dialog opens at once however long a name it is given.
    const std::u32string characters = decodeUtf8(name);
    // Cuts between code points rather than bytes, so a character of several bytes is not split,
    // and drops trailing spaces so that the ellipsis follows the last letter directly.
    const auto shortenedTo = [&](std::size_t length) {
        std::u32string_view kept = std::u32string_view(characters).substr(0, length);
        while (!kept.empty() && kept.back() == U' ') kept.remove_suffix(1);
        return description(encodeUtf8(kept) + "…");
    };
    // Here fits is the longest length found to fit, with 0 taken untested, and cut is the shortest
    // known to be too long, at first the whole name. With 10 characters of which 6 fit, the
    // middles are 5 (fits), 7 (cut) and 6 (fits), and the loop ends as 7 - 6 is 1.
    std::size_t fits = 0;
    for (std::size_t cut = characters.size(); cut - fits > 1;) {
        const std::size_t middle = fits + (cut - fits) / 2;
        label.setString(shortenedTo(middle));
        (label.isCut() ? cut : fits) = middle;
    }
    // The last trial may have been a length that was cut, so the text that fits is set once more.
    label.setString(shortenedTo(fits));
}

std::string FeatureAlert::description(const std::string& name) const {
    std::string sentence = ZTLocalizedString::getLocalizedString("FeatureAlertInstallAndOpen") + " " + name;
    if (hasReward())
        sentence += " " + ZTLocalizedString::getLocalizedString("FeatureAlertGet") + " " +
                    std::to_string(rewardCoins()) + " " + ZTLocalizedString::getLocalizedString("ZTPointWallSuffix");
    return sentence + "!";
}

int FeatureAlert::rewardCoins() const {
    // Points beyond the range of int stop at its limit instead of wrapping to a wrong number.
    return saturate<int>(getUnit()->getPoints());
}

Point FeatureAlert::centredAt(float y) const {
    return {getBackground()->getContentSize().width / 2, y};
}
