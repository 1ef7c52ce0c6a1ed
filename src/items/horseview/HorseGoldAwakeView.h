#pragma once
// The gold awakening window (menu 756): the awakening row of the ridden horse names one
// horse kind per slot; each slot takes a never-awakened five-star orange horse of its
// kind, picked in menu 702, and the row's item material is consumed as well. A successful
// awakening presents the horse and closes the window.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Horse {

class HorseItem;

class HorseGoldAwakeView : public Engine::CloneableComponent<HorseGoldAwakeView, UI::Window> {
public:
    static constexpr int kMenuId = 756, kSourceMenu = 702, kNewHorseMenu = 137;
    static constexpr const char* kNewHorseTitleKey = "horseEffectText";
    static constexpr int kNoCandidateMessage = 1055, kNotReadyMessage = 1058;
    // The sample horses whose horse info rows name the kinds.
    static constexpr std::uint32_t kindsIdArr[] = {17581, 17582, 17583, 17584, 17585, 17586};
    static constexpr int kSlots = 6, kTimesText = 87, kHeldText = 240, kSlotPictureInset = 7;
    static constexpr const char* kTitleKey = "horseEffectText";
    static constexpr float kFlySeconds = 1.2f, kEffectSeconds = 0.6f;
    // Each slot sets off for the gathering point within the first 0.4 s, and is there in 0.5 s.
    static constexpr float kLongestFlyDelay = 0.4f, kSlotFlySeconds = 0.5f;

    // The slot kinds: the row's list split at commas, each read as a number.
    static std::vector<int> Kinds(const std::string& horseMaterialList);
    // A slot's candidate: six attributes (five stars), orange, never awakened, of the kind.
    static bool IsCandidate(const HorseItem& horse, int kind);

    HorseGoldAwakeView();
    HorseGoldAwakeView(const HorseGoldAwakeView& other);
    ~HorseGoldAwakeView() override;
    std::string_view TypeName() const override { return "HorseGoldAwakeView"; }

    void Initialization(std::shared_ptr<HorseItem> horse);
    void OnClickSlot(int slot);
    void HandleOnSource(int slot, const std::vector<Inventory::ItemPtr>& chosen);
    void OnClick();
    void OnHorseAwakeBack(std::uint32_t uid, std::uint32_t newItemId);
    const std::vector<int>& SlotKinds() const { return kinds_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::string KindName(int kind);
    int LaidOutSlots() const;
    void ShowPart(const char* path, bool shown) const;
    void ShowSlot(int slot) const;
    // Every slot flies to "Slots/FlyTo" after its own delay and hides when it arrives.
    void FlySlots();
    Engine::Routine AwakeEffect();

    std::shared_ptr<HorseItem> horse_;
    std::vector<int> kinds_;
    std::vector<std::string> kindNames_;
    std::vector<std::shared_ptr<HorseItem>> slotHorses_;
    int needMatCount_ = 0, matId_ = 0;
    std::uint32_t awakeHorseId_ = 0;
    Engine::Subscription awakeBack_;
};

} // namespace Vek::Module::Horse
