/*
 * Gathers one horse per slot for a gold awakening, sends them with the main horse and plays the
 * outcome. Initialization must come first: it finds the awakening row that sets the material price
 * and the kind each slot asks for. OnClick checks slots and material, notes the horse's item id
 * and sends. The awake signal then reaches OnHorseAwakeBack, which starts the slots' flight and
 * the timed effect; at its end the new-horse window opens, and hiding that one closes this one.
 */
#include "items/horseview/HorseGoldAwakeView.h"

#include "core/Debugger.h"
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
#include "items/horseview/HorseAwakeView.h"
#include "items/horseview/HorseGoldIcon.h"
#include "items/horseview/HorseLook.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "proto/ItemNum.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <charconv>
#include <random>

namespace Vek::Module::Horse {

namespace {
constexpr std::size_t kFiveStarAttributes = 6;
constexpr int kGoldOrange = 5;

// Missing services or pack count as none held, so a refine with a real price is refused, not sent
// unchecked.
int HeldCount(int itemId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->items && services->items->pack
               ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0)
               : 0;
}
} // namespace

// "12,7,30" gives {12, 7, 30}. An empty or unreadable piece keeps its place as 0, so "4,,9" gives
// {4, 0, 9}, while an empty list gives no kinds at all.
std::vector<int> HorseGoldAwakeView::Kinds(const std::string& horseMaterialList) {
    std::vector<int> kinds;
    std::size_t start = 0;
    while (start <= horseMaterialList.size() && !horseMaterialList.empty()) {
        // After the last comma find returns npos, which min cuts to the length; start then lands
        // one past it and the loop ends.
        const std::size_t end = std::min(horseMaterialList.find(',', start), horseMaterialList.size());
        int kind = 0;
        std::from_chars(horseMaterialList.data() + start, horseMaterialList.data() + end, kind);
        kinds.push_back(kind);
        start = end + 1;
    }
    return kinds;
}

// Asks for the full six attributes, orange, no awakening row of its own and the exact kind. The
// null test on horseInfoConfig must stay ahead of the kind() call.
bool HorseGoldAwakeView::IsCandidate(const HorseItem& horse, int kind) {
    return horse.props.size() == kFiveStarAttributes && horse.Color() == kGoldOrange &&
           !horse.horseAwakeConfig && horse.horseInfoConfig && horse.horseInfoConfig->kind() == kind;
}

HorseGoldAwakeView::HorseGoldAwakeView() = default;
HorseGoldAwakeView::HorseGoldAwakeView(const HorseGoldAwakeView& other) : CloneableComponent(other) {}
HorseGoldAwakeView::~HorseGoldAwakeView() = default;

void HorseGoldAwakeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    matIcon = self->GetComponentAt<CommonUI::UIImage>("MatIcon");
    matLabel = self->GetComponentAt<Engine::UILabel>("MatLabel");
    horseModel = self->GetComponentAt<HorseLineageInfo>("HorseModel");
    boxObj = self->FindChild("Box");
    flyToObj = self->FindChild("Slots/FlyTo");
    // A slot missing from the layout is skipped, so horseList can be shorter than kSlots and
    // positions in it need not equal slot numbers.
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto* icon = self->GetComponentAt<HorseGoldIcon>("Slots/Slot" + std::to_string(slot)))
            horseList.emplace_back(icon);
    PlacePictureOver(matIcon.Get(), matLabel.Get(), 0);
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnAwake", [this] { OnClick(); }},
                                        });
    if (boxObj) boxObj->SetActive(false);
    // The signal is static and outlives this view, while the listener holds a raw this, so
    // OnDestroy has to remove it. It is heard while the window is hidden as well.
    awakeBack_ =
        Engine::Subscription(&HorseAwakeSignal::horseAwakeBackeSignal,
                             HorseAwakeSignal::horseAwakeBackeSignal.AddListener(
                                 [this](std::uint32_t uid, std::uint32_t id) { OnHorseAwakeBack(uid, id); }));
    Window::Awake();
}

void HorseGoldAwakeView::OnDestroy() {
    awakeBack_.Remove();
    Window::OnDestroy();
}

void HorseGoldAwakeView::Initialization(std::shared_ptr<HorseItem> horse) {
    if (!horse) return;
    horse_ = std::move(horse);
    kinds_.clear();
    // Reset before the row is looked up, so a horse without one does not inherit the price of the
    // horse shown before.
    needMatCount_ = matId_ = 0;
    const HorseWindowServices* services = HorseWindowServices::current;
    const HorseAwakeConfig* row =
        services && services->horseSys
            ? HorseAwakeView::NextRow(services->horseSys->horseAwakeList(), horse_->ItemId())
            : nullptr;
    if (HorseLineageInfo* panel = horseModel.Get()) {
        panel->GetGameObject()->SetActive(true);
        panel->Initialization(horse_);
    }
    if (row) {
        if (const Core::PB::ItemNum* material = row->consumeMaterial.get()) {
            matId_ = material->id();
            needMatCount_ = material->num();
        }
        ShowItemPicture(matIcon.Get(), matId_);
        const auto& text = Utils::Localized::Instance();
        if (Engine::UILabel* label = matLabel.Get())
            label->text(text.Replace(kTimesText) + std::to_string(needMatCount_) + text.Replace(kHeldText) +
                        std::to_string(HeldCount(matId_)) + ")");
        kinds_ = Kinds(row->horseMaterialList());
    }
    // Kinds past the laid-out slots get no slot; slots past the kinds stay as laid out.
    const std::vector<HorseGoldIcon*> slots = Slots();
    if (kinds_.size() > slots.size()) kinds_.resize(slots.size());
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        slots[i]->mm = menuManager;
        slots[i]->Initialization(kinds_[i]);
    }
}

void HorseGoldAwakeView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

// Resolves the references afresh and drops dead ones, keeping the order. The raw pointers are for
// immediate use and should not be held across a routine's wait.
std::vector<HorseGoldIcon*> HorseGoldAwakeView::Slots() const {
    std::vector<HorseGoldIcon*> slots;
    for (const auto& held : horseList)
        if (HorseGoldIcon* icon = held.Get()) slots.push_back(icon);
    return slots;
}

void HorseGoldAwakeView::OnClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !horse_) return;
    // Laid-out slots beyond the row's kinds stay empty and count as unfilled.
    const std::vector<HorseGoldIcon*> slots = Slots();
    const bool filled =
        std::all_of(slots.begin(), slots.end(), [](const HorseGoldIcon* slot) { return slot->horseItem; });
    // An unfilled slot and too little material share one message.
    if (!filled || HeldCount(matId_) < needMatCount_) return services->Message(kNotReadyMessage);
    // Noted before sending so that it is in place when the answer comes; OnHorseAwakeBack compares
    // the returned item id with it.
    awakeHorseId_ = horse_->ItemId();
    std::vector<std::uint32_t> uids;
    // The filled test above guarantees a horse in each slot, so the pointer is used without a
    // check.
    for (const HorseGoldIcon* slot : slots) uids.push_back(slot->horseItem->UniqueId());
    if (services->identify) services->identify->SendHorseAwake(horse_->UniqueId(), uids);
}

void HorseGoldAwakeView::OnHorseAwakeBack(std::uint32_t, std::uint32_t newItemId) {
    // Zero means this view has sent nothing yet. An unchanged item id means the horse did not
    // awaken, so no effect plays.
    if (awakeHorseId_ == 0 || newItemId == awakeHorseId_) return;
    if (boxObj) boxObj->SetActive(true);
    FlySlots();
    StartRoutine(AwakeEffect());
}

void HorseGoldAwakeView::FlySlots() {
    Engine::GameObject* target = flyToObj.Get();
    if (!target) return;
    std::mt19937 draw{std::random_device{}()};
    // Each slot draws its own delay, so they set off one after another instead of all at once.
    std::uniform_real_distribution<float> delay(0.f, kLongestFlyDelay);
    int flying = 0;
    for (HorseGoldIcon* slot : Slots()) {
        if (!slot->GetGameObject()->ActiveSelf()) continue;
        slot->Run(target, delay(draw));
        ++flying;
    }
    Core::Debugger::Log("HorseGoldAwakeView: " + std::to_string(flying) + " slots fly to the horse");
}

// Runs on fixed times and does not ask whether the slots have landed, so kFlySeconds has to cover
// the longest delay plus the flight.
Engine::Routine HorseGoldAwakeView::AwakeEffect() {
    co_await Engine::WaitSeconds(kFlySeconds);
    if (Engine::GameObject* effect = GetGameObject()->FindChild("Effect")) effect->SetActive(true);
    co_await Engine::WaitSeconds(kEffectSeconds);
    ShowPart("Effect", false);
    // Initialization switches the model on again for the next horse.
    if (horseModel) horseModel->GetGameObject()->SetActive(false);
    if (!menuManager || !horse_) co_return;
    // The uid is copied and the view held by Ref, because the callbacks run later, when this view
    // may be gone.
    menuManager->OpenMenu(kNewHorseMenu, [uid = horse_->UniqueId(),
                                          self = Engine::Ref<HorseGoldAwakeView>(this)](UI::Window& window) {
        auto* shown = dynamic_cast<NewHorseItemView*>(&window);
        if (!shown) return;
        shown->horseUid = uid;
        shown->SetTitle(Utils::Localized::Instance().Replace(kNewHorseTitleKey));
        shown->OnDeferHide.AddOnce([self] {
            if (HorseGoldAwakeView* view = self.Get(); view && view->menuManager)
                view->menuManager->CloseMenu(kMenuId);
        });
    });
}

} // namespace Vek::Module::Horse
