/*
 * Turns a number of held pieces into a count of assemblies and sends that count. initView must run
 * before the window is used: it sets the limit, resets the count and hooks the drag bar, whose
 * changes go through updateCountField to ShowCost. The buy button sends the material id, the
 * branch and the count through HorseWindowServices, then closes the menu.
 */
#include "items/horseview/HorseSoulBuyView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseIdentify.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/SoulMergeRules.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CountField.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Horse {

void HorseSoulBuyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnBuy", [this] { OnBuyButtonClick(); }}, {"BtnClose", [this] {
                                                                      if (menuManager)
                                                                          menuManager->CloseMenu(kMenuId);
                                                                  }}});
    countField = Widgets::CountField::BindOn(self->FindChild("countField"), nullptr);
    // The drag bar reports only while the window shows.
    OnDeferHide.Add([this] {
        if (Widgets::CountField* field = countField.Get()) field->OnChange = nullptr;
    });
    Window::Awake();
}

void HorseSoulBuyView::initView(int held, int perAssembly, std::uint32_t materialId, int branch) {
    pieceTotalCount = held;
    buyUnitCount = perAssembly;
    horseItemid = materialId;
    horseBranch = branch;
    // Forgets the last press, so the first one after a new init is taken at once.
    lastClickTime.reset();
    maxCanBuyCount = currentCanBuyCount = SoulMergeRules::MostAssemblies(held, perAssembly);
    Engine::GameObject* self = GetGameObject();
    if (auto* total = self->GetComponentAt<Engine::UILabel>("totalLabel"))
        total->text(std::to_string(maxCanBuyCount));
    if (Widgets::CountField* field = countField.Get()) {
        field->InitData(maxCanBuyCount, 0, 0);
        // Set on every init, because hiding the window clears it.
        field->OnChange = [this](int value) { updateCountField(value); };
    }
    count = 0;
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    if (const Inventory::ItemPtr material =
            factory ? factory->MakeItem(static_cast<int>(materialId), 1) : nullptr)
        if (auto* image = self->GetComponentAt<CommonUI::UIImage>("itemImage"))
            image->AssetName(material->AssetName());
    ShowCost();
}

void HorseSoulBuyView::updateCountField(int value) {
    // With a most of 3, a value of 5 becomes 3 and -1 becomes 0. The most must not be negative, or
    // the clamp has no valid range.
    count = std::clamp(value, 0, maxCanBuyCount);
    ShowCost();
}

void HorseSoulBuyView::ShowCost() {
    // The label counts pieces, not assemblies: 3 assemblies of 5 pieces read 15.
    if (auto* price = GetGameObject()->GetComponentAt<Engine::UILabel>("priceLabel"))
        price->text(std::to_string(count * buyUnitCount));
}

void HorseSoulBuyView::OnBuyButtonClick() {
    const double now = Engine::Time::GameTime();
    // After a press taken at 10.0 s, one at 10.5 is ignored and leaves the stored time alone, so
    // one at 10.8 is taken. A press with a count of 0 also restarts the gap but keeps the window
    // open.
    if (lastClickTime && now - *lastClickTime < kPressGap) return;
    lastClickTime = now;
    if (count <= 0) return;
    const HorseWindowServices* services = HorseWindowServices::current;
    if (services && services->identify) services->identify->SendHorseSoulBuy(horseItemid, horseBranch, count);
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Horse
