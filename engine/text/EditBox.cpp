/*
 * Shows a label and a blinking caret, and edits the label's text while the box has the focus of
 * `TextInput`. A tap inside takes the focus; typed text and deletions then go through `edit`,
 * which reports real changes. The label is the only store of the current text, and a copy is taken
 * when editing starts so that a cancel can restore it.
 */
#include "engine/text/EditBox.h"

#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Menu.h"
#include "engine/time/Actions.h"

namespace engine {
namespace {

constexpr float kTextInset = 5;
constexpr float kTextShareOfHeight = 0.6f;
constexpr float kCaretWidth = 1.5f;
constexpr float kCaretBlinkSeconds = 0.5f;

}  // namespace

EditBox::EditBox(Size size, NineSliceSprite* background)
    : m_label(addChild(Label::create("", kSystemFontName, size.height * kTextShareOfHeight), 1)),
      m_caret(addChild(ColorLayer::create(kWhite, kOpaque, {kCaretWidth, size.height * kTextShareOfHeight}), 1)) {
    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    // Ahead of the menus, so that a tap on a button first ends the editing.
    setTouchPriority(kMenuTouchPriority - 1);
    setTouchEnabled(true);

    addChild(background)->setContentSize(size);
    background->setPosition(size.centre());
    m_label->setAnchorPoint(kAnchorLeft);
    m_label->setPosition({kTextInset, size.height / 2});
    m_caret->setPosition({kTextInset, (size.height - m_caret->getContentSize().height) / 2});
    m_caret->setVisible(false);
}

// Applies neither the length limit nor the digit filter, and does not call `m_onChanged`; those
// belong to typing.
void EditBox::setText(std::string_view text) {
    m_label->setString(text);
    // The caret stands at the label's right edge: text 30 wide that starts at the inset of 5 puts
    // it at 35.
    m_caret->setPositionX(m_label->boundingBox().maxX());
}

void EditBox::setFont(float size, Color color) {
    m_label->setFontSize(size);
    m_label->setColor(color);
    m_caret->setColor(color);
    m_caret->setPositionX(m_label->boundingBox().maxX());
}

bool EditBox::isEditing() const {
    return shared<TextInput>().getFocus() == this;
}

bool EditBox::onTouchBegan(const Touch& touch) {
    const bool inside = isVisibleInTree() && worldBoundingBox().contains(touch.location);
    if (inside && !isEditing()) {
        shared<TextInput>().focus(this, this);
        m_textBeforeEditing = getText();
        m_caret->runAction(
            repeatForever(sequence(show(), delay(kCaretBlinkSeconds), hide(), delay(kCaretBlinkSeconds))));
        if (m_onEditingBegan) m_onEditingBegan();
    }
    // A tap outside ends the editing but is not claimed, as the result is still false.
    if (!inside && isEditing()) shared<TextInput>().endEditing();
    return inside;
}

void EditBox::insertText(std::string_view text) {
    // Works on code points, so the limit counts characters and not bytes. Each typed character is
    // judged alone: with a limit of 3, "cde" typed after "ab" gives "abc", and a numeric box takes
    // "12" from "1a2".
    std::u32string characters = decodeUtf8(getText());
    for (const char32_t typed : decodeUtf8(text)) {
        const bool isDigit = typed >= U'0' && typed <= U'9';
        const bool isSign = typed == U'-' || typed == U'+';
        const bool allowed = m_numeric ? isDigit || isSign : typed >= U' ';
        if (allowed && (m_maxLength == 0 || characters.size() < m_maxLength)) characters += typed;
    }
    edit(characters);
}

void EditBox::deleteBackward() {
    std::u32string characters = decodeUtf8(getText());
    if (!characters.empty()) characters.pop_back();
    edit(characters);
}

void EditBox::editingEnded() {
    stopCaret();
    if (m_onReturn) m_onReturn();
    if (m_onEditingEnded) m_onEditingEnded();
}

void EditBox::editingCancelled() {
    stopCaret();
    // Going through `edit` means that `m_onChanged` fires if the text had changed.
    edit(decodeUtf8(m_textBeforeEditing));
    if (m_onEditingEnded) m_onEditingEnded();
}

void EditBox::onExit() {
    if (isEditing()) shared<TextInput>().endEditing();
}

void EditBox::stopCaret() {
    // The blinking has to stop first, or its next `show` would bring the caret back.
    m_caret->stopAllActions();
    m_caret->setVisible(false);
}

void EditBox::edit(const std::u32string& characters) {
    const std::string text = encodeUtf8(characters);
    // A keystroke that was refused, or a deletion in an empty box, ends here without a call-back.
    if (text == getText()) return;
    setText(text);
    if (m_onChanged) m_onChanged();
}

}  // namespace engine
