/// A shop that sells for money, and reports all that happens in it by where it was opened.
#pragma once

#include <string>

#include "GameLayer/Alert/Dialog.h"

class IAPProduct;

class StoreDialog : public Dialog {
public:
    /// Where the shop was opened. While this is empty it reports nothing.
    const std::string& getFrom() const { return m_from; }
    void setFrom(std::string_view from) { m_from = from; }

    void showActionDone() override;

protected:
    StoreDialog(std::string_view event, std::initializer_list<std::string_view> sheets)
        : Dialog(2, sheets), m_event(event) {}

    /// From the pictures of the folder.
    void addTitleAndCloseButton(const std::string& folder);
    engine::MenuItem* addBreathingButton(engine::MenuItem* item, engine::Point position,
                                         engine::MenuItem::Callback action);
    /// The store's own text for the price. Only the normal image's closes up its spaces; the pressed one keeps them.
    static engine::Node* priceLabel(const IAPProduct& product, bool ignoresSpaces);

    void report(std::string_view what) const;
    /// Hands over to the store, which answers in its own time; the shop stays open.
    void purchase(IAPProduct* product, std::string_view reportedAs) const;

private:
    std::string m_event;
    std::string m_from;
};
