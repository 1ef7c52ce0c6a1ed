#include "items/horseview/HorseLineageView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorsePacket.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"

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

bool HorseLineageView::IsTarget(const HorseItem& horse) {
    return horse.Stars() == kTargetStars && horse.Color() == kTargetColour;
}

HorseLineageView::HorseLineageView() = default;
HorseLineageView::HorseLineageView(const HorseLineageView& other) : CloneableComponent(other) {}
HorseLineageView::~HorseLineageView() = default;

HorseLineageModel* HorseLineageView::Model() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services ? services->lineage.get() : nullptr;
}

void HorseLineageView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(
        self, this,
        {
            {"BtnClose",
             [this] {
                 if (menuManager) menuManager->CloseMenu(kMenuId);
             }},
            {"BtnLineage", [this] { OnLineageClick(); }},
            {"BtnRule", [] { Rule::RuleManager::OpenRule(kRulePage); }},
            {"Left", [this] { OnLeftClick(); }},
            {"Right", [this] { OnRightClick(); }},
            {"Animation", [] { HorseAwakeSignal::horseLineageAnimationSignal.Dispatch(); }},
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
}

void HorseLineageView::InitializInfo() {
    source_.reset();
    target_.reset();
    ShowSlot("Left", nullptr);
    ShowSlot("Right", nullptr);
    ShowPart("Material", false);
}

void HorseLineageView::ShowSlot(const char* slot, const HorseItem* horse) const {
    Engine::GameObject* root = GetGameObject()->FindChild(slot);
    if (!root) return;
    if (Engine::GameObject* empty = root->FindChild("Default")) empty->SetActive(horse == nullptr);
    if (auto* name = root->GetComponentAt<Engine::UILabel>("Name")) {
        name->GetGameObject()->SetActive(horse != nullptr);
        if (horse)
            name->text("[" + std::string(Utils::ColorPalette::QualityText(horse->Color())) + "]" +
                       horse->Name() + "[-]");
    }
    const std::string sprite = horse ? StarSprite(horse->Color()) : std::string();
    for (int i = 0; i < kMaxStars; ++i) {
        Engine::GameObject* star = root->FindChild("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->SetActive(horse && i < horse->Stars());
        if (auto* picture = star->GetComponent<Engine::UISprite>()) picture->spriteName = sprite;
    }
    const std::string avatar =
        horse && horse->horseInfoConfig ? horse->horseInfoConfig->avatar() : std::string();
    ShowHorseModel(root->FindChild("Body"), avatar, nullptr);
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
    if (target_ && PairRefused(*source, *target_)) {
        if (services) services->Message(kPairRefusedMessage);
        return;
    }
    source_ = source;
    ShowSlot("Left", source_.get());
    InitializMaterial(source_.get());
}

void HorseLineageView::OnRightClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horses || !menuManager) return;
    const auto pack = services->horses->GetPackItem([](const HorseItem&) { return true; });
    if (std::none_of(pack.begin(), pack.end(), [](const auto& horse) { return horse && IsTarget(*horse); }))
        return services->Message(kNoCandidateMessage);
    menuManager->OpenMenu(kTargetMenu, [self = Engine::Ref<HorseLineageView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HorsePacket*>(&window);
        if (!picker) return;
        picker->horseFilter = [](const HorseItem& horse) { return IsTarget(horse); };
        picker->onHorseRide = [self](const std::shared_ptr<HorseItem>& horse) {
            if (HorseLineageView* view = self.Get()) view->HandleOnTarget(horse);
        };
        picker->UpdateHorsePacket();
    });
}

void HorseLineageView::HandleOnTarget(const std::shared_ptr<HorseItem>& horse) {
    if (!horse) return;
    if (!(source_ && PairRefused(*source_, *horse))) {
        target_ = horse;
        ShowSlot("Right", target_.get());
    }
    if (menuManager) menuManager->CloseMenu(kTargetMenu);
}

void HorseLineageView::OnLineageClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!isLineage_ || !services) return;
    if (!source_) return services->Message(kNoSourceMessage);
    if (!target_) return services->Message(kNoTargetMessage);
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
    if (!model || !source_ || !target_) return;
    ShowPart("Box", true);
    isLineage_ = false;
    model->SendLineage(source_->UniqueId(), target_->UniqueId());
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
    ShowSlot("Animation", horse.get());
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto target = services && services->horses ? services->horses->GetHorseItem(targetUId_) : nullptr;
    ShowProperty(target.get());
    Core::Debugger::Log("HorseLineageView: horse " + std::to_string(targetUId_) + " became " + horse->Name());
}

void HorseLineageView::ShowProperty(const HorseItem* horse) {
    if (!horse) return;
    const std::string colour(Utils::ColorPalette::QualityText(horse->Color()));
    for (std::size_t i = 0; i < horse->props.size() && i < static_cast<std::size_t>(kPropLabels); ++i) {
        const std::string path = "Animation/Props/prop_" + std::to_string(i);
        const auto& prop = horse->props[i];
        ShowPart(path, prop != nullptr);
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path); label && prop)
            label->text("[" + colour + "]" + NewHorseItemView::PropLine(prop->Name(), prop->ValueStr()) +
                        "[-]");
    }
}

void HorseLineageView::OnLineageAnimation() {
    ShowPart("Animation", false);
    InitializInfo();
    InitializLabel();
}

} // namespace Vek::Module::Horse
