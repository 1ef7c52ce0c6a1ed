/*
 * Keeps the shard counts, the labels and one pending wait in step. Showing the panel draws a
 * random horse, reads the counts and starts following the pack, and each pack change reads them
 * again. A merge click passes the shard to the opener's callback and puts one entry in the item
 * store's success list; the report removes that entry and opens the new-horse window, which
 * refreshes the panel when it is hidden. Hiding or destroying the panel also removes the entry.
 */
#include "items/horseview/HorseMergepanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "proto/ItemAssembleConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/CompositeFormat.h"

#include <random>

namespace Vek::Module::Horse {

HorseMergepanel::HorseMergepanel() = default;
// Copies the base alone. A clone must not share mergeWait_, since two panels would then erase the
// same list entry; the opener's callback is not copied either and has to be set on the clone.
HorseMergepanel::HorseMergepanel(const HorseMergepanel& other) : CloneableComponent(other) {}
HorseMergepanel::~HorseMergepanel() = default;

void HorseMergepanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnMerge", [this] { OnMergeHorseClicked(); }},
                                        });
    labelHaveCountSlash = self->GetComponentAt<Engine::UILabel>("HaveCount");
    labelNeedCount = self->GetComponentAt<Engine::UILabel>("NeedCount");
    labelMergeHorse = self->GetComponentAt<Engine::UILabel>("MergeHorse");
    labelMergeHorseSp1 = self->GetComponentAt<Engine::UILabel>("MergeHorseSp1");
    labelMergeHorseSp2 = self->GetComponentAt<Engine::UILabel>("MergeHorseSp2");
    OnDeferShow.Add([this] { DeferShow(); });
    // A hidden panel neither follows the pack nor waits for an assembly: a refused one
    // never reports, and a later assembly elsewhere must show its own reward.
    OnDeferHide.Add([this] {
        packFollow_.Remove();
        StopWaiting();
    });
    // Unlike the pack, the protection counter is followed from Awake until the panel is destroyed,
    // hidden or not. If the item store is not there at this moment, the label changes through
    // UpdateMergePanel alone.
    if (const HorseWindowServices* services = HorseWindowServices::current;
        services && services->items && services->items->protectChange)
        protectFollow_ =
            Engine::Subscription(services->items->protectChange.get(),
                                 services->items->protectChange->AddListener([this] { OnMergeHorse(); }));
    Window::Awake();
}

void HorseMergepanel::OnDestroy() {
    packFollow_.Remove();
    protectFollow_.Remove();
    StopWaiting();
    Window::OnDestroy();
}

void HorseMergepanel::DeferShow() {
    ShowRandomHorseModel();
    UpdateMergePanel();
    // The old follow is removed first, so repeated shows leave one listener on the pack.
    packFollow_.Remove();
    packFollow_ = FollowPack([this] { UpdateMergePanel(); });
}

void HorseMergepanel::ShowRandomHorseModel() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    const std::vector<const HorseInfoConfig*> orange = services->horseSys->OrangeHorse();
    // With an empty list, size() - 1 below would wrap round to a huge index. The distribution
    // includes both its ends, so three rows give 0, 1 or 2.
    if (orange.empty()) return;
    std::mt19937 draw{std::random_device{}()};
    const HorseInfoConfig* row =
        orange[std::uniform_int_distribution<std::size_t>(0, orange.size() - 1)(draw)];
    ShowHorseModel(GetGameObject()->FindChild("HorseBody"), row->avatar(), nullptr,
                   {.panel = MPanel(), .gap = 1});
}

// Reads the counts from the held shard if it has an assemble config. Without one, nothing counts
// as held, and the needed number and the total come from the horse system's own lookups.
void HorseMergepanel::UpdateMergePanel() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys || !services->items) return;
    const std::shared_ptr<Inventory::ShardItem> shard = services->horseSys->GetHorseShard();
    currentItem_ = shard;
    if (shard && shard->assembleConfig) {
        needCount_ = shard->assembleConfig->itemCount();
        haveCount_ = static_cast<int>(shard->Count());
        totalCount_ = shard->assembleConfig->groupValue();
    } else {
        haveCount_ = 0;
        needCount_ = services->horseSys->GetHorseShardNeedNumber();
        // -1 means that no needed number was found. The labels then keep their last texts, as
        // there is nothing meaningful to write.
        if (needCount_ == -1) {
            Core::Debugger::LogWarning("Couldn't find the need number for horse shard merge!");
            return;
        }
        const auto* row = services->horseSys->GetHorseShardAssembleConfig();
        totalCount_ = row ? row->groupValue() : 0;
    }
    // Has to follow the assignment of totalCount_, from which it works out the number left.
    OnMergeHorse();
    Engine::UILabel* have = labelHaveCountSlash.Get();
    if (have) {
        const Utils::FormatArg args[] = {Utils::FormatArg(haveCount_)};
        have->text(Utils::FormatStandard(horseShardString, args).value_or(horseShardString));
    }
    if (Engine::UILabel* need = labelNeedCount.Get()) {
        need->text(std::to_string(needCount_));
        if (have) {
            // The needed number is moved after the held text is set, because that label's width is
            // part of the sum: with x at 100, a width of 40 and the gap of 6 it goes to 146.
            const Engine::Vector3 at = have->GetGameObject()->LocalPosition();
            need->GetGameObject()->SetLocalPosition(
                {at.x + static_cast<float>(have->width()) + kNeedGap, at.y, at.z});
        }
    }
}

// Shared by the pack refresh and the protection listener, so a counter change updates the number
// without reading the shards again. A total of 10 with a protection value of 3 leaves 7.
void HorseMergepanel::OnMergeHorse() {
    const HorseWindowServices* services = HorseWindowServices::current;
    const int left = totalCount_ - (services && services->items ? services->items->ProtectValue(0) : 0);
    if (Engine::UILabel* label = labelMergeHorse.Get()) label->text(std::to_string(left));
    SetMergeHorseLabe(left);
}

// Exactly one of the two labels is on: the first from 1 upwards, the second at 0 and also below,
// should the counter pass the total.
void HorseMergepanel::SetMergeHorseLabe(int count) {
    if (Engine::UILabel* some = labelMergeHorseSp1.Get()) some->GetGameObject()->SetActive(count >= 1);
    if (Engine::UILabel* none = labelMergeHorseSp2.Get()) none->GetGameObject()->SetActive(count < 1);
}

void HorseMergepanel::OnMergeHorseClicked() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (haveCount_ < needCount_) {
        if (services) services->Message(kTooFewShardsMessage);
        return;
    }
    if (!OnHorseMergeClicked || !services || !services->items) return;
    OnHorseMergeClicked(currentItem_);
    // One entry serves any number of clicks: a second click before the report calls the opener
    // again but does not register again, so one report opens one window. Keeping the iterator
    // works because a std::list iterator stays valid while other entries come and go.
    if (!mergeWait_)
        mergeWait_ = services->items->OnMergeHorseSuccess.insert(
            services->items->OnMergeHorseSuccess.end(),
            [self = Engine::Ref<HorseMergepanel>(this)](std::uint32_t uid) {
                if (HorseMergepanel* panel = self.Get()) panel->OnMergeHorseSuccess(uid);
            });
}

// May be called at any time and more than once: the reset marks the entry as gone, so it is never
// erased twice.
void HorseMergepanel::StopWaiting() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (mergeWait_ && services && services->items) services->items->OnMergeHorseSuccess.erase(*mergeWait_);
    mergeWait_.reset();
}

// Stops waiting first, so that a later assembly is reported here only after another click on this
// panel.
void HorseMergepanel::OnMergeHorseSuccess(std::uint32_t horseUid) {
    StopWaiting();
    Core::Debugger::Log("HorseMergepanel: shards assembled into horse " + std::to_string(horseUid));
    if (!menuManager) return;
    menuManager->OpenMenu(kNewHorseMenu,
                          [horseUid, self = Engine::Ref<HorseMergepanel>(this)](UI::Window& window) {
                              auto* shown = dynamic_cast<NewHorseItemView*>(&window);
                              if (!shown) return;
                              shown->horseUid = horseUid;
                              // The shard counts are read again once the player has closed the
                              // presentation of the new horse.
                              shown->OnDeferHide.AddOnce([self] {
                                  if (HorseMergepanel* panel = self.Get()) panel->UpdateMergePanel();
                              });
                          });
}

} // namespace Vek::Module::Horse
