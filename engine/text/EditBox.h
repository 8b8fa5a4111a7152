/// A one-line field on a stretched background: a tap gives it the keyboard, return or a tap elsewhere takes it away.
#pragma once

#include <functional>

#include "engine/input/TextInput.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/text/Label.h"

namespace engine {

class EditBox final : public Layer, private TextField {
public:
    /// Anchored at its centre.
    EditBox(Size size, NineSliceSprite* background);
    static EditBox* create(Size size, NineSliceSprite* background) { return make<EditBox>(size, background); }

    const std::string& getText() const { return m_label->getString(); }
    void setText(std::string_view text);
    void setFont(float size, Color color);
    /// Takes only digits and signs, as a phone's number pad does; what they come to is for the reader to say.
    void setNumeric(bool numeric) { m_numeric = numeric; }
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    void setOnEditingBegan(std::function<void()> callback) { m_onEditingBegan = std::move(callback); }
    void setOnChanged(std::function<void()> callback) { m_onChanged = std::move(callback); }
    /// However the editing ended, a cancel among the ways.
    void setOnEditingEnded(std::function<void()> callback) { m_onEditingEnded = std::move(callback); }
    /// Just before the editing ends in any way but a cancel, so that what the box shows can always be taken.
    void setOnReturn(std::function<void()> callback) { m_onReturn = std::move(callback); }
    bool isEditing() const;

    bool onTouchBegan(const Touch& touch) override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void editingEnded() override;
    void editingCancelled() override;
    void onExit() override;

    void edit(const std::u32string& characters);
    void stopCaret();

    Label* m_label;
    Node* m_caret;
    /// Put back by a cancel.
    std::string m_textBeforeEditing;
    std::function<void()> m_onEditingBegan;
    std::function<void()> m_onChanged;
    std::function<void()> m_onEditingEnded;
    std::function<void()> m_onReturn;
    std::size_t m_maxLength = 0;
    bool m_numeric = false;
};

}  // namespace engine
