/// What the dialogs of a won and a lost level share: the title, the stars, the jingle, and the ways on.
#pragma once

#include <string>

#include "GameLayer/Alert/Dialog.h"
#include "GameSound.h"

class LevelCfg;

class LevelEndAlert : public Dialog {
public:
    /// Leaves for the map.
    void closeMenuItemAction() override;

protected:
    static constexpr std::string_view kDetailFont = "GoalDetailScoreFont";

    /// `folder` names both the sheet and its frames.
    LevelEndAlert(std::string folder, int score);

    int getLevel() const { return m_level; }
    int getScore() const { return score; }
    const LevelCfg& getLevelCfg() const;

    /// The title bar with the level's number and the close button.
    void addTitle(std::string_view titleStem);
    /// Returns the stars that the score lights, from the left.
    std::vector<engine::Sprite*> addStars();
    /// Returns the id to stop it by.
    static unsigned playJingle(SoundEffect jingle);
    /// The id of the jingle that is stopped when the player moves on.
    virtual unsigned getJingleId() const = 0;

    /// Slides the level-start dialog in, and stays hidden under it. Returns that dialog.
    Dialog* offerRetry();

private:
    void stopJingle() const;
    /// Despite its name it only hides all that shows: the dialog stays, under the one that slid in over it.
    void callDismiss() { getBackgroundNode()->setVisible(false); }

    std::string m_folder;
    int m_level;
    int score;
};
