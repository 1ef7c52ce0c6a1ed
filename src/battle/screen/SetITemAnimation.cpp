/*
 * Flies loot icons through the slots of a tray into a chest. Awake sorts the tray's children into
 * three random queues, PlayFlyItem schedules staggered starts, and StartItem draws a slot, builds
 * the flying copy and sets it moving. When the flight reports back with its slot number,
 * ScaleCompelet returns the slot, destroys the copy and tells the listener. The queues and
 * itemContainer describe the same slots, so a slot given back must also have its entry set to
 * null.
 */
#include "battle/screen/SetITemAnimation.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/util/FlyItem.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <cmath>
#include <string>

namespace Vek::Module::Battle {

Core::Hook<std::shared_ptr<CommonUI::Item>(std::int64_t)> SetITemAnimation::itemOf{"SetITemAnimation.itemOf"};

namespace {
constexpr int kFirstGroup = 6;
constexpr int kSecondGroup = 12;
} // namespace

void SetITemAnimation::Awake() {
    Engine::GameObject* self = GetGameObject();
    source_ = self->FindChild(kSourcePath);
    prefab_ItemIcon = self->FindChild(kIconPath);
    if (prefab_ItemIcon != nullptr) prefab_ItemIcon->SetActive(false);
    targetContainer = self->FindChild(kTrayPath);
    FlyFinishtarget = self->FindChild(kChestPath);
    if (source_ != nullptr) source_->SetActive(false);
    std::vector<RecordMark> list1, list2, list3;
    if (targetContainer != nullptr) targetsPosition = targetContainer->Children();
    // A slot's id is its index among the tray's children and also its index in itemContainer. Slot
    // 5 falls in the first group, 6 in the second and 12 in the third.
    for (int i = 0; i < static_cast<int>(targetsPosition.size()); ++i)
        (i < kFirstGroup    ? list1
         : i < kSecondGroup ? list2
                            : list3)
            .push_back({i, targetsPosition[static_cast<std::size_t>(i)]});
    random1_.emplace(std::move(list1));
    random2_.emplace(std::move(list2));
    random3_.emplace(std::move(list3));
    itemContainer.assign(targetsPosition.size(), nullptr);
}

void SetITemAnimation::OnDestroy() {
    // Starts still waiting on a timer are withdrawn together with the component.
    CancelCalls();
    PopUpBoxAction = nullptr;
}

RandomQueue<SetITemAnimation::RecordMark>* SetITemAnimation::QueueOf(int slot) {
    // The limits must match those in Awake, or a slot would be returned to a queue it was not
    // drawn from. The queues are dereferenced unchecked, so Awake must have run.
    return slot < kFirstGroup ? &*random1_ : slot < kSecondGroup ? &*random2_ : &*random3_;
}

const SetITemAnimation::RecordMark* SetITemAnimation::GetTextObj(int index) const {
    for (const auto* queue : {&random1_, &random2_, &random3_}) {
        // Queues are unset until Awake has run and are passed over here.
        if (!*queue) continue;
        for (const RecordMark& mark : (*queue)->listId)
            if (mark.id == index) return &mark;
    }
    return nullptr;
}

Engine::Vector3 SetITemAnimation::WorldToUI(Engine::Vector3 point) const {
    if (camera == nullptr) return point;
    Engine::Vector3 ui = camera->ScreenToWorldPoint(point);
    ui.z = 0.f;
    return ui;
}

void SetITemAnimation::PlayFlyItem(const std::vector<std::int64_t>& items, Engine::Vector3 position) {
    callIndexs.clear();
    // The timers can outlast the tray, so each callback holds this reference and checks it before
    // use.
    Engine::Ref<SetITemAnimation> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int64_t item = items[i];
        // Start times are spread by position in the list: the first item waits 0 seconds, the
        // second 0.15 and the third 0.3.
        callIndexs.push_back(Core::CallUtil::Instance().SetTimeOut(
            [self, item, position] {
                if (SetITemAnimation* tray = self.Get()) tray->StartItem(item, position);
            },
            kItemDelay * static_cast<float>(i)));
    }
}

std::optional<int> SetITemAnimation::StartItem(std::int64_t item, Engine::Vector3 position) {
    // Awake fills the three queues together, so testing the first one covers them all.
    if (source_ == nullptr || !random1_) return std::nullopt;
    std::optional<RecordMark> mark = random1_->GetRandomT();
    // A later group is asked only when the earlier ones have no slot to give.
    if (!mark) mark = random2_->GetRandomT();
    if (!mark) mark = random3_->GetRandomT();
    // With every group used up the item is not shown, and nothing queues it for another try.
    if (!mark) return std::nullopt;
    const int slot = mark->id;
    const Engine::Vector3 q = WorldToUI(position);
    Engine::GameObject* copy = Engine::Object::Instantiate(*source_, GetGameObject());
    copy->SetName("Fly" + std::to_string(slot));
    if (auto* sprite = copy->GetComponent<Engine::UISprite>()) {
        sprite->width(kItemSize);
        sprite->height(kItemSize);
    }
    copy->SetLocalPosition({q.x, q.y, 0.f});
    copy->SetActive(true);
    Engine::GameObject* icon = MakeIcon(*copy, item);
    auto* fly = copy->GetComponent<Utils::FlyItem>();
    if (fly == nullptr) fly = copy->AddComponent<Utils::FlyItem>();
    fly->sourceItem = icon;
    fly->flyTarget = FlyFinishtarget;
    fly->flyTimer = upTimer;
    // The slot number doubles as the flight's id, which is how ScaleCompelet knows what to free.
    fly->id = slot;
    fly->stayTimer = stayTimer;
    fly->easingDistance = easingDistance;
    fly->easingTimer = easingTimer;
    Engine::Ref<SetITemAnimation> self(this);
    fly->PopUpFlyAction = [self](int id) {
        if (SetITemAnimation* tray = self.Get()) tray->ScaleCompelet(id);
    };
    // Recorded by slot so that FinishAnimation, ClearnAnimation and ScaleCompelet can find the
    // copy.
    itemContainer[static_cast<std::size_t>(slot)] = copy;
    // The copy falls to the slot's row while its icon slides across to the slot's column
    // (the flight settles the icon's offset into the copy once it has landed); without an
    // icon the copy goes straight to the slot.
    const Engine::Vector3 s = copy->LocalPosition();
    Engine::Vector3 t = mark->wid->LocalPosition();
    // The slot's position is relative to the tray while the copy hangs under this object, so the
    // tray's own offset is added to compare the two.
    if (targetContainer != nullptr) t = t + targetContainer->LocalPosition();
    if (icon != nullptr) {
        auto* slide = icon->AddComponent<Engine::TweenPosition>();
        slide->duration = downTimer;
        slide->from = {};
        slide->to = {t.x - s.x, 0.f, 0.f};
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    auto* drop = copy->GetComponent<Engine::TweenPosition>();
    if (drop == nullptr) drop = copy->AddComponent<Engine::TweenPosition>();
    drop->duration = downTimer;
    drop->from = s;
    // Both tweens last downTimer and so land together. With the copy at (100, 300) and the slot at
    // (-40, -200), the copy falls to (100, -200) while the icon slides by -140, which puts the
    // icon on the slot.
    drop->to = {icon != nullptr ? s.x : t.x, t.y, s.z};
    drop->ResetToBeginning();
    drop->PlayForward();
    return slot;
}

Engine::GameObject* SetITemAnimation::MakeIcon(Engine::GameObject& copy, std::int64_t word) const {
    std::shared_ptr<CommonUI::Item> item = prefab_ItemIcon != nullptr && itemOf ? itemOf(word) : nullptr;
    if (item == nullptr) return nullptr;
    for (Engine::GameObject* child : copy.Children()) Engine::Object::DestroyImmediate(child);
    Engine::GameObject* icon = Engine::Object::Instantiate(*prefab_ItemIcon, &copy);
    icon->SetName(kIconPath);
    icon->SetLocalPosition({});
    icon->SetLocalScale({1.f, 1.f, 1.f});
    icon->SetActive(true);
    if (auto* look = icon->GetComponent<CommonUI::ItemIcon>()) {
        look->AutoRefresh(false);
        // A single piece shows no count.
        if (item->Count() <= 1) look->ItmHideFlag(CommonUI::ItemCount);
        // The move gives the item away, so its count has to be read before this line.
        look->MItem(std::move(item));
        look->Resize(kItemSize, kItemSize);
    }
    return icon;
}

void SetITemAnimation::ScaleCompelet(int i) {
    // Ids outside the tray are ignored, which keeps the index into itemContainer in range.
    if (i < 0 || i >= SlotCount()) return;
    const RecordMark* found = GetTextObj(i);
    if (found == nullptr) return;
    // A copy: giving the slot back reorders the list the record sits in.
    const RecordMark mark = *found;
    const std::optional<RecordMark> freed = QueueOf(i)->DestroyUsedT(mark);
    // If the queue hands nothing back, the call ends here and the chest is not told.
    if (!freed) return;
    Engine::GameObject*& item = itemContainer[static_cast<std::size_t>(freed->id)];
    if (item == nullptr) return;
    if (auto* fly = item->GetComponent<Utils::FlyItem>()) fly->PopUpFlyAction = nullptr;
    Core::Debugger::Log("SetITemAnimation: a loot item reached the chest from slot " + std::to_string(i));
    Engine::Object::Destroy(item);
    item = nullptr;
    // Raised last, when the slot is free and its entry is null, so a listener may start another
    // item straight away.
    if (PopUpBoxAction) PopUpBoxAction();
}

void SetITemAnimation::CancelCalls() {
    for (int id : callIndexs) Core::CallUtil::Instance().ClearTimeOut(id);
    callIndexs.clear();
}

void SetITemAnimation::FinishAnimation() {
    // Items that have not started yet are cancelled; only those already in flight are told to
    // finish.
    CancelCalls();
    for (Engine::GameObject* item : itemContainer)
        if (item != nullptr)
            if (auto* fly = item->GetComponent<Utils::FlyItem>()) fly->FinishedEvent();
}

// Removes the flying copies and gives their slots back without raising PopUpBoxAction, so the
// chest does not count these items.
void SetITemAnimation::ClearnAnimation() {
    CancelCalls();
    for (std::size_t i = 0; i < itemContainer.size(); ++i) {
        if (itemContainer[i] == nullptr) continue;
        Engine::Object::Destroy(itemContainer[i]);
        itemContainer[i] = nullptr;
        if (const RecordMark* found = GetTextObj(static_cast<int>(i))) {
            // Taken by value for the same reason as in ScaleCompelet.
            const RecordMark mark = *found;
            QueueOf(mark.id)->DestroyUsedT(mark);
        }
    }
}

} // namespace Vek::Module::Battle
