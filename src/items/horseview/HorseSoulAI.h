#pragma once
// One soul slot of the ring around the horse: a mounted soul with its picture and level
// mark, a usable empty slot with its "+" mark, or a locked slot with the account level
// that unlocks it; an awakening hole has its own background. A click reports the slot
// unless it is locked. The soul's picture is an animated sprite of the atlas of its
// colour ("HorseSoul" + colour), loaded asynchronously.

#include "engine/bundle/Asset.h"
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
    // Asks for the atlas of `colour`; when it arrives, the picture shows `icon` and the
    // animation plays the atlas frames named like it at `frameRate`. The previous picture
    // stays until then, and when the answer carries nothing.
    void ChangeColor(int colour, const std::string& icon, int frameRate);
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
    void OnAtlas(const std::string& name, const Engine::AssetPtr& asset);

    // Held weakly: children of the slot, gone before it at teardown.
    Engine::Ref<Engine::GameObject> lockSprite, rollIamge;
    Engine::Ref<Engine::UILabel> labelUnLockLevel;
    // The atlas, sprite and frame rate of the last ChangeColor: an answer for another
    // atlas is stale.
    std::string wantedAtlas_, icon_;
    int frameRate_ = 0;
};

} // namespace Vek::Module::Horse
