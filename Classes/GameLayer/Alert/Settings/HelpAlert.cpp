/*
 * Draws one help page at a time over a fixed title and close button. The next and previous buttons
 * change m_page and start refreshViewWithFade, which fades the old elements out. Its delayed
 * callback then has refreshView replace them and fades the new ones in. Touch is off from the
 * first fade to the end of the second.
 */
#include "GameLayer/Alert/Settings/HelpAlert.h"

#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kPageCount = 3;
constexpr float kFadeSeconds = 0.6f;
constexpr float kButtonsY = 185;
constexpr std::string_view kWideButton = "HelpAlert/btn_rate_feedback.png";
constexpr std::string_view kNarrowButton = "HelpAlert/btn_ok_previous.png";

}  // namespace

bool HelpAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("HelpAlert/help"), centredAt(1326));
    addCloseButton(dimmedButton("HelpAlert/btn_close.png"), at(1041, 1269));
    refreshView();
    return true;
}

void HelpAlert::refreshView() {
    // The list is emptied before the new page fills it, so it holds the elements of the present
    // page and no removed ones.
    for (Node* element : std::exchange(m_pageElements, {})) element->removeFromParent();
    // A page outside 1 to 3 adds nothing, which leaves the title and the close button.
    switch (m_page) {
        case 1:
            addToPage(localizedSprite("HelpAlert/help1"), 934);
            addToPage(sprite("HelpAlert/help1_image.png"), 540);
            addPageButton(kWideButton, "HelpAlert/btn_next", centredAt(kButtonsY), [this] { nextMenuItemAction(); });
            break;
        case 2:
            addToPage(localizedSprite("HelpAlert/help2"), 1125);
            addToPage(sprite("HelpAlert/help2_image.png"), 640);
            addPageButton(kNarrowButton, "HelpAlert/btn_next", at(787, kButtonsY), [this] { nextMenuItemAction(); });
            addPageButton(kNarrowButton, "HelpAlert/btn_Previous", at(328, kButtonsY),
                          [this] { previousMenuItemAction(); });
            break;
        case 3:
            addToPage(localizedSprite("HelpAlert/help3_1"), 1039);
            addToPage(sprite("HelpAlert/help3_image.png"), 800);
            addToPage(localizedSprite("HelpAlert/help3_2"), 500);
            addPageButton(kWideButton, "HelpAlert/ok", centredAt(kButtonsY), [this] { confirmMenuItemAction(); });
            break;
        default: break;
    }
}

void HelpAlert::addToPage(Node* picture, float y) {
    m_pageElements.push_back(place(picture, centredAt(y)));
}

void HelpAlert::addPageButton(std::string_view picture, std::string_view captionStem, Point position,
                              MenuItem::Callback action) {
    m_pageElements.push_back(addButton(dimmedButton(picture, captionStem), position, std::move(action)));
}

void HelpAlert::nextMenuItemAction() {
    playClick();
    if (m_page >= kPageCount) return;
    ++m_page;
    refreshViewWithFade();
}

void HelpAlert::previousMenuItemAction() {
    playClick();
    if (m_page < 2) return;
    --m_page;
    refreshViewWithFade();
}

void HelpAlert::refreshViewWithFade() {
    // Both fades take 1.2 seconds together; a tap in between could change m_page again and start a
    // second, overlapping fade.
    stopTouch();
    for (Node* element : m_pageElements) element->runAction(fadeOut(kFadeSeconds));
    // The delay also means that the pressed button is removed after its own callback has returned,
    // not during it.
    runAction(after(kFadeSeconds, [this] { refreshViewWithFadeCallback(); }));
}

void HelpAlert::refreshViewWithFadeCallback() {
    refreshView();
    for (Node* element : m_pageElements) {
        // Without this the new page would start at full strength instead of fading in from
        // nothing.
        element->setOpacity(0);
        element->runAction(fadeIn(kFadeSeconds));
    }
    runAction(after(kFadeSeconds, [this] { restoreTouch(); }));
}
