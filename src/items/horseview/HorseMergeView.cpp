#include "items/horseview/HorseMergeView.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseMergeSelect.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseSelectView.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
std::string Format(std::string_view key, const std::string& first, int second) {
    const std::string content = Utils::Localized::Instance().Replace(key);
    const Utils::FormatArg args[] = {Utils::FormatArg(first), Utils::FormatArg(second)};
    return Utils::FormatStandard(content, args).value_or(content);
}
} // namespace

bool HorseMergeView::HorseFilter(const HorseItem& horse, MergeHorseState state) {
    return horse.Stars() == (state == MergeHorseState::five ? 4 : 3) && horse.Color() > 4;
}

HorseMergeView::HorseMergeView() = default;
HorseMergeView::HorseMergeView(const HorseMergeView& other) : CloneableComponent(other) {}
HorseMergeView::~HorseMergeView() = default;

void HorseMergeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnMerge", [this] { OnClickMerge(); }},
                                            {"Slot", [this] { OnClickAddHorse(); }},
                                        });
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] {
        for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
        subscriptions_.clear();
        StopAllRoutines();
    });
    PlacePictureOver(self->GetComponentAt<CommonUI::UIImage>("Slot/HorseImage"),
                     self->GetComponentAt<Engine::UIWidget>("Slot"), kPictureInset);
    PlacePictureOver(self->GetComponentAt<CommonUI::UIImage>("MaterialImage"),
                     self->GetComponentAt<Engine::UIWidget>("MaterialLabel"), 0);
    Window::Awake();
}

void HorseMergeView::OnDestroy() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    Window::OnDestroy();
}

void HorseMergeView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

int HorseMergeView::Use(int index) const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const std::vector<std::int32_t> values =
        services ? services->Constant(kUseHorsesConst) : std::vector<std::int32_t>{};
    return static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

int HorseMergeView::Material(int index) const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const std::vector<std::int32_t> values =
        services ? services->Constant(kUseMaterialsConst) : std::vector<std::int32_t>{};
    return static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

void HorseMergeView::Initialization() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    subscriptions_.emplace_back(
        &HorseAwakeSignal::horseMergeBackeSignal,
        HorseAwakeSignal::horseMergeBackeSignal.AddListener(
            [this](std::uint32_t type, std::uint32_t uid) { OnHorseMegeBack(type, uid); }));
    subscriptions_.emplace_back(&HorseAwakeSignal::horseMergeStateChangeSignal,
                                HorseAwakeSignal::horseMergeStateChangeSignal.AddListener([this](int state) {
                                    OnMergeStateChange(static_cast<MergeHorseState>(state));
                                }));
    ShowPart("IdentifySuccess", false);
    ShowPart("HorseBody", true);
    // The selector shows the kept mode and announces it: the labels and the preview follow.
    if (auto* selector = GetGameObject()->GetComponentAt<HorseMergeSelect>("Mode"))
        selector->RefershData(state_);
    else
        OnMergeStateChange(state_);
}

void HorseMergeView::ShowRandomHorseModel() {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto table = services && services->configs
                           ? services->configs->GetConfig<std::int32_t, HorseInfoConfig>()
                           : nullptr;
    const HorseInfoConfig* row =
        table ? (*table)[state_ == MergeHorseState::five ? kFivePreviewRow : kFourPreviewRow] : nullptr;
    previewAvatar_ = row ? row->avatar() : std::string();
    if (!row) return;
    ShowHorseModel(GetGameObject()->FindChild("HorseBody"), previewAvatar_,
                   [self = Engine::Ref<HorseMergeView>(this)](const std::string& wanted) {
                       const HorseMergeView* view = self.Get();
                       return view && view->previewAvatar_ == wanted;
                   });
}

void HorseMergeView::InitLabel() {
    const bool five = state_ == MergeHorseState::five;
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto& text = Utils::Localized::Instance();
    consumeCount_ = Use(five ? 1 : 0);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("HorseLabel"))
        label->text(Format(kHorsesKey, text.Replace(five ? kFourText : kThreeText), consumeCount_));
    const int material = Material(five ? 2 : 0);
    const int held = services && services->items && services->items->pack
                         ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material), 0)
                         : 0;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("MaterialLabel"))
        label->text(
            Format(kMaterialKey, text.Replace(kTimesText) + std::to_string(Material(five ? 3 : 1)), held));
    ShowItemPicture(GetGameObject()->GetComponentAt<CommonUI::UIImage>("MaterialImage"), material);
    ShowPart("FiveStar", five);
    ShowPart("FourStar", !five);
}

void HorseMergeView::OnMergeStateChange(MergeHorseState state) {
    state_ = state;
    selectHorseList_.clear();
    consumeCount_ = 0;
    ShowPart("Default", true);
    ShowHorseImage();
    InitLabel();
    ShowRandomHorseModel();
}

void HorseMergeView::OnClickAddHorse() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horses) return;
    const auto pack = services->horses->GetPackItem([](const HorseItem&) { return true; });
    const MergeHorseState state = state_;
    if (std::none_of(pack.begin(), pack.end(),
                     [state](const auto& horse) { return horse && HorseFilter(*horse, state); }))
        return services->Message(state == MergeHorseState::five ? kNoFiveMessage : kNoFourMessage);
    if (!menuManager) return;
    menuManager->OpenMenu(kSelectMenu, [count = consumeCount_, stars = state == MergeHorseState::five ? 4 : 3,
                                        self = Engine::Ref<HorseMergeView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HorseSelectView*>(&window);
        if (!picker) return;
        // The preview model makes room for the picker, and comes back when it goes.
        if (HorseMergeView* view = self.Get()) view->ShowPart("HorseBody", false);
        auto id = std::make_shared<int>(0);
        *id = picker->OnDeferHide.Add([picker, id, self] {
            picker->OnDeferHide.Remove(*id);
            if (HorseMergeView* view = self.Get()) view->ShowPart("HorseBody", true);
        });
        picker->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
            if (HorseMergeView* view = self.Get()) view->HandleSelsectHorse(chosen);
        };
        picker->RefershData(count, stars);
    });
}

void HorseMergeView::HandleSelsectHorse(const std::vector<Inventory::ItemPtr>& chosen) {
    selectHorseList_.clear();
    for (const auto& item : chosen)
        if (std::dynamic_pointer_cast<HorseItem>(item)) selectHorseList_.push_back(item);
    if (menuManager) menuManager->CloseMenu(kSelectMenu);
    if (selectHorseList_.empty()) return;
    ShowPart("Default", false);
    ShowHorseImage();
}

void HorseMergeView::ShowHorseImage() {
    const bool chosen = !selectHorseList_.empty();
    ShowPart("Slot/HorseImage", chosen);
    auto* image = GetGameObject()->GetComponentAt<CommonUI::UIImage>("Slot/HorseImage");
    if (!image) return;
    if (!chosen) return image->UnLoadImage();
    image->AssetName(selectHorseList_.front()->AssetName());
}

void HorseMergeView::OnClickMerge() {
    const HorseWindowServices* services = HorseWindowServices::current;
    const bool five = state_ == MergeHorseState::five;
    if (static_cast<int>(selectHorseList_.size()) < Use(five ? 1 : 0) || !services || !services->identify)
        return;
    std::vector<std::uint32_t> uids;
    for (const auto& horse : selectHorseList_) uids.push_back(horse->UniqueId());
    services->identify->SendHorseMerge(five ? 1u : 0u, uids);
}

void HorseMergeView::OnHorseMegeBack(std::uint32_t type, std::uint32_t newHorseUid) {
    state_ = type == 0 ? MergeHorseState::four : MergeHorseState::five;
    ShowPart("HorseBody", false);
    ShowPart("IdentifySuccess", true);
    openHeroUid_ = newHorseUid;
    StartRoutine(OpenMenuResut());
}

Engine::Routine HorseMergeView::OpenMenuResut() {
    co_await Engine::WaitSeconds(kResultDelay);
    if (!menuManager) co_return;
    menuManager->OpenMenu(kNewHorseMenu,
                          [uid = openHeroUid_, self = Engine::Ref<HorseMergeView>(this)](UI::Window& window) {
                              auto* shown = dynamic_cast<NewHorseItemView*>(&window);
                              if (!shown) return;
                              shown->horseUid = uid;
                              auto id = std::make_shared<int>(0);
                              *id = shown->OnDeferHide.Add([shown, id, self] {
                                  shown->OnDeferHide.Remove(*id);
                                  if (HorseMergeView* view = self.Get()) view->ReturnHorseMergePanel();
                              });
                          });
}

void HorseMergeView::ReturnHorseMergePanel() {
    selectHorseList_.clear();
    ShowPart("Default", true);
    ShowPart("HorseBody", true);
    ShowPart("IdentifySuccess", false);
    ShowHorseImage();
    InitLabel();
}

} // namespace Vek::Module::Horse
