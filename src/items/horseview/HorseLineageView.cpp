/*
 * Lets the player pick two horses, prices an inheritance between them and sends the request once
 * it is confirmed. The pickers hand their choice back through callbacks, and the two slot
 * components hold the chosen pair, which the price, the confirmation and the request read from
 * there. Sending shows the box and clears isLineage_; the answer arrives as a static signal, sets
 * the flag again and starts the effect routine that ends in the result. The signals are followed
 * from show to hide, so showing has to reset whatever an earlier session left.
 */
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
// A horse without an awakening row counts as level 0, which PairRefused lets through.
int AwakeLevel(const HorseItem& horse) {
    return horse.horseAwakeConfig ? horse.horseAwakeConfig->awakelevel() : 0;
}
int Kind(const HorseItem& horse) { return horse.horseInfoConfig ? horse.horseInfoConfig->kind() : 0; }
} // namespace

// The test against 0 matters because Kind gives 0 for a target without an info row, and a source
// with no second skill would otherwise match it. With level 6 and second skill 3 a target of kind
// 3 is refused; at level 5 the same pair passes.
bool HorseLineageView::PairRefused(const HorseItem& source, const HorseItem& target) {
    return AwakeLevel(source) >= kSkillPairLevel && source.SecSkill() != 0 &&
           source.SecSkill() == Kind(target);
}

// Four holes with colour 5 give 4; six holes with colour 5 give 5.
int HorseLineageView::MaterialNumber(int hole, int colour) { return hole >= kHoleForColour ? colour : hole; }

HorseLineageView::HorseLineageView() = default;
// Only the base is copied: the refs, flags and subscriptions of a clone start from their defaults,
// and Awake looks the nodes up again.
HorseLineageView::HorseLineageView(const HorseLineageView& other) : CloneableComponent(other) {}
HorseLineageView::~HorseLineageView() = default;

// Looked up at each use and null while no services are set, so callers test it.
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
                                            {"BtnRule", [this] { OnRuleClick(); }},
                                            {"Left", [this] { OnLeftClick(); }},
                                            {"Right", [this] { OnRightClick(); }},
                                        });
    leftInfo = self->GetComponentAt<HorseLineageInfo>("Left");
    rightInfo = self->GetComponentAt<HorseLineageInfo>("Right");
    buttonNum = self->FindChild("Badge");
    buttonNumLable = self->GetComponentAt<Engine::UILabel>("Badge/Label");
    effectObj = self->FindChild("Effect");
    boxCollider = self->FindChild("Box");
    showMaterialObj = self->FindChild("Material");
    materialLabel = self->GetComponentAt<Engine::UILabel>("Material/Label");
    materialImage = self->GetComponentAt<CommonUI::UIImage>("Material/Image");
    horseAnimation = self->GetComponentAt<HorseAnimation>("Animation");
    // Awake only finds the nodes; what must be fresh for each showing hangs on these two events.
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnClosePanel(); });
    Window::Awake();
}

void HorseLineageView::OnRuleClick() { Rule::RuleManager::OpenRule(kRulePage); }

// Covers a window destroyed without being hidden: the static signals would otherwise keep
// listeners that hold a raw pointer to it.
void HorseLineageView::OnDestroy() {
    OnClosePanel();
    Window::OnDestroy();
}

// Hides the effect, the box and the result, any of which a closing in mid-effect can leave shown,
// and allows a new request.
void HorseLineageView::Initialization() {
    SetShown(effectObj, false);
    isLineage_ = true;
    SetShown(boxCollider, false);
    SetShown(horseAnimation, false);
    InitializLabel();
    InitializMaterial(nullptr);
    InitializInfo();
    // Run before subscribing, so that a second showing without a hide between does not leave two
    // listeners on each signal.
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

// Can run repeatedly, since the list is emptied after the removals. Stopping the routines also
// ends a CompeleteAnimation still in its wait, so its remaining steps do not run on a closed
// window.
void HorseLineageView::OnClosePanel() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    StopAllRoutines();
}

// Also runs on the free refresh signal while the window is open. The badge appears from one free
// inheritance on; a missing model counts as none.
void HorseLineageView::InitializLabel() {
    const HorseLineageModel* model = Model();
    const int free = model ? model->hlFreeCount : 0;
    SetShown(buttonNum, free >= 1);
    if (Engine::UILabel* label = buttonNumLable.Get()) label->text(std::to_string(free));
}

void HorseLineageView::InitializMaterial(const HorseItem* horse) {
    // Zeroed first, so each early return below leaves no material number from a previous source.
    needMaterial_ = 0;
    const HorseLineageModel* model = Model();
    // A free inheritance asks no material, so the picture and the number stay hidden even with a
    // source chosen.
    if (!horse || !model || model->hlFreeCount >= 1) return SetShown(showMaterialObj, false);
    const auto entry = model->GetMaterialItem(MaterialNumber(horse->hole, horse->Color()));
    SetShown(showMaterialObj, entry.has_value());
    if (!entry) return;
    needMaterial_ = entry->num;
    Core::Debugger::Log("HorseLineageView: material " + std::to_string(needMaterial_) + " for horse " +
                        std::to_string(horse->UniqueId()));
    const HorseWindowServices* services = HorseWindowServices::current;
    // The count falls back to 0 when the services, the item system or the pack is absent.
    const int held = services && services->items && services->items->pack
                         ? services->items->pack->GetItemCountByID(kHeldMaterialItem, 0)
                         : 0;
    const std::string content = Utils::Localized::Instance().Replace(kMaterialKey);
    const Utils::FormatArg args[] = {Utils::FormatArg(entry->num), Utils::FormatArg(held)};
    // Argument 0 is the number needed and argument 1 the number held; if the text cannot be
    // formatted it is shown as it stands.
    if (Engine::UILabel* label = materialLabel.Get())
        label->text(Utils::FormatStandard(content, args).value_or(content));
    ShowItemPicture(materialImage.Get(), entry->id);
}

// Leaves needMaterial_ alone. The old number cannot reach a confirmation, because OnLineageClick
// stops at an empty slot and choosing a new source works the number out again.
void HorseLineageView::InitializInfo() {
    for (const Engine::Ref<HorseLineageInfo>* slot : {&leftInfo, &rightInfo})
        if (HorseLineageInfo* info = slot->Get()) info->Initialization(nullptr);
    SetShown(showMaterialObj, false);
}

// Returns shared ownership, so the horse outlives a change of the slot while the caller uses it.
std::shared_ptr<HorseItem> HorseLineageView::SlotHorse(const Engine::Ref<HorseLineageInfo>& slot) {
    const HorseLineageInfo* info = slot.Get();
    return info ? info->horseItem : nullptr;
}

void HorseLineageView::OnLeftClick() {
    if (!menuManager) return;
    // Both this callback and the picker's run later than the click, so they hold a Ref to the
    // window and test it instead of capturing this.
    menuManager->OpenMenu(kSourceMenu, [self = Engine::Ref<HorseLineageView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HLSourceView*>(&window);
        HorseLineageView* opener = self.Get();
        if (!picker || !opener) return;
        opener->HLSView = picker;
        opener->HLSView->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
            if (HorseLineageView* view = self.Get()) view->HandleOnSource(chosen);
        };
        opener->HLSView->RefershData();
    });
}

void HorseLineageView::HandleOnSource(const std::vector<Inventory::ItemPtr>& chosen) {
    // An empty choice or an item that is no horse changes nothing and leaves the picker open. Only
    // the first chosen item counts.
    if (chosen.empty()) return;
    auto source = std::dynamic_pointer_cast<HorseItem>(chosen.front());
    if (!source) return;
    // The hole count of the source's own awakening row, as a new item of its id has it.
    const HorseWindowServices* services = HorseWindowServices::current;
    // Has to precede InitializMaterial, which picks the material entry by this count.
    if (services && services->items && services->items->factory)
        if (auto fresh =
                std::dynamic_pointer_cast<HorseItem>(services->items->factory->Make(source->ItemId())))
            source->hole = fresh->hole;
    if (menuManager) menuManager->CloseMenu(kSourceMenu);
    HLSView = nullptr;
    // The picker is already closed here, and a refused source leaves the left slot and its
    // material as they were. With no target yet the pair cannot be judged; HandleOnTarget makes
    // the same test when the target comes second.
    if (const auto target = SlotHorse(rightInfo); target && PairRefused(*source, *target)) {
        if (services) services->Message(kPairRefusedMessage);
        return;
    }
    if (HorseLineageInfo* info = leftInfo.Get()) info->Initialization(source);
    InitializMaterial(source.get());
}

void HorseLineageView::OnRightClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys || !menuManager) return;
    const auto pack = services->horseSys->GetPackItem([](const HorseItem&) { return true; });
    // Looks for at least one horse that HLTargetView accepts before opening the picker, so the
    // player gets a message instead of an empty list.
    if (std::none_of(pack.begin(), pack.end(),
                     [](const auto& horse) { return horse && HLTargetView::GetHorse(*horse); }))
        return services->Message(kNoCandidateMessage);
    menuManager->OpenMenu(kTargetMenu, [self = Engine::Ref<HorseLineageView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HLTargetView*>(&window);
        HorseLineageView* opener = self.Get();
        if (!picker || !opener) return;
        opener->HLView = picker;
        // Set before the list is built below; it is null when no source has been chosen, as the
        // target may be picked first.
        opener->HLView->sourceItem = SlotHorse(opener->leftInfo);
        opener->HLView->onHorseRide = [self](const std::shared_ptr<HorseItem>& horse) {
            if (HorseLineageView* view = self.Get()) view->HandleOnTarget(horse);
        };
        opener->HLView->UpdateHorsePacket();
    });
}

void HorseLineageView::HandleOnTarget(const std::shared_ptr<HorseItem>& horse) {
    if (!horse) return;
    // A refused target leaves the right slot unchanged, and the picker closes either way.
    if (const auto source = SlotHorse(leftInfo); !(source && PairRefused(*source, *horse)))
        if (HorseLineageInfo* info = rightInfo.Get()) info->Initialization(horse);
    if (menuManager) menuManager->CloseMenu(kTargetMenu);
    HLView = nullptr;
}

// Ignored while a request is unanswered. It sends nothing itself: it checks the source, then the
// target, and hands SendLineage to the confirmation, without which no request goes out.
void HorseLineageView::OnLineageClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!isLineage_ || !services) return;
    if (!SlotHorse(leftInfo)) return services->Message(kNoSourceMessage);
    if (!SlotHorse(rightInfo)) return services->Message(kNoTargetMessage);
    const HorseLineageModel* model = Model();
    const bool free = model && model->hlFreeCount > 0;
    const auto send = [self = Engine::Ref<HorseLineageView>(this)] {
        if (HorseLineageView* view = self.Get()) view->SendLineage();
    };
    // The paid text takes the material number as its argument; the free one takes none.
    if (services->confirm)
        services->confirm(free ? kFreeConfirmMessage : kPaidConfirmMessage,
                          free ? std::vector<int>{} : std::vector<int>{needMaterial_}, send);
}

void HorseLineageView::SendLineage() {
    HorseLineageModel* model = Model();
    // The slots are read again because the confirmation may come after they have changed or
    // emptied.
    const auto source = SlotHorse(leftInfo), target = SlotHorse(rightInfo);
    if (!model || !source || !target) return;
    // The lock comes before the request, so an answer given during the call is not overwritten by
    // it.
    SetShown(boxCollider, true);
    isLineage_ = false;
    model->SendLineage(source->UniqueId(), target->UniqueId());
}

void HorseLineageView::OnLineageSuccess(const std::shared_ptr<HorseItem>& horse, std::uint32_t targetUid) {
    // Kept for CompeleteAnimation, which looks the target up by it after the effect.
    targetUId_ = targetUid;
    isLineage_ = true;
    // Without a horse there is nothing to present, so the box goes at once; otherwise it stays
    // until the effect ends.
    if (!horse) return SetShown(boxCollider, false);
    StartRoutine(CompeleteAnimation(horse));
}

// The horse is taken by value: the routine goes on after its caller has returned, and a reference
// would not last through the wait.
Engine::Routine HorseLineageView::CompeleteAnimation(std::shared_ptr<HorseItem> horse) {
    SetShown(effectObj, true);
    co_await Engine::WaitSeconds(kEffectSeconds);
    isLineage_ = true;
    SetShown(effectObj, false);
    SetShown(boxCollider, false);
    SetShown(horseAnimation, true);
    if (HorseAnimation* presentation = horseAnimation.Get()) presentation->Initialization(horse);
    const HorseWindowServices* services = HorseWindowServices::current;
    // Looked up only after the wait, so the attributes come from the horse the system holds at
    // that time. If it is not found, the result appears without refilled attributes.
    const auto target =
        services && services->horseSys ? services->horseSys->GetHorseItem(targetUId_) : nullptr;
    ShowProperty(target.get());
    Core::Debugger::Log("HorseLineageView: horse " + std::to_string(targetUId_) + " became " + horse->Name());
}

void HorseLineageView::ShowProperty(const HorseItem* horse) {
    Engine::GameObject* list = GetGameObject()->FindChild("Animation/PropBg");
    if (!horse || !list) return;
    // The list is hidden while it is filled and its tweens replay once it is active again.
    list->SetActive(false);
    NewHorseItemView::FillPropList(list, *horse);
    list->SetActive(true);
    ReplayTweenGroup(list);
}

// Runs when the result is clicked. Both slots are emptied, so the next inheritance starts with new
// picks, and the free count is read again.
void HorseLineageView::OnLineageAnimation() {
    SetShown(horseAnimation, false);
    InitializInfo();
    InitializLabel();
}

} // namespace Vek::Module::Horse
