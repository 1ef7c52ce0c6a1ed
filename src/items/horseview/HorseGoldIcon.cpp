#include "items/horseview/HorseGoldIcon.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HorseGoldAwakeView.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Horse {

std::string HorseGoldIcon::KindName(int kind) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    std::string name;
    for (const std::uint32_t sample : kindsIdArr) {
        const auto horse =
            factory ? std::dynamic_pointer_cast<HorseItem>(factory->MakeItem(static_cast<int>(sample), 1))
                    : nullptr;
        if (horse && horse->horseInfoConfig && horse->horseInfoConfig->kind() == kind)
            name = horse->horseInfoConfig->type();
    }
    return name;
}

void HorseGoldIcon::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::Get(self)->onClick = {[this](Engine::GameObject*) { OnClick(); }, this,
                                                   "OnClick"};
    PlacePictureOver(self->GetComponentAt<CommonUI::UIImage>("Profab/Image"),
                     self->GetComponent<Engine::UIWidget>(), kPictureInset);
    MView::Awake();
}

void HorseGoldIcon::ShowEmpty() {
    Engine::GameObject* self = GetGameObject();
    horseItem.reset();
    if (Engine::GameObject* empty = self->FindChild("Default")) empty->SetActive(true);
    if (Engine::GameObject* filled = self->FindChild("Profab")) filled->SetActive(false);
    if (auto* name = self->GetComponentAt<Engine::UILabel>("Name")) name->text("");
}

void HorseGoldIcon::Initialization(int k) {
    kind = k;
    ShowEmpty();
    selectList.clear();
    if (k <= 0) return;
    if (auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>("Name")) name->text(KindName(k));
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    for (const auto& horse : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
        if (horse && HorseGoldAwakeView::IsCandidate(*horse, k)) selectList.push_back(horse);
}

void HorseGoldIcon::OnClick() {
    if (Engine::GameObject* filled = GetGameObject()->FindChild("Profab")) filled->SetActive(false);
    const HorseWindowServices* services = HorseWindowServices::current;
    if (selectList.empty()) {
        if (services) services->Message(kNoCandidateMessage);
        return;
    }
    if (!mm) return;
    mm->OpenMenu(kSourceMenu,
                 [candidates = selectList, self = Engine::Ref<HorseGoldIcon>(this)](UI::Window& window) {
                     auto* picker = dynamic_cast<HLSourceView*>(&window);
                     if (!picker) return;
                     picker->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
                         if (HorseGoldIcon* slot = self.Get()) slot->HandleOnSource(chosen);
                     };
                     picker->RefershListData(candidates);
                 });
}

void HorseGoldIcon::HandleOnSource(const std::vector<Inventory::ItemPtr>& chosen) {
    auto horse = chosen.empty() ? nullptr : std::dynamic_pointer_cast<HorseItem>(chosen.front());
    if (!horse) return ShowEmpty();
    horseItem = std::move(horse);
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* empty = self->FindChild("Default")) empty->SetActive(false);
    if (Engine::GameObject* filled = self->FindChild("Profab")) filled->SetActive(true);
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("Profab/Image"))
        image->AssetName(horseItem->AssetName());
    if (auto* name = self->GetComponentAt<Engine::UILabel>("Name"))
        name->text(horseItem->horseInfoConfig ? horseItem->horseInfoConfig->type() : std::string());
    if (ReplayTweenGroup(self->FindChild("Profab/Image")))
        Core::Debugger::Log("HorseGoldIcon: " + self->Name() + " shows " + horseItem->Name());
}

void HorseGoldIcon::Run(Engine::GameObject* target, float delay) {
    if (!target) return;
    Engine::GameObject* self = GetGameObject();
    Engine::TweenPosition* fly = Engine::TweenPosition::Begin(self, kFlySeconds, target->LocalPosition());
    if (!fly) return;
    fly->delay = delay;
    fly->onFinished.push_back({[self] { self->SetActive(false); }, this, "Run"});
}

} // namespace Vek::Module::Horse
