#pragma once
// The reward-list popup (menu 64) that the trial and other features open after an
// event: its opening animation, then the items coming in one by one, then the confirm
// button fading in. Confirming closes it, runs the close handlers and raises
// TrialItemListCloseSignal; a second tap inside the window's close interval is
// ignored as a whole, so a caller's march or script runs once per close.
//
// OnClose is never cleared by the popup: a caller whose handler belongs to one opening
// attaches it with OnCloseOnce.

#include "items/core/IItemSubSys.h"
#include "pve/trial/TrialSignals.h"
#include "ui/framework/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Module::CommonUI {
class ItemIncomeList;
}
namespace Vek::Module::TweenEx {
class TweenPlayerEx;
}
namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Trial {

class TrialRewardList : public Engine::CloneableComponent<TrialRewardList, UI::Window> {
public:
    static constexpr int kMenuId = 64;
    static constexpr float kFadeInSeconds = 0.2f;

    TrialRewardList() = default;
    TrialRewardList(const TrialRewardList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialRewardList"; }

    // Raised on every close; the wiring gives the context's instance.
    std::shared_ptr<TrialItemListCloseSignal> signal = std::make_shared<TrialItemListCloseSignal>();
    Inventory::ItemFactory* factory = nullptr;
    UI::Multicast<> OnClose;

    // Runs `handler` on the next close only; the handler then leaves OnClose.
    void OnCloseOnce(std::function<void()> handler);
    void UpdateView(std::vector<Inventory::ItemPtr> items);
    // Entries split by "|", id and count by ","; entries of fewer fields are skipped.
    void UpdateView(std::string_view text);
    void OnClickClose();
    void OnAllComplete();

    const std::vector<Inventory::ItemPtr>& IncomeItems() const { return incomeItems_; }
    Engine::GameObject* ConfirmButton() const { return btnConfirm_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowConfirm();

    TweenEx::TweenPlayerEx* playerEx_ = nullptr;
    CommonUI::ItemIncomeList* itemList_ = nullptr;
    Engine::GameObject* btnConfirm_ = nullptr;
    std::vector<Inventory::ItemPtr> incomeItems_;
};

// The id and count of every entry of a reward text that has both; a field that is not
// a number reads 0.
struct RewardEntryText {
    int id = 0, count = 0;
    bool operator==(const RewardEntryText&) const = default;
};
std::vector<RewardEntryText> ParseRewardText(std::string_view text);

} // namespace Vek::Module::Trial
