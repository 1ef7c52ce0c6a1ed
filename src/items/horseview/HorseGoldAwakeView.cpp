#include "items/horseview/HorseGoldAwakeView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HorseAwakeView.h"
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

int HeldCount(int itemId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    return services && services->items && services->items->pack
               ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0)
               : 0;
}
} // namespace

std::vector<int> HorseGoldAwakeView::Kinds(const std::string& horseMaterialList) {
    std::vector<int> kinds;
    std::size_t start = 0;
    while (start <= horseMaterialList.size() && !horseMaterialList.empty()) {
        const std::size_t end = std::min(horseMaterialList.find(',', start), horseMaterialList.size());
        int kind = 0;
        std::from_chars(horseMaterialList.data() + start, horseMaterialList.data() + end, kind);
        kinds.push_back(kind);
        start = end + 1;
    }
    return kinds;
}

bool HorseGoldAwakeView::IsCandidate(const HorseItem& horse, int kind) {
    return horse.props.size() == kFiveStarAttributes && horse.Color() == kGoldOrange &&
           !horse.horseAwakeConfig && horse.horseInfoConfig && horse.horseInfoConfig->kind() == kind;
}

std::string HorseGoldAwakeView::KindName(int kind) {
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

HorseGoldAwakeView::HorseGoldAwakeView() = default;
HorseGoldAwakeView::HorseGoldAwakeView(const HorseGoldAwakeView& other) : CloneableComponent(other) {}
HorseGoldAwakeView::~HorseGoldAwakeView() = default;

void HorseGoldAwakeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int slot = 0; slot < kSlots; ++slot)
        if (Engine::GameObject* button = self->FindChild("Slots/Slot" + std::to_string(slot))) {
            Engine::UIEventListener::Get(button)->onClick = {
                [this, slot](Engine::GameObject*) { OnClickSlot(slot); }, this, "OnClickSlot"};
            PlacePictureOver(button->GetComponentAt<CommonUI::UIImage>("Profab/Image"),
                             button->GetComponent<Engine::UIWidget>(), kSlotPictureInset);
        }
    PlacePictureOver(self->GetComponentAt<CommonUI::UIImage>("MatIcon"),
                     self->GetComponentAt<Engine::UIWidget>("MatLabel"), 0);
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnAwake", [this] { OnClick(); }},
                                        });
    ShowSlot(-1);
    if (Engine::GameObject* box = self->FindChild("Box")) box->SetActive(false);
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
    needMatCount_ = matId_ = 0;
    const HorseWindowServices* services = HorseWindowServices::current;
    const HorseAwakeConfig* row =
        services && services->horses
            ? HorseAwakeView::NextRow(services->horses->horseAwakeList(), horse_->ItemId())
            : nullptr;
    ShowPart("HorseModel", true);
    if (auto* panel = GetGameObject()->GetComponentAt<HorseLineageInfo>("HorseModel"))
        panel->Initialization(horse_);
    if (row) {
        if (const Core::PB::ItemNum* material = row->consumeMaterial.get()) {
            matId_ = material->id();
            needMatCount_ = material->num();
        }
        ShowItemPicture(GetGameObject()->GetComponentAt<CommonUI::UIImage>("MatIcon"), matId_);
        const auto& text = Utils::Localized::Instance();
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("MatLabel"))
            label->text(text.Replace(kTimesText) + std::to_string(needMatCount_) + text.Replace(kHeldText) +
                        std::to_string(HeldCount(matId_)) + ")");
        kinds_ = Kinds(row->horseMaterialList());
    }
    // Kinds past the laid-out slots get no slot.
    const auto laidOut = static_cast<std::size_t>(LaidOutSlots());
    if (kinds_.size() > laidOut) kinds_.resize(laidOut);
    slotHorses_.assign(kinds_.size(), nullptr);
    kindNames_.clear();
    for (const int kind : kinds_) kindNames_.push_back(kind > 0 ? KindName(kind) : std::string());
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
}

void HorseGoldAwakeView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

int HorseGoldAwakeView::LaidOutSlots() const {
    int laidOut = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        laidOut += GetGameObject()->FindChild("Slots/Slot" + std::to_string(slot)) ? 1 : 0;
    return laidOut;
}

void HorseGoldAwakeView::ShowSlot(int slot) const {
    for (int i = slot < 0 ? 0 : slot; i < (slot < 0 ? kSlots : slot + 1); ++i) {
        Engine::GameObject* root = GetGameObject()->FindChild("Slots/Slot" + std::to_string(i));
        if (!root) continue;
        const auto index = static_cast<std::size_t>(i);
        const HorseItem* horse = index < slotHorses_.size() ? slotHorses_[index].get() : nullptr;
        if (Engine::GameObject* empty = root->FindChild("Default")) empty->SetActive(horse == nullptr);
        if (Engine::GameObject* filled = root->FindChild("Profab")) filled->SetActive(horse != nullptr);
        if (auto* image = root->GetComponentAt<CommonUI::UIImage>("Profab/Image"); image && horse)
            image->AssetName(horse->AssetName());
        if (auto* name = root->GetComponentAt<Engine::UILabel>("Name"))
            name->text(horse && horse->horseInfoConfig ? horse->horseInfoConfig->type()
                       : index < kindNames_.size()     ? kindNames_[index]
                                                       : std::string());
    }
}

void HorseGoldAwakeView::OnClickSlot(int slot) {
    const HorseWindowServices* services = HorseWindowServices::current;
    const auto index = static_cast<std::size_t>(slot);
    if (!services || !services->horses || index >= kinds_.size()) return;
    ShowPart(("Slots/Slot" + std::to_string(slot) + "/Profab").c_str(), false);
    std::vector<std::shared_ptr<HorseItem>> candidates;
    for (const auto& horse : services->horses->GetPackItem([](const HorseItem&) { return true; }))
        if (horse && IsCandidate(*horse, kinds_[index])) candidates.push_back(horse);
    if (candidates.empty()) return services->Message(kNoCandidateMessage);
    if (!menuManager) return;
    menuManager->OpenMenu(
        kSourceMenu, [slot, candidates, self = Engine::Ref<HorseGoldAwakeView>(this)](UI::Window& window) {
            auto* picker = dynamic_cast<HLSourceView*>(&window);
            if (!picker) return;
            picker->onHorseRide = [slot, self](const std::vector<Inventory::ItemPtr>& chosen) {
                if (HorseGoldAwakeView* view = self.Get()) view->HandleOnSource(slot, chosen);
            };
            picker->RefershListData(candidates);
        });
}

void HorseGoldAwakeView::HandleOnSource(int slot, const std::vector<Inventory::ItemPtr>& chosen) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= slotHorses_.size()) return;
    slotHorses_[index] = chosen.empty() ? nullptr : std::dynamic_pointer_cast<HorseItem>(chosen.front());
    ShowSlot(slot);
    if (slotHorses_[index] &&
        ReplayTweenGroup(GetGameObject()->FindChild("Slots/Slot" + std::to_string(slot) + "/Profab/Image")))
        Core::Debugger::Log("HorseGoldAwakeView: slot " + std::to_string(slot) + " shows " +
                            slotHorses_[index]->Name());
}

void HorseGoldAwakeView::OnClick() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !horse_) return;
    // Laid-out slots beyond the row's kinds stay empty and count as unfilled.
    const bool filled =
        static_cast<int>(slotHorses_.size()) >= LaidOutSlots() &&
        std::all_of(slotHorses_.begin(), slotHorses_.end(), [](const auto& horse) { return horse; });
    if (!filled || HeldCount(matId_) < needMatCount_) return services->Message(kNotReadyMessage);
    awakeHorseId_ = horse_->ItemId();
    std::vector<std::uint32_t> uids;
    for (const auto& horse : slotHorses_) uids.push_back(horse->UniqueId());
    if (services->identify) services->identify->SendHorseAwake(horse_->UniqueId(), uids);
}

void HorseGoldAwakeView::OnHorseAwakeBack(std::uint32_t, std::uint32_t newItemId) {
    if (awakeHorseId_ == 0 || newItemId == awakeHorseId_) return;
    if (Engine::GameObject* box = GetGameObject()->FindChild("Box")) box->SetActive(true);
    FlySlots();
    StartRoutine(AwakeEffect());
}

void HorseGoldAwakeView::FlySlots() {
    Engine::GameObject* target = GetGameObject()->FindChild("Slots/FlyTo");
    if (!target) return;
    std::mt19937 draw{std::random_device{}()};
    std::uniform_real_distribution<float> delay(0.f, kLongestFlyDelay);
    int flying = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        Engine::GameObject* root = GetGameObject()->FindChild("Slots/Slot" + std::to_string(slot));
        if (!root || !root->ActiveSelf()) continue;
        Engine::TweenPosition* fly =
            Engine::TweenPosition::Begin(root, kSlotFlySeconds, target->LocalPosition());
        fly->delay = delay(draw);
        fly->onFinished.push_back({[root] { root->SetActive(false); }, this, "Run"});
        ++flying;
    }
    Core::Debugger::Log("HorseGoldAwakeView: " + std::to_string(flying) + " slots fly to the horse");
}

Engine::Routine HorseGoldAwakeView::AwakeEffect() {
    co_await Engine::WaitSeconds(kFlySeconds);
    if (Engine::GameObject* effect = GetGameObject()->FindChild("Effect")) effect->SetActive(true);
    co_await Engine::WaitSeconds(kEffectSeconds);
    ShowPart("Effect", false);
    ShowPart("HorseModel", false);
    if (!menuManager || !horse_) co_return;
    menuManager->OpenMenu(kNewHorseMenu, [uid = horse_->UniqueId(),
                                          self = Engine::Ref<HorseGoldAwakeView>(this)](UI::Window& window) {
        auto* shown = dynamic_cast<NewHorseItemView*>(&window);
        if (!shown) return;
        shown->horseUid = uid;
        shown->SetTitle(Utils::Localized::Instance().Replace(kNewHorseTitleKey));
        auto id = std::make_shared<int>(0);
        *id = shown->OnDeferHide.Add([shown, id, self] {
            shown->OnDeferHide.Remove(*id);
            if (HorseGoldAwakeView* view = self.Get(); view && view->menuManager)
                view->menuManager->CloseMenu(kMenuId);
        });
    });
}

} // namespace Vek::Module::Horse
