#pragma once
// The soul ring around the horse on the horse screen: one slot widget per soul slot of
// the ridden horse, placed by the horse's soul count. A mounted soul shows its picture
// and level mark, an open empty slot its "+" mark, a locked slot the account level that
// unlocks it; awakening holes have their own background. Clicks on a filled slot open the
// soul detail, on an open empty slot the soul pack. After a soul awakening the effect
// lands on the last slot holding the awakened soul.

#include "engine/scene/Vector.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseViewRules.h"
#include "ui/framework/MView.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Vek::Module::Horse {

class HeroHorse;
class HorseIdentify;
class HorseSoulAI;

class HorseSouls : public Engine::CloneableComponent<HorseSouls, UI::MView> {
public:
    using SoulEffectSet = Core::ConfigSet<std::int32_t, Core::PB::HorseSoulEffectConfig>;

    std::string_view TypeName() const override { return "HorseSouls"; }
    ~HorseSouls() override;

    std::function<void()> onShowHorseSoulPacket;
    std::function<void(int slot)> onShowHorseDetailView;
    int selectedSlot = 0;
    // The pop-up after a change: seconds between two objects, and before the first.
    float timer = 0.1f, delay = 0.1f;

    // Once, when the horse screen is shown: the slot clicks, the awakening effect and the
    // slot animation rows by soul item id.
    void init(HorseIdentify* identify, std::shared_ptr<const SoulEffectSet> soulEffectSet);
    // Empties the pop-up list and puts the ring's circle first in it.
    void PopSoulCircle(Engine::GameObject* soulCircle);
    // With updateForChange the slots join the circle in the pop-up list and appear one after
    // another, each fading in; otherwise they show at once.
    void ShowSouls(const HeroHorse& heroHorse, int validCount, std::span<const std::int32_t> unlockLevels,
                   int levelOffset, bool updateForChange);
    void SetRedPointActive(int slot, bool active);
    HorseSoulAI* Slot(int slot) const;
    int Slots() const { return static_cast<int>(souls_.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleOnSoulClick(int slot);
    void OnHorseSASAct(std::uint32_t itemId);
    void Leave();

    // Held weakly: the slots are children, gone before the ring at teardown.
    std::vector<Engine::Ref<HorseSoulAI>> souls_;
    HorseIdentify* horseIdentify_ = nullptr;
    std::shared_ptr<const SoulEffectSet> soulEffectSet_;
    std::vector<Engine::GameObject*> popObjects_;
    // Shown on a slot after a soul awakening.
    Engine::Ref<Engine::GameObject> awakeEffect_;
};

// The ring's slot places by soul count (3 to 6); empty for any other count.
std::span<const Engine::Vector3> SoulRingLayout(int soulCount);

} // namespace Vek::Module::Horse
