/*
 * Lets the player pick one jewel from the pack and hands it to whoever opened the window.
 * OpenGemSelect stores the title, limits and callback on the window before it calls Complete.
 * UpdateView filters the pack against those limits, and OnClickMount passes the choice to the
 * callback.
 */
#include "items/equipwin/GemSelectView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/JewelMountRules.h"
#include "items/jewels/JewelItem.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Inventory {

void GemSelectView::SetTitleName(const std::string& title, int level, bool promoted) {
    SetLabel("TitleLabel", title);
    limitlvl_ = level;
    isLimitPromoted_ = promoted;
}

void GemSelectView::UpdateView() {
    candidates_.clear();
    const EquipServices* services = EquipServices::current;
    if (services && services->items && services->items->pack)
        for (const ItemPtr& item : services->items->pack->GetItemSorted(PackSortType::Pack_Jewel)) {
            const auto* jewel = dynamic_cast<const JewelItem*>(item.get());
            // Only jewels at position 0 go on to the filter; the cast also yields null for an
            // empty pointer, which is skipped too.
            if (!jewel || jewel->Position() != 0) continue;
            int flags = 0;
            // Counts the open properties: true, false, true gives flagsSet 2.
            for (const bool open : jewel->PromotedPropOpened()) flags += open ? 1 : 0;
            const JewelMountRules::PickerJewel filtered{.level = jewel->Level(),
                                                        .flagsSet = flags,
                                                        .mode = jewel->SignPromotProp(),
                                                        .modeMax = jewel->SignPromotPropMax()};
            if (JewelMountRules::PickerOffers(filtered, limitlvl_, isLimitPromoted_))
                candidates_.push_back(item);
        }
    // Runs with an empty list too when the services, items or pack are absent.
    ShowCandidates();
    Core::Debugger::Log("GemSelectView: " + std::to_string(candidates_.size()) + " jewels from level " +
                        std::to_string(limitlvl_) + " offered");
}

void GemSelectView::OnClickMount() {
    if (!Choice() || !colsePanelAct) return;
    // The choice goes back once; the window closes with it.
    const auto chosen = std::move(colsePanelAct);
    // A moved-from std::function is left in an unspecified state, so this explicit null is what
    // makes a repeated click, even one during the callback, return early.
    colsePanelAct = nullptr;
    chosen(Choice());
    ClosePanel();
}

void OpenGemSelect(UI::MenuManager& menus, int menuId, const std::string& title, int level, bool promoted,
                   std::function<void(const std::shared_ptr<JewelItem>& jewel)> onChosen) {
    // The title is captured by value because the caller's string may be gone when the window
    // callback runs.
    menus.OpenMenu(menuId, [title, level, promoted, onChosen = std::move(onChosen)](UI::Window& window) {
        auto* picker = dynamic_cast<GemSelectView*>(&window);
        if (!picker) {
            Core::Debugger::LogWarning("OpenGemSelect: the menu's window is no jewel picker");
            return;
        }
        picker->SetTitleName(title, level, promoted);
        // Copied, since the lambda is not mutable and its captures are const.
        picker->colsePanelAct = onChosen;
        picker->Complete();
    });
}

} // namespace Vek::Module::Inventory
