/// Hands typed text to the one field that is being edited.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

namespace engine {

class TextField {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// Return was pressed; the editing ends just after.
    virtual void returnPressed() = 0;
    /// Return was pressed, or the focus went elsewhere.
    virtual void editingEnded() = 0;

protected:
    ~TextField() = default;
};

class TextInput {
public:
    /// Ends the editing of the field before. The focus lapses when `owner` is destroyed.
    void focus(TextField* field, const Object* owner) {
        if (m_field.get() == field) return;
        endEditing();
        m_field = {field, owner};
    }
    void endEditing() {
        if (TextField* field = std::exchange(m_field, nullptr)) field->editingEnded();
    }
    TextField* getFocus() const { return m_field; }

    void insertText(std::string_view text) {
        if (m_field) m_field->insertText(text);
    }
    void deleteBackward() {
        if (m_field) m_field->deleteBackward();
    }
    void pressReturn() {
        if (m_field) m_field->returnPressed();
        endEditing();
    }

private:
    WeakPtr<TextField> m_field;
};

}  // namespace engine
