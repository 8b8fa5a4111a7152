/// What every tutorial looks like: a dimmed window with holes in it, and the girl with her speech bubble.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {
class Sprite;
}
class ZTLabelBMFontAnimated;

/// Ahead of every dialog and its menu.
inline constexpr int kGuideTouchPriority = -256;

enum class ArrowDirection { Up, Down, Left, Right };

/// It takes no touches until a tutorial switches them on, and then hears of them before anyone else.
class GuideOverlay : public engine::Layer {
public:
    GuideOverlay();
    static GuideOverlay* create() { return engine::make<GuideOverlay>(); }

    /// The holes are rectangles of the window.
    void dimAllBut(const std::vector<engine::Rect>& holes);

    /// A bubble, with its bottom-left corner at the position, whose text types itself in.
    void typeInBubble(std::string_view text, engine::Point position);
    /// The same with the whole text there at once, centred.
    void showInBubble(std::string_view text, engine::Point position);
    /// Brings the bubble in from the side of the window that its corner is nearer to.
    void slideBubbleIn();
    /// Brings the bubble in from this x.
    void slideBubbleIn(float fromX);
    engine::Sprite* getDialogSprite() const { return m_pDialogSprite; }
    void setDialogSprite(engine::Sprite* dialogSprite) { m_pDialogSprite = dialogSprite; }

    bool isTyping() const { return m_bTyping; }
    /// Shows the rest of the text at once.
    void finishTyping();

    /// A still arrow; `nudge` sets it going.
    engine::Sprite* addArrow(engine::Point position, ArrowDirection direction);

private:
    void addBubble(std::string_view text, engine::Point position);
    void didUpdatedContent() { m_bTyping = false; }

    engine::SheetLease m_sheet{"Guide/Guide.plist"};
    engine::Sprite* m_pDialogSprite = nullptr;
    ZTLabelBMFontAnimated* m_pContentLabel = nullptr;  // Null when the font is missing.
    bool m_bTyping = false;
};
