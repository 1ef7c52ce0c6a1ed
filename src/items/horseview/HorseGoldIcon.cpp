/*
 * Keeps one slot switching between an empty frame and the picture of a chosen horse. Awake
 * resolves the child references that the other methods draw on, so it has to run first.
 * Initialization fixes the kind and gathers the candidates; OnClick passes that list to the picker
 * menu, whose callback returns through HandleOnSource, where horseItem is filled. Run ends by
 * deactivating the slot's own object.
 */
#include "items/horseview/HorseGoldIcon.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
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

// Creates an item from every sample id merely to read its horse info row, so one call costs six
// item creations. The result is empty when there is no factory or no sample has the kind.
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
    defaultObj = self->FindChild("Default");
    profab = self->FindChild("Profab");
    horseImage = self->GetComponentAt<CommonUI::UIImage>("Profab/Image");
    horseName = self->GetComponentAt<Engine::UILabel>("Name");
    uiplayerTween = self->GetComponentAt<Engine::UIPlayTween>("Profab/Image");
    PlacePictureOver(horseImage.Get(), self->GetComponent<Engine::UIWidget>(), kPictureInset);
    MView::Awake();
}

void HorseGoldIcon::SetPlayTween(bool enabled) const {
    if (Engine::UIPlayTween* play = uiplayerTween.Get()) play->SetEnabled(enabled);
}

void HorseGoldIcon::ShowEmpty() {
    horseItem.reset();
    SetShown(defaultObj, true);
    SetShown(profab, false);
    if (Engine::UILabel* name = horseName.Get()) name->text("");
    SetPlayTween(false);
}

void HorseGoldIcon::Initialization(int k) {
    kind = k;
    // ShowEmpty blanks the name label, so it must come before the kind's name is written below.
    ShowEmpty();
    selectList.clear();
    // A kind of zero or less leaves the slot blank and without candidates, so a click on it only
    // brings up the no-candidate message.
    if (k <= 0) return;
    if (Engine::UILabel* name = horseName.Get()) name->text(KindName(k));
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    // The list is a snapshot of the pack; horses gained later appear only after Initialization
    // runs again.
    for (const auto& horse : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
        if (horse && HorseGoldAwakeView::IsCandidate(*horse, k)) selectList.push_back(horse);
}

void HorseGoldIcon::OnClick() {
    SetShown(profab, false);
    SetPlayTween(false);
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
    // Only the first chosen item counts. An empty choice, or an item that is not a horse, puts the
    // slot back to empty.
    auto horse = chosen.empty() ? nullptr : std::dynamic_pointer_cast<HorseItem>(chosen.front());
    if (!horse) return ShowEmpty();
    horseItem = std::move(horse);
    SetShown(defaultObj, false);
    SetShown(profab, true);
    CommonUI::UIImage* image = horseImage.Get();
    if (image) image->AssetName(horseItem->AssetName());
    if (Engine::UILabel* name = horseName.Get())
        name->text(horseItem->horseInfoConfig ? horseItem->horseInfoConfig->type() : std::string());
    SetPlayTween(true);
    if (image && ReplayTweenGroup(image->GetGameObject()))
        Core::Debugger::Log("HorseGoldIcon: " + GetGameObject()->Name() + " shows " + horseItem->Name());
}

void HorseGoldIcon::Run(Engine::GameObject* target, float delay) {
    localPosObj = target;
    if (!localPosObj) return;
    Engine::GameObject* self = GetGameObject();
    // The end point is the target's local position, so slot and target need the same parent space.
    // With the longest delay the arrival comes at 0.4 + 0.5 = 0.9 s, below the window's own
    // kFlySeconds of 1.2.
    Engine::TweenPosition* fly =
        Engine::TweenPosition::Begin(self, kFlySeconds, localPosObj->LocalPosition());
    if (!fly) return;
    fly->delay = delay;
    fly->onFinished.push_back({[self] { self->SetActive(false); }, this, "Run"});
}

} // namespace Vek::Module::Horse
