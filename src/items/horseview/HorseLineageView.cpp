#include "items/horseview/HorseLineageView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HLTargetView.h"
#include "items/horseview/HorseLook.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Horse {

namespace {
int AwakeLevel(const HorseItem& horse) {
    return horse.horseAwakeConfig ? horse.horseAwakeConfig->awakelevel() : 0;
}
int Kind(const HorseItem& horse) { return horse.horseInfoConfig ? horse.horseInfoConfig->kind() : 0; }
} // namespace

bool HorseLineageView::PairRefused(const HorseItem& source, const HorseItem& target) {
    return AwakeLevel(source) >= kSkillPairLevel && source.SecSkill() != 0 &&
           source.SecSkill() == Kind(target);
}

int HorseLineageView::MaterialNumber(int hole, int colour) { return hole >= kHoleForColour ? colour : hole; }

HorseLineageView::HorseLineageView() = default;
HorseLineageView::HorseLineageView(const HorseLineageView& other) : CloneableComponent(other) {}
HorseLineageView::~HorseLineageView() = default;

HorseLineageModel* HorseLineageView::Model() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services ? services->lineage.get() : nullptr;
}

void HorseLineageView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnLineage", [this] { OnLineageClick(); }},
                                            {"BtnRule", [] { Rule::RuleManager::OpenRule(kRulePage); }},
                                            {"Left", [this] { OnLeftClick(); }},
                                            {"Right", [this] { OnRightClick(); }},
                                        });
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnClosePanel(); });
    Window::Awake();
}

void HorseLineageView::OnDestroy() {
    OnClosePanel();
    Window::OnDestroy();
}

void HorseLineageView::ShowPart(const std::string& path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

void HorseLineageView::Initialization() {
    ShowPart("Effect", false);
    isLineage_ = true;
    ShowPart("Box", false);
    ShowPart("Animation", false);
    InitializLabel();
    InitializMaterial(nullptr);
    InitializInfo();
    OnClosePanel();
    subscriptions_.emplace_back(
        &HorseAwakeSignal::horseLineageSuccessSignal,
        HorseAwakeSignal::horseLineageSuccessSignal.AddListener(
            [this](std::shared_ptr<HorseItem> horse, std::uint32_t uid) { OnLineageSuccess(horse, uid); }));
    subscriptions_.emplace_back(
        &HorseAwakeSignal::horseLineageAnimationSignal,
        HorseAwakeSignal::horseLineageAnimationSignal.AddListener([this] { OnLineageAnimation(); }));
    subscriptions_.emplace_back(
        &HorseAwakeSignal::HLFreeRefreshSignal,
        HorseAwakeSignal::HLFreeRefreshSignal.AddListener([this] { InitializLabel(); }));
}

void HorseLineageView::OnClosePanel() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    StopAllRoutines();
}

void HorseLineageView::InitializLabel() {
    const HorseLineageModel* model = Model();
    const int free = model ? model->hlFreeCount : 0;
    ShowPart("Badge", free >= 1);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Badge/Label"))
        label->text(std::to_string(free));
}

void HorseLineageView::InitializMaterial(const HorseItem* horse) {
    needMaterial_ = 0;
    const HorseLineageModel* model = Model();
    if (!horse || !model || model->hlFreeCount >= 1) return ShowPart("Material", false);
    const auto entry = model->GetMaterialItem(MaterialNumber(horse->hole, horse->Color()));
    ShowPart("Material", entry.has_value());
    if (!entry) return;
    needMaterial_ = entry->num;
    Core::Debugger::Log("HorseLineageView: material " + std::to_string(needMaterial_) + " for horse " +
                        std::to_string(horse->UniqueId()));
    const HorseWindowServices* services = HorseWindowServices::current;
    const int held = services && services->items && services->items->pack
                         ? services->items->pack->GetItemCountByID(kHeldMaterialItem, 0)
                         : 0;
    const std::string content = Utils::Localized::Instance().Replace(kMaterialKey);
    const Utils::FormatArg args[] = {Utils::FormatArg(entry->num), Utils::FormatArg(held)};
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Material/Label"))
        label->text(Utils::FormatStandard(content, args).value_or(content));
    ShowItemPicture(GetGameObject()->GetComponentAt<CommonUI::UIImage>("Material/Image"), entry->id);
}

void HorseLineageView::InitializInfo() {
    for (const char* slot : {"Left", "Right"})
        if (HorseLineageInfo* info = Info(slot)) info->Initialization(nullptr);
    ShowPart("Material", false);
}

HorseLineageInfo* HorseLineageView::Info(const char* slot) const {
    return GetGameObject()->GetComponentAt<HorseLineageInfo>(slot);
}

std::shared_ptr<HorseItem> HorseLineageView::SlotHorse(const char* slot) const {
    const HorseLineageInfo* info = Info(slot);
    return info ? info->horseItem : nullptr;
}

void HorseLineageView::OnLeftClick() {
    if (!menuManager) return;
    menuManager->OpenMenu(kSourceMenu, [self = Engine::Ref<HorseLineageView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HLSourceView*>(&window);
        if (!picker) return;
        picker->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
            if (HorseLineageView* view = self.Get()) view->HandleOnSource(chosen);
        };
        picker->RefershData();
    });
}

void HorseLineageView::HandleOnSource(const std::vector<Inventory::ItemPtr>& chosen) {
    if (chosen.empty()) return;
    auto source = std::dynamic_pointer_cast<HorseItem>(chosen.front());
    if (!source) return;
    // The hole count of the source's own awakening row, as a new item of its id has it.
    const HorseWindowServices* services = HorseWindowServices::current;
    if (services && services->items && services->items->factory)
        if (auto fresh =
                std::dynamic_pointer_cast<HorseItem>(services->items->factory->Make(source->ItemId())))
            source->hole = fresh->hole;
    if (menuManager) menuManager->CloseMenu(kSourceMenu);
    if (const auto target = SlotHorse("Right"); target && PairRefused(*source, *target)) {
        if (services) services->Message(kPairRefusedMessage);
        return;
    }
    if (HorseLineageInfo* info = Info("Left")) info->Initialization(source);
    InitializMaterial(source.get());
}

void HorseLineageView::OnRightClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horses || !menuManager) return;
    const auto pack = services->horses->GetPackItem([](const HorseItem&) { return true; });
    if (std::none_of(pack.begin(), pack.end(),
                     [](const auto& horse) { return horse && HLTargetView::GetHorse(*horse); }))
        return services->Message(kNoCandidateMessage);
    menuManager->OpenMenu(kTargetMenu, [self = Engine::Ref<HorseLineageView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HLTargetView*>(&window);
        const HorseLineageView* opener = self.Get();
        if (!picker || !opener) return;
        picker->sourceItem = opener->SlotHorse("Left");
        picker->onHorseRide = [self](const std::shared_ptr<HorseItem>& horse) {
            if (HorseLineageView* view = self.Get()) view->HandleOnTarget(horse);
        };
        picker->UpdateHorsePacket();
    });
}

void HorseLineageView::HandleOnTarget(const std::shared_ptr<HorseItem>& horse) {
    if (!horse) return;
    if (const auto source = SlotHorse("Left"); !(source && PairRefused(*source, *horse)))
        if (HorseLineageInfo* info = Info("Right")) info->Initialization(horse);
    if (menuManager) menuManager->CloseMenu(kTargetMenu);
}

void HorseLineageView::OnLineageClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!isLineage_ || !services) return;
    if (!SlotHorse("Left")) return services->Message(kNoSourceMessage);
    if (!SlotHorse("Right")) return services->Message(kNoTargetMessage);
    const HorseLineageModel* model = Model();
    const bool free = model && model->hlFreeCount > 0;
    const auto send = [self = Engine::Ref<HorseLineageView>(this)] {
        if (HorseLineageView* view = self.Get()) view->SendLineage();
    };
    if (services->confirm)
        services->confirm(free ? kFreeConfirmMessage : kPaidConfirmMessage,
                          free ? std::vector<int>{} : std::vector<int>{needMaterial_}, send);
}

void HorseLineageView::SendLineage() {
    HorseLineageModel* model = Model();
    const auto source = SlotHorse("Left"), target = SlotHorse("Right");
    if (!model || !source || !target) return;
    ShowPart("Box", true);
    isLineage_ = false;
    model->SendLineage(source->UniqueId(), target->UniqueId());
}

void HorseLineageView::OnLineageSuccess(const std::shared_ptr<HorseItem>& horse, std::uint32_t targetUid) {
    targetUId_ = targetUid;
    isLineage_ = true;
    if (!horse) return ShowPart("Box", false);
    StartRoutine(CompeleteAnimation(horse));
}

Engine::Routine HorseLineageView::CompeleteAnimation(std::shared_ptr<HorseItem> horse) {
    ShowPart("Effect", true);
    co_await Engine::WaitSeconds(kEffectSeconds);
    isLineage_ = true;
    ShowPart("Effect", false);
    ShowPart("Box", false);
    ShowPart("Animation", true);
    if (auto* presentation = GetGameObject()->GetComponentAt<HorseAnimation>("Animation"))
        presentation->Initialization(horse);
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto target = services && services->horses ? services->horses->GetHorseItem(targetUId_) : nullptr;
    ShowProperty(target.get());
    Core::Debugger::Log("HorseLineageView: horse " + std::to_string(targetUId_) + " became " + horse->Name());
}

void HorseLineageView::ShowProperty(const HorseItem* horse) {
    Engine::GameObject* list = GetGameObject()->FindChild("Animation/PropBg");
    if (!horse || !list) return;
    list->SetActive(false);
    NewHorseItemView::FillPropList(list, *horse);
    list->SetActive(true);
    ReplayTweenGroup(list);
}

void HorseLineageView::OnLineageAnimation() {
    ShowPart("Animation", false);
    InitializInfo();
    InitializLabel();
}

} // namespace Vek::Module::Horse
