/// What the game's dialogs have in common: how they are built and laid out, how they close, and how one opens another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"

class MapHost;
class PlayHost;

/// A dialog names its background and sheets in its constructor, is made by `build`, and lays itself out in
/// `createView`.
class Dialog : public AlertBase {
public:
    /// Pops up over the scene, and holds its back key meanwhile.
    void showOver(engine::Layer* scene);

    /// The dialog that this one was opened from, for as long as that lives.
    Dialog* getParentAlert() const { return m_parentAlert; }
    void setParentAlert(Dialog* opener) { m_parentAlert = opener; }

    /// Whether the menu takes touches. It stays enabled or disabled as it was.
    void stopTouch();
    virtual void restoreTouch();

    /// The close button and the back key: slides back to the opener if there is one, and pops away if not.
    virtual void closeMenuItemAction();
    /// Removes the dialog at once.
    void closeAction();
    /// One press only; it closes the dialog unless an animation or an action is under way.
    void onBackKey() override;

    // Layout: from the pixels of 1536x2048 to points of the background.
    float scaled(float length) const { return m_factors(length); }
    engine::Point at(float x, float y) const { return m_factors(x, y); }
    engine::Point centredAt(float y) const { return {getContentSize().width / 2, scaled(y)}; }

protected:
    /// `background` is the number of the frame, which also fixes how the layout shrinks on smaller screens.
    /// The sheets, named without ".plist", are leased by `load` and stay in use until the dialog is removed.
    Dialog(int background, std::initializer_list<std::string_view> sheets);

    void load() override;

    /// A new autoreleased dialog, complete with its view; null when that cannot be built.
    template <std::derived_from<Dialog> T, class... Args>
    static T* build(Args&&... args) {
        T* dialog = engine::make<T>(std::forward<Args>(args)...);
        return dialog->assemble() ? dialog : nullptr;
    }

    template <class T>
    T* place(T* node, engine::Point position, int zOrder = 0) {
        return placeOn(this, node, position, zOrder);
    }
    /// Side by side, with the middle of the row at `centre`.
    void placeRow(const std::vector<engine::Node*>& row, engine::Point centre, float gap);
    /// The same, moved left to begin on a whole point, which is returned.
    int placeRowOnWholePoint(const std::vector<engine::Node*>& row, engine::Point centre, float gap);

    template <std::derived_from<engine::MenuItem> T>
    T* addButton(T* item, engine::Point position, engine::MenuItem::Callback action) {
        item->setCallback(std::move(action));
        return placeOn(getMenu(), item, position);
    }
    engine::MenuItem* addCloseButton(engine::MenuItem* item, engine::Point position);
    /// A dimmed button with an icon and a caption in one row, `height` pixels above its lower edge.
    engine::MenuItemSprite* iconButton(std::string_view picture, std::string_view icon, std::string_view captionStem,
                                       float height) const;
    /// The picture with an icon and a caption centred on it as one row, the usual gap apart.
    static engine::Sprite* iconCaptionFace(std::string_view picture, std::string_view icon,
                                           std::string_view captionStem);

    static void playClick();
    /// How an action begins that must not be set off twice: the click, and no more touches.
    void clickAndStopTouch();

    /// Slides out to the left while the child, which gets the back key, comes in from the right.
    void openChild(Dialog* child);
    /// Pops the other up over this one, on the same scene, and lends it the back key; this one stays as it is.
    void popUpOnTop(Dialog* other);
    /// The movement alone. When it is over this dialog takes touches again, the child wakes, and `then` runs.
    void slideIn(Dialog* child, std::function<void()> then = {});
    /// Slides back to the opener, which must exist, and wakes it. A second call does nothing.
    void slideBack();

    /// The scene that the dialog sits on, when it is of that kind.
    MapHost* mapHost() const;
    PlayHost* playHost() const;
    /// Has that scene redraw its coins and lives.
    void refreshScene() const;

private:
    bool assemble();

    int m_background;
    zentar::ZTResFactors m_factors;
    std::vector<std::string> m_sheetKeys;
    engine::WeakPtr<Dialog> m_parentAlert;
    bool m_slidesBack = false;
};
