#pragma once
// The loot of a defeated unit on the battle screen: each item's icon shows up where the
// unit fell, drops into a free slot of the loot tray (falling to the slot's row while the
// icon slides across to it), rests, swings back and flies into the chest, which then
// counts it. Slots are drawn from the first six, then the next six, then the rest, with
// the tray's own unseeded generator.

#include "battle/core/model/RandomQueue.h"
#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Battle {

class SetITemAnimation : public Engine::CloneableComponent<SetITemAnimation> {
public:
    static constexpr const char* kSourcePath = "FlyTemplate";
    static constexpr const char* kTrayPath = "Tray";
    static constexpr const char* kChestPath = "Chest";
    static constexpr const char* kIconPath = "ItemIcon";
    static constexpr float kItemDelay = 0.15f;
    static constexpr int kItemSize = 60;

    // A tray slot: its index and its widget.
    struct RecordMark {
        int id = 0;
        Engine::GameObject* wid = nullptr;
        bool operator==(const RecordMark&) const = default;
    };

    SetITemAnimation() = default;
    SetITemAnimation(const SetITemAnimation& other) : CloneableComponent(other) {}

    // The item a loot word names (its id and count); none for a word the item tables do
    // not know, which flies as the plain template.
    static Core::Hook<std::shared_ptr<CommonUI::Item>(std::int64_t word)> itemOf;

    float downTimer = 0.4f;
    float stayTimer = 0.4f;
    float easingTimer = 0.5f;
    float upTimer = 0.3f;
    float easingDistance = 15.0f;
    Engine::Camera* camera = nullptr;
    // An item has reached the chest.
    std::function<void()> PopUpBoxAction;
    std::vector<int> callIndexs;
    std::vector<Engine::GameObject*> itemContainer;

    void PlayFlyItem(const std::vector<std::int64_t>& items, Engine::Vector3 position);
    // Starts one item at a screen point; answers its tray slot, none when no slot is free.
    std::optional<int> StartItem(std::int64_t item, Engine::Vector3 position);
    void FinishAnimation();
    void ClearnAnimation();
    void ScaleCompelet(int i);
    Engine::Vector3 WorldToUI(Engine::Vector3 point) const;
    int SlotCount() const { return static_cast<int>(targetsPosition.size()); }
    // The slot record of an index, from the first group to the last; none beyond them.
    const RecordMark* GetTextObj(int index) const;
    std::string_view TypeName() const override { return "SetITemAnimation"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* source_ = nullptr;
    Engine::GameObject* prefab_ItemIcon = nullptr;
    Engine::GameObject* targetContainer = nullptr;
    Engine::GameObject* FlyFinishtarget = nullptr;
    std::vector<Engine::GameObject*> targetsPosition;
    std::optional<RandomQueue<RecordMark>> random1_, random2_, random3_;
    RandomQueue<RecordMark>* QueueOf(int slot);
    void CancelCalls();
    // The item's icon under the flying copy (the copy's own children go); none without
    // an icon template or an item.
    Engine::GameObject* MakeIcon(Engine::GameObject& copy, std::int64_t word) const;
};

} // namespace Vek::Module::Battle
