/*
 * Shows how a share or an invitation ended. A failure is one centred picture; a success shows the
 * bonus and a claim button, which is wired as the close button, so claiming goes through
 * closeMenuItemAction and refreshes the scene before the dialog closes.
 */
#include "GameLayer/Alert/Gifts/ShareResultAlert.h"

#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr float kFailureSeconds = 1;

}  // namespace

bool ShareResultAlert::createView() {
    if (!AlertBase::createView()) return false;
    const bool shared = m_type == SocialResultAlertTypeShare;
    if (!getSucc()) {
        centreOn(this, localizedSprite(shared ? "ShareResultAlert/sharetext_fail" : "ShareResultAlert/invite_failed"));
        return true;
    }
    place(sprite("ShareResultAlert/share_bonus.png"), centredAt(443));
    place(localizedSprite(shared ? "ShareResultAlert/title" : "ShareResultAlert/title_invite"), centredAt(652));
    place(localizedSprite("ShareResultAlert/sharetext_suc"), centredAt(290));
    claimItem =
        addCloseButton(tintedButton("ShareResultAlert/btn_sharebonus.png", "ShareResultAlert/claim"), centredAt(158));
    return true;
}

void ShareResultAlert::showActionDone() {
    AlertBase::showActionDone();
    // The failure view has no button of its own, so this timer closes it, counting from the end of
    // the opening.
    if (!getSucc()) runAction(after(kFailureSeconds, [this] { dismiss(true); }));
}

void ShareResultAlert::closeMenuItemAction() {
    refreshScene();
    Dialog::closeMenuItemAction();
}
