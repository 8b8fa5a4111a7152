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
    /// The field keeps what it shows, however the editing ended: return, a tap elsewhere, another field, the field
    /// going away.
    virtual void editingEnded() = 0;
    /// The field goes back to what it showed when the editing began.
    virtual void editingCancelled() = 0;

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
    /// Every way of leaving a field but a cancel comes here, the keyboard's return key among them.
    void endEditing() {
        if (TextField* field = std::exchange(m_field, nullptr)) field->editingEnded();
    }
    void cancelEditing() {
        if (TextField* field = std::exchange(m_field, nullptr)) field->editingCancelled();
    }
    TextField* getFocus() const { return m_field; }

    void insertText(std::string_view text) {
        if (m_field) m_field->insertText(text);
    }
    void deleteBackward() {
        if (m_field) m_field->deleteBackward();
    }

private:
    WeakPtr<TextField> m_field;
};

}  // namespace engine
