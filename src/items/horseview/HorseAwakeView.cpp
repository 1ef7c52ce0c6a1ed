/*
 * Runs one awakening from choice to result. Initialization takes the horse, listens for the answer
 * signal and fills both panels, the costs and the tip button. The player picks material horses in
 * a second window and OnClickAwake sends the request; the answer comes back through the signal,
 * plays an effect, opens the new-horse window and, once that hides, reaches AfterNewHorse.
 * awakeHorseId_ ties these steps together: it holds the item id of the next form, is matched
 * against the answer and is 0 when there is no form to wait for. boxObj is switched on while the
 * picker, the effect or the new-horse window is up.
 */
#include "items/horseview/HorseAwakeView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseAwakeInfo.h"
#include "items/horseview/HorseAwakeTips.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseSelectView.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "player/props/Prop.h"
#include "proto/ItemNum.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {

// Makes a horse item from its id alone. The result is null for id 0, without a factory, or when
// the made item is not a horse, so callers test it before use.
std::shared_ptr<HorseItem> MakeHorse(std::uint32_t id) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    return factory && id != 0 ? std::dynamic_pointer_cast<HorseItem>(factory->Make(id)) : nullptr;
}

// Without the services or the pack this counts as holding none.
int Held(int itemId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->items && services->items->pack
               ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0)
               : 0;
}
} // namespace

// The search runs to the end without a break, which is why a later duplicate wins over an earlier
// one. A null result means the horse has no next form, and SetLabel then hides the costs.
const HorseAwakeConfig* HorseAwakeView::NextRow(std::span<const HorseAwakeConfig* const> rows,
                                                std::uint32_t itemId) {
    const HorseAwakeConfig* found = nullptr;
    for (const HorseAwakeConfig* row : rows)
        if (row && static_cast<std::uint32_t>(row->id()) == itemId) found = row;
    return found;
}

// Two holes pick goals[0]; three, or 0 for a form without a row, pick goals[1]. A list too short
// for the index gives 0, which the tip's bar treats as already full.
int HorseAwakeView::TipGoal(int nextHoleCount, std::span<const std::int32_t> goals) {
    const std::size_t index = nextHoleCount == 2 ? 0 : 1;
    return index < goals.size() ? goals[index] : 0;
}

HorseAwakeView::HorseAwakeView() = default;
HorseAwakeView::HorseAwakeView(const HorseAwakeView& other) : CloneableComponent(other) {}
HorseAwakeView::~HorseAwakeView() = default;

void HorseAwakeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnSelect", [this] { OnClickSelectHorse(); }},
                                            {"BtnAwake", [this] { OnClickAwake(); }},
                                            {"BtnTips", [this] { OnTipsOpen(); }},
                                            {"Tips", [this] { OnTipsClose(); }},
                                        });
    leftInfos = self->GetComponentAt<HorseAwakeInfo>("Left");
    rightInfos = self->GetComponentAt<HorseAwakeInfo>("Right");
    horseMaterialLabel = self->GetComponentAt<Engine::UILabel>("HorseMaterial/Count");
    materialTotalLabel = self->GetComponentAt<Engine::UILabel>("MaterialTotal/Count");
    selectedHorseIcon = self->GetComponentAt<CommonUI::UIImage>("SelectedFrame/SelectedHorse");
    materialIamge = self->GetComponentAt<CommonUI::UIImage>("MaterialTotal/Icon");
    tipsObj = self->FindChild("Tips");
    tipsBtn = self->FindChild("BtnTips");
    boxObj = self->FindChild("Box");
    // Hiding ends both the listening and a running AwakeEffect; otherwise the effect's wait could
    // end after the window is hidden and still open the new-horse window. Initialization
    // subscribes again for the next showing.
    OnDeferHide.Add([this] {
        awakeBack_.Remove();
        StopAllRoutines();
    });
    PlacePictureOver(selectedHorseIcon.Get(), self->GetComponentAt<Engine::UIWidget>("SelectedFrame"),
                     kPictureInset);
    PlacePictureOver(materialIamge.Get(), self->GetComponentAt<Engine::UIWidget>("MaterialTotal/Caption"), 0);
    Window::Awake();
}

// The signal is static and its listener captures a bare this, so the listener must be gone before
// the view is.
void HorseAwakeView::OnDestroy() {
    awakeBack_.Remove();
    Window::OnDestroy();
}

// The part is looked up by path at each call, and a path that finds nothing is ignored.
void HorseAwakeView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

void HorseAwakeView::Initialization(std::shared_ptr<HorseItem> horse) {
    // Dropping the earlier subscription first leaves a single listener when the window is
    // initialized again without having been hidden.
    awakeBack_.Remove();
    awakeBack_ =
        Engine::Subscription(&HorseAwakeSignal::horseAwakeBackeSignal,
                             HorseAwakeSignal::horseAwakeBackeSignal.AddListener(
                                 [this](std::uint32_t uid, std::uint32_t id) { OnHorseAwakeBack(uid, id); }));
    horse_ = std::move(horse);
    // The list is emptied before ShowSelectedHorse, which draws from it, so a choice made for an
    // earlier horse does not carry over.
    materialHorseList_.clear();
    ShowSelectedHorse();
    ShowPart("Effect", false);
    OnTipsClose();
    if (boxObj) boxObj->SetActive(false);
    HandleOnEquipHorse(horse_);
    const HorseWindowServices* services = HorseWindowServices::current;
    // The row is borrowed from the horse system's list and not owned. SetLabel reads it, so it has
    // to be set before that call.
    awakeConfig_ = horse_ && services && services->horseSys
                       ? NextRow(services->horseSys->horseAwakeList(), horse_->ItemId())
                       : nullptr;
    if (tipsBtn) tipsBtn->SetActive(horse_ && horse_->horseAwakeConfig);
    SetLabel();
}

// Shows a horse on the left and the form it awakens into on the right, and records that form's id.
// AfterNewHorse calls it again with the new form, which moves the window one step along the chain.
void HorseAwakeView::HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse) {
    // Reset first, so that a missing horse, a missing row or a form that cannot be made leaves 0,
    // which OnHorseAwakeBack never accepts.
    awakeHorseId_ = 0;
    if (!horse) return;
    ShowPanel(leftInfos.Get(), horse);
    const HorseWindowServices* services = HorseWindowServices::current;
    const HorseAwakeConfig* next = services && services->horseSys
                                       ? NextRow(services->horseSys->horseAwakeList(), horse->ItemId())
                                       : nullptr;
    const auto form = next ? MakeHorse(static_cast<std::uint32_t>(next->awakeHorseId())) : nullptr;
    // The form may be null here, and the panel is still told, so the right side does not simply
    // keep the previous form.
    ShowPanel(rightInfos.Get(), form);
    if (form) awakeHorseId_ = form->ItemId();
}

void HorseAwakeView::ShowPanel(HorseAwakeInfo* panel, std::shared_ptr<HorseItem> horse) {
    if (panel) panel->Initialization(std::move(horse));
}

void HorseAwakeView::SetLabel() {
    const bool shown = awakeConfig_ != nullptr;
    ShowPart("HorseMaterial", shown);
    ShowPart("MaterialTotal", shown);
    // With no row there is nothing to consume: both cost blocks are hidden, the material picture
    // is released, and the row is not touched below.
    if (!shown) {
        if (CommonUI::UIImage* icon = materialIamge.Get()) icon->UnLoadImage();
        return;
    }
    // The layout texts are kept before the first write to the labels, as each later call builds on
    // them again. Taking them after a write would make the captions grow.
    if (!defaultHorseStr_) defaultHorseStr_ = horseMaterialLabel ? horseMaterialLabel->text() : std::string();
    if (!defaultMaterialStr_)
        defaultMaterialStr_ = materialTotalLabel ? materialTotalLabel->text() : std::string();
    if (horseMaterialLabel)
        horseMaterialLabel->text(*defaultHorseStr_ + std::to_string(awakeConfig_->consumeCount()));
    const Core::PB::ItemNum* material = awakeConfig_->consumeMaterial.get();
    // The kept layout text sits between the two numbers and the closing bracket is added here. A
    // need of 3 with 7 held reads as the localized prefix, 3, the layout text, 7 and the bracket.
    // A row without a material shows 0 for both.
    if (materialTotalLabel)
        materialTotalLabel->text(Utils::Localized::Instance().Replace(kTimesText) +
                                 std::to_string(material ? material->num() : 0) + *defaultMaterialStr_ +
                                 std::to_string(material ? Held(material->id()) : 0) + ")");
    ShowItemPicture(materialIamge.Get(), material ? material->id() : 0);
}

void HorseAwakeView::OnClickSelectHorse() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    const auto pack = services->horseSys->GetPackItem([](const HorseItem&) { return true; });
    // The picker opens only if the pack holds at least one horse with the stars and colour asked
    // for; otherwise the player gets a message. This check comes before the one for a row, so the
    // message can also appear for a horse without a next form.
    if (std::none_of(pack.begin(), pack.end(), [](const auto& horse) {
            return horse && horse->Stars() == kMaterialStars && horse->Color() == kMaterialColour;
        }))
        return services->Message(kNoMaterialHorseMessage);
    if (!awakeConfig_ || !menuManager) return;
    if (boxObj) boxObj->SetActive(true);
    // The callbacks hold the view through a weak reference, because the picker may outlive it;
    // each one tests the reference before use. The count is copied, so the callback does not
    // depend on awakeConfig_ later.
    menuManager->OpenMenu(kSelectMenu, [count = awakeConfig_->consumeCount(),
                                        self = Engine::Ref<HorseAwakeView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HorseSelectView*>(&window);
        if (!picker) return;
        picker->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
            if (HorseAwakeView* view = self.Get()) view->HandleSelsectHorse(chosen);
        };
        // Releases the box however the picker is hidden, whether by a choice or by closing it
        // without one.
        picker->OnDeferHide.AddOnce([self] {
            if (HorseAwakeView* view = self.Get(); view && view->boxObj) view->boxObj->SetActive(false);
        });
        picker->RefershData(count, kMaterialStars);
    });
}

void HorseAwakeView::HandleSelsectHorse(const std::vector<Inventory::ItemPtr>& chosen) {
    materialHorseList_.clear();
    // Null entries and items that are not horses fail the cast and are dropped. What stays is
    // non-null, which lets ShowSelectedHorse and OnClickAwake use the entries without a test.
    for (const auto& item : chosen)
        if (std::dynamic_pointer_cast<HorseItem>(item)) materialHorseList_.push_back(item);
    if (menuManager) menuManager->CloseMenu(kSelectMenu);
    ShowSelectedHorse();
}

// Swaps between the placeholder and the picture of the first chosen horse; further horses in the
// list are not pictured. An empty list also unloads the picture.
void HorseAwakeView::ShowSelectedHorse() {
    ShowPart("Default", materialHorseList_.empty());
    CommonUI::UIImage* icon = selectedHorseIcon.Get();
    if (!icon) return;
    icon->GetGameObject()->SetActive(!materialHorseList_.empty());
    if (materialHorseList_.empty()) return icon->UnLoadImage();
    icon->AssetName(materialHorseList_.front()->AssetName());
}

void HorseAwakeView::OnClickAwake() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !horse_) return;
    const Core::PB::ItemNum* material = awakeConfig_ ? awakeConfig_->consumeMaterial.get() : nullptr;
    // Holding 2 of a needed 3 stops here with a message and sends nothing. A row without a
    // material skips the test.
    if (material && Held(material->id()) < material->num()) return services->Message(kMaterialShortMessage);
    std::vector<std::uint32_t> uids;
    for (const auto& item : materialHorseList_) uids.push_back(item->UniqueId());
    // Only the request goes out here. The window changes nothing itself until the answer signal
    // arrives.
    if (services->identify) services->identify->SendHorseAwake(horse_->UniqueId(), uids);
}

void HorseAwakeView::OnHorseAwakeBack(std::uint32_t, std::uint32_t newItemId) {
    // The answer is matched by the new item id and the first argument is not used. The test for 0
    // keeps an answer of 0 from matching when no form is expected.
    if (newItemId != awakeHorseId_ || awakeHorseId_ == 0) return;
    // The box goes up for the effect and stays until AfterNewHorse takes it down.
    if (boxObj) boxObj->SetActive(true);
    ShowPart("Effect", true);
    StartRoutine(AwakeEffect());
}

Engine::Routine HorseAwakeView::AwakeEffect() {
    co_await Engine::WaitSeconds(kEffectSeconds);
    ShowPart("Effect", false);
    // The members are read after the wait, so they are tested here and not before it.
    if (!menuManager || !horse_) co_return;
    // The new-horse window gets the unique id of the horse that was awakened. Its hiding continues
    // the flow, through a weak reference in case this view has gone by then.
    menuManager->OpenMenu(kNewHorseMenu, [uid = horse_->UniqueId(),
                                          self = Engine::Ref<HorseAwakeView>(this)](UI::Window& window) {
        auto* shown = dynamic_cast<NewHorseItemView*>(&window);
        if (!shown) return;
        shown->horseUid = uid;
        shown->OnDeferHide.AddOnce([self] {
            if (HorseAwakeView* view = self.Get()) view->AfterNewHorse();
        });
    });
}

void HorseAwakeView::AfterNewHorse() {
    SetLabel();
    if (boxObj) boxObj->SetActive(false);
    // The id must be read before HandleOnEquipHorse below, which overwrites it with the id of the
    // form after this one.
    const auto form = MakeHorse(awakeHorseId_);
    if (!form) return;
    materialHorseList_.clear();
    Core::Debugger::Log("HorseAwakeView: awakened into " + std::to_string(form->ItemId()));
    // Three holes close the window at once, with no refresh of the panels; two holes or fewer keep
    // it open on the new form.
    if (form->horseAwakeConfig && form->horseAwakeConfig->holeCount() > kClosingHoles) {
        if (menuManager) menuManager->CloseMenu(kMenuId);
        return;
    }
    ShowSelectedHorse();
    if (tipsBtn) tipsBtn->SetActive(form->horseAwakeConfig != nullptr);
    HandleOnEquipHorse(form);
}

void HorseAwakeView::OnTipsOpen() {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto next = MakeHorse(awakeHorseId_);
    auto* tips = tipsObj ? tipsObj->GetComponent<HorseAwakeTips>() : nullptr;
    if (!next || !tips || !services || !services->horseSys) return;
    const auto pack = services->horseSys->GetPackItem([](const HorseItem&) { return true; });
    std::vector<const HorseItem*> horses;
    // These are borrowed pointers into the pack, which therefore has to stay alive until the tip
    // has counted them.
    for (const auto& horse : pack) horses.push_back(horse.get());
    // Horses ridden by heroes are added to those in the pack, so both count towards the goal. An
    // unset heroes function yields an empty list.
    for (const HorseHero& hero : services->heroes ? services->heroes() : std::vector<HorseHero>{})
        if (const auto ridden = HeroHorse::HeroHasHorse(static_cast<int>(hero.uid)); ridden && ridden->horse)
            horses.push_back(ridden->horse.get());
    const int goal = TipGoal(next->horseAwakeConfig ? next->horseAwakeConfig->holeCount() : 0,
                             HorseWindowServices::KeptConstant(_horseAwakeHole, kGoalConst));
    // The tip is filled before it is activated, so it does not appear with its earlier contents.
    const int count = tips->Initialization(*next, horses, goal);
    Core::Debugger::Log("HorseAwakeView: " + std::to_string(count) + " of " + std::to_string(goal) +
                        " horses towards the next form");
    tipsObj->SetActive(true);
}

void HorseAwakeView::OnTipsClose() {
    if (tipsObj) tipsObj->SetActive(false);
}

} // namespace Vek::Module::Horse
