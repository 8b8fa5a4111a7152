/// Tells how sharing a level or inviting friends went; the scene has credited any reward already.
#pragma once

#include "GameLayer/Alert/Dialog.h"

enum SocialResultAlertType { SocialResultAlertTypeShare, SocialResultAlertTypeInvite };

/// Success waits to be claimed; failure closes by itself.
class ShareResultAlert final : public Dialog {
public:
    ShareResultAlert(bool success, SocialResultAlertType type)
        : Dialog(success ? 17 : 16, {"Alert/ShareResultAlert"}), m_succ(success), m_type(type) {}
    static ShareResultAlert* create(bool success, SocialResultAlertType type) {
        return build<ShareResultAlert>(success, type);
    }

    bool getSucc() const { return m_succ; }
    void setSucc(bool succ) { m_succ = succ; }
    SocialResultAlertType getType() const { return m_type; }
    void setType(SocialResultAlertType type) { m_type = type; }

    void showActionDone() override;
    void closeMenuItemAction() override;

private:
    bool createView() override;

    bool m_succ;
    SocialResultAlertType m_type;
    engine::MenuItem* claimItem = nullptr;  // Only on a success.
};
