#pragma once
// The scripts' jewel picker: the mounting window over the pack's jewels under a level
// and a promotion filter, with a title of the script's own; the chosen jewel goes back
// to the script instead of into a socket. The scripts open it under a menu id of their
// own (OpenGemSelect).

#include "items/equipwin/JewelMountView.h"

#include <functional>
#include <string>

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Inventory {

class GemSelectView : public Engine::CloneableComponent<GemSelectView, JewelMountView> {
public:
    GemSelectView() = default;
    GemSelectView(const GemSelectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemSelectView"; }

    // Called once with the jewel the player chose.
    std::function<void(const std::shared_ptr<JewelItem>& jewel)> colsePanelAct;

    void SetTitleName(const std::string& title, int level, bool promoted);
    void UpdateView() override;
    void OnClickMount() override;

    int LimitLevel() const { return limitlvl_; }
    bool LimitPromoted() const { return isLimitPromoted_; }

private:
    int limitlvl_ = 0;
    bool isLimitPromoted_ = false;
};

// Opens the picker under `menuId` and, once it is shown, gives it the title and filters
// and `onChosen`, and fills it.
void OpenGemSelect(UI::MenuManager& menus, int menuId, const std::string& title, int level, bool promoted,
                   std::function<void(const std::shared_ptr<JewelItem>& jewel)> onChosen);

} // namespace Vek::Module::Inventory
