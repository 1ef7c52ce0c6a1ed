#pragma once
// One soul slot of the ring around the horse: a mounted soul with its picture and level
// mark, a usable empty slot with its "+" mark, or a locked slot with the account level
// that unlocks it; an awakening hole has its own background. A click reports the slot
// unless it is locked.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Horse {

class HorseSoulAI : public Engine::CloneableComponent<HorseSoulAI, UI::MView> {
public:
    static constexpr int kUnlockSuffixText = 34;

    std::string_view TypeName() const override { return "HorseSoulAI"; }

    Inventory::ItemPtr item;
    int id = 0;
    int slot = 0;
    std::function<void(int slot)> OnClickItem;

    void Clear();
    void LockSlot(int unlockLevel);
    void UnLockSlot();
    void ExistSoul(bool isExist);
    void ChangeBg(bool hole);
    // The picture: the soul's sprite; the demo content draws the slot's flat colour.
    void ChangeColor(const std::string& icon);
    void SetLevelMark(const std::string& mark);
    void SetRedPointActive(bool active);
    void OnClick();

    bool Locked() const;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void ShowPart(const char* path, bool shown) const;
    bool PartShown(const char* path) const;
    // A slot may be locked or drawn before it first woke (hidden in its ring).
    void FindParts();

    // Held weakly: children of the slot, gone before it at teardown.
    Engine::Ref<Engine::GameObject> lockSprite, rollIamge;
    Engine::Ref<Engine::UILabel> labelUnLockLevel;
};

} // namespace Vek::Module::Horse
