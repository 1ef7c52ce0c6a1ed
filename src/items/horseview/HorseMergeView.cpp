/*
 * Runs one merge from the mode to the result. A mode change arrives through the selector's signal,
 * drops the chosen horses and redraws the labels and the preview; the picker then fills
 * selectHorseList, whose ids the merge click sends. The reply shows the success object, and after
 * a short delay the new-horse window opens; hiding that one resets the slot for the next merge.
 * The two signals are followed from show to hide, and the callbacks given to other windows hold
 * this one through Engine::Ref and test it before use.
 */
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
// Fills the localized text of the key with the two values. A text that cannot be formatted is
// shown as it stands, placeholders included, rather than leaving the label blank.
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
// Copies the base alone: a clone starts in mode five with no chosen horses, no kept constants and
// no subscriptions, and finds its own widgets in Awake.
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
    // Stopping the routines matters as much as dropping the listeners: a reply still in its delay
    // would otherwise open the new-horse window after this one was hidden.
    OnDeferHide.Add([this] {
        for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
        subscriptions_.clear();
        StopAllRoutines();
    });
    horseLabel = self->GetComponentAt<Engine::UILabel>("HorseLabel");
    materialLabel = self->GetComponentAt<Engine::UILabel>("MaterialLabel");
    materialImage = self->GetComponentAt<CommonUI::UIImage>("MaterialImage");
    horseImage = self->GetComponentAt<CommonUI::UIImage>("Slot/HorseImage");
    horseMerge = self->GetComponentAt<HorseMergeSelect>("Mode");
    defaultObj = self->FindChild("Slot/Default");
    fiveStartImage = self->FindChild("FiveStar");
    fourStartImage = self->FindChild("FourStar");
    horseBody = self->FindChild("HorseBody");
    identifySuccess = self->FindChild("IdentifySuccess");
    PlacePictureOver(horseImage.Get(), self->GetComponentAt<Engine::UIWidget>("Slot"), kPictureInset);
    PlacePictureOver(materialImage.Get(), materialLabel.Get(), 0);
    Window::Awake();
}

// The listeners capture a raw this, so they must be gone before the window is, also when it is
// destroyed without having been hidden.
void HorseMergeView::OnDestroy() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    Window::OnDestroy();
}

const std::vector<std::int32_t>& HorseMergeView::useHorses() {
    return HorseWindowServices::KeptConstant(_useHorses, kUseHorsesConst);
}
const std::vector<std::int32_t>& HorseMergeView::useMaterials() {
    return HorseWindowServices::KeptConstant(_useMaterials, kUseMaterialsConst);
}

// A constant with too few values reads as 0 instead of running past its end. A negative index
// becomes a huge unsigned number in the cast and gives 0 as well.
int HorseMergeView::At(const std::vector<std::int32_t>& values, int index) {
    return static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

const HorseInfoConfig* HorseMergeView::GetHorseInfoConfig(int horseId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto table = services && services->configs
                           ? services->configs->GetConfig<std::int32_t, HorseInfoConfig>()
                           : nullptr;
    return table ? (*table)[horseId] : nullptr;
}

// Runs on each show. Old subscriptions are removed first, so that a second show without a hide
// between them does not handle each reply twice.
void HorseMergeView::Initialization() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    subscriptions_.emplace_back(
        &HorseAwakeSignal::horseMergeBackeSignal,
        HorseAwakeSignal::horseMergeBackeSignal.AddListener(
            [this](std::uint32_t type, std::uint32_t uid) { OnHorseMegeBack(type, uid); }));
    // Must be in place before the selector is refreshed below: the selector's dispatch is what
    // brings the mode to OnMergeStateChange, and without this listener the labels and the preview
    // would stay as they were.
    subscriptions_.emplace_back(&HorseAwakeSignal::horseMergeStateChangeSignal,
                                HorseAwakeSignal::horseMergeStateChangeSignal.AddListener([this](int state) {
                                    OnMergeStateChange(static_cast<MergeHorseState>(state));
                                }));
    SetShown(identifySuccess, false);
    SetShown(horseBody, true);
    // The selector shows the kept mode and announces it: the labels and the preview follow.
    if (HorseMergeSelect* selector = horseMerge.Get())
        selector->RefershData(state);
    else
        OnMergeStateChange(state);
}

void HorseMergeView::ShowRandomHorseModel() {
    const HorseInfoConfig* row =
        GetHorseInfoConfig(state == MergeHorseState::five ? kFivePreviewRow : kFourPreviewRow);
    // Remembers the model wanted last. Loads may finish late: if the mode goes from five to four
    // while the first model is loading, that model's avatar no longer matches and it is dropped
    // when it arrives.
    previewAvatar_ = row ? row->avatar() : std::string();
    if (!row) return;
    ShowHorseModel(horseBody.Get(), previewAvatar_,
                   [self = Engine::Ref<HorseMergeView>(this)](const std::string& wanted) {
                       const HorseMergeView* view = self.Get();
                       return view && view->previewAvatar_ == wanted;
                   },
                   {.panel = MPanel(), .gap = -1, .raise = false});
}

// Shows the price of the current mode and stores the number of horses it takes in consumeCount,
// which OnClickAddHorse later hands to the picker. It has to run again after anything that changes
// the mode or the held material.
void HorseMergeView::InitLabel() {
    const bool five = state == MergeHorseState::five;
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto& text = Utils::Localized::Instance();
    // The horse constant holds one number per mode, four first: with the values 3, 5 mode four
    // would take 3 horses and mode five 5.
    consumeCount = At(useHorses(), five ? 1 : 0);
    if (Engine::UILabel* label = horseLabel.Get())
        label->text(Format(kHorsesKey, text.Replace(five ? kFourText : kThreeText), consumeCount));
    // The material constant holds an id and a count per mode: places 0 and 1 serve mode four,
    // places 2 and 3 mode five. The id is read here, the count for the label below.
    const int material = At(useMaterials(), five ? 2 : 0);
    const int held = services && services->items && services->items->pack
                         ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material), 0)
                         : 0;
    if (Engine::UILabel* label = materialLabel.Get())
        label->text(Format(
            kMaterialKey, text.Replace(kTimesText) + std::to_string(At(useMaterials(), five ? 3 : 1)), held));
    ShowItemPicture(materialImage.Get(), material);
    SetShown(fiveStartImage, five);
    SetShown(fourStartImage, !five);
}

// The parameter hides the member, hence this->state. Horses chosen for the old mode have the wrong
// star grade for the new one, so the choice is dropped on each announcement, even when the mode is
// the same.
void HorseMergeView::OnMergeStateChange(MergeHorseState state) {
    this->state = state;
    selectHorseList.clear();
    consumeCount = 0;
    SetShown(defaultObj, true);
    ShowHorseImage();
    InitLabel();
    ShowRandomHorseModel();
}

void HorseMergeView::OnClickAddHorse() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    const auto pack = services->horseSys->GetPackItem([](const HorseItem&) { return true; });
    const MergeHorseState mode = state;
    // Looks for a single candidate before opening the picker, so that the player gets a message
    // instead of an empty list. Null entries of the pack are passed over.
    if (std::none_of(pack.begin(), pack.end(),
                     [mode](const auto& horse) { return horse && HorseFilter(*horse, mode); }))
        return services->Message(mode == MergeHorseState::five ? kNoFiveMessage : kNoFourMessage);
    if (!menuManager) return;
    // Count and stars are fixed at the click, so the picker is filled for the mode that was
    // checked above even if the mode changes before the window is ready.
    menuManager->OpenMenu(kSelectMenu, [count = consumeCount, stars = mode == MergeHorseState::five ? 4 : 3,
                                        self = Engine::Ref<HorseMergeView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HorseSelectView*>(&window);
        HorseMergeView* view = self.Get();
        if (!picker || !view) return;
        // The preview model makes room for the picker, and comes back when it goes.
        SetShown(view->horseBody, false);
        view->horseView = picker;
        // Runs once, for whichever way the picker is closed, with or without a choice; without it
        // the preview would stay hidden.
        picker->OnDeferHide.AddOnce([self] {
            HorseMergeView* merge = self.Get();
            if (!merge) return;
            merge->horseView = nullptr;
            SetShown(merge->horseBody, true);
        });
        picker->onHorseRide = [self](const std::vector<Inventory::ItemPtr>& chosen) {
            if (HorseMergeView* merge = self.Get()) merge->HandleSelsectHorse(chosen);
        };
        picker->RefershData(count, stars);
    });
}

// Takes the picker's choice. Entries that are not horses are left out, and the list is copied
// before the picker is asked to close, so nothing here depends on the picker afterwards.
void HorseMergeView::HandleSelsectHorse(const std::vector<Inventory::ItemPtr>& chosen) {
    selectHorseList.clear();
    for (const auto& item : chosen)
        if (std::dynamic_pointer_cast<HorseItem>(item)) selectHorseList.push_back(item);
    if (HorseSelectView* picker = horseView.Get()) picker->CloseView();
    if (selectHorseList.empty()) return;
    SetShown(defaultObj, false);
    ShowHorseImage();
}

// The slot has room for one picture, so the first chosen horse stands for all of them. With no
// choice the image object is switched off and its picture unloaded.
void HorseMergeView::ShowHorseImage() {
    const bool chosen = !selectHorseList.empty();
    CommonUI::UIImage* image = horseImage.Get();
    if (!image) return;
    image->GetGameObject()->SetActive(chosen);
    if (!chosen) return image->UnLoadImage();
    image->AssetName(selectHorseList.front()->AssetName());
}

// Does nothing while fewer horses are chosen than the mode takes. The choice is kept after
// sending; it is cleared when the new-horse window is hidden or the mode is announced again.
void HorseMergeView::OnClickMerge() {
    const HorseWindowServices* services = HorseWindowServices::current;
    const bool five = state == MergeHorseState::five;
    if (static_cast<int>(selectHorseList.size()) < At(useHorses(), five ? 1 : 0) || !services ||
        !services->identify)
        return;
    std::vector<std::uint32_t> uids;
    for (const auto& horse : selectHorseList) uids.push_back(horse->UniqueId());
    // The type sent is 1 for mode five and 0 for mode four, the same coding that OnHorseMegeBack
    // reads from the reply.
    services->identify->SendHorseMerge(five ? 1u : 0u, uids);
}

// Sets the mode directly, without the signal, so the slot and the labels stay untouched behind the
// success object; InitLabel catches up with the mode in ReturnHorseMergePanel.
void HorseMergeView::OnHorseMegeBack(std::uint32_t type, std::uint32_t newHorseUid) {
    state = type == 0 ? MergeHorseState::four : MergeHorseState::five;
    SetShown(horseBody, false);
    SetShown(identifySuccess, true);
    openHeroUid = newHorseUid;
    StartRoutine(OpenMenuResut());
}

// Leaves the success object on view for kResultDelay seconds before the new horse covers it. The
// menu manager is tested after the wait, when it is needed.
Engine::Routine HorseMergeView::OpenMenuResut() {
    co_await Engine::WaitSeconds(kResultDelay);
    if (!menuManager) co_return;
    menuManager->OpenMenu(kNewHorseMenu,
                          [uid = openHeroUid, self = Engine::Ref<HorseMergeView>(this)](UI::Window& window) {
                              auto* shown = dynamic_cast<NewHorseItemView*>(&window);
                              if (!shown) return;
                              shown->horseUid = uid;
                              shown->OnDeferHide.AddOnce([self] {
                                  if (HorseMergeView* view = self.Get()) view->ReturnHorseMergePanel();
                              });
                          });
}

// Makes the window ready for another merge in the same mode. The labels are rebuilt because the
// held material is counted anew; the preview model is still in horseBody and just needs to be
// shown again.
void HorseMergeView::ReturnHorseMergePanel() {
    selectHorseList.clear();
    SetShown(defaultObj, true);
    SetShown(horseBody, true);
    SetShown(identifySuccess, false);
    ShowHorseImage();
    InitLabel();
}

} // namespace Vek::Module::Horse
