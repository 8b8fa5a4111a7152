/// Explains the game on three pages, which fade into one another.
#pragma once

#include <vector>

#include "GameLayer/Alert/Dialog.h"

class HelpAlert final : public Dialog {
public:
    explicit HelpAlert(int page) : Dialog(2, {"Alert/HelpAlert"}), m_page(page) {}
    /// The pages are 1 to 3.
    static HelpAlert* create(int page) { return build<HelpAlert>(page); }

private:
    bool createView() override;
    void refreshView();
    void addToPage(engine::Node* picture, float y);
    void addPageButton(std::string_view picture, std::string_view captionStem, engine::Point position,
                       engine::MenuItem::Callback action);

    void nextMenuItemAction();
    void previousMenuItemAction();
    /// The last page's OK, which closes like the close button.
    void confirmMenuItemAction() { closeMenuItemAction(); }
    void refreshViewWithFade();
    void refreshViewWithFadeCallback();

    int m_page;
    std::vector<engine::Node*> m_pageElements;
};
