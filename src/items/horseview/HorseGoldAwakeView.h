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

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

class HorseGoldIcon;
class HorseItem;
class HorseLineageInfo;

class HorseGoldAwakeView : public Engine::CloneableComponent<HorseGoldAwakeView, UI::Window> {
public:
    static constexpr int kMenuId = 756, kNewHorseMenu = 137;
    static constexpr const char* kNewHorseTitleKey = "horseEffectText";
    static constexpr int kNotReadyMessage = 1058;
    static constexpr int kSlots = 6, kTimesText = 87, kHeldText = 240;
    static constexpr const char* kTitleKey = "horseEffectText";
    static constexpr float kFlySeconds = 1.2f, kEffectSeconds = 0.6f;
    // Each slot sets off for the gathering point within the first 0.4 s.
    static constexpr float kLongestFlyDelay = 0.4f;

    // The slot kinds: the row's list split at commas, each read as a number.
    static std::vector<int> Kinds(const std::string& horseMaterialList);
    // A slot's candidate: six attributes (five stars), orange, never awakened, of the kind.
    static bool IsCandidate(const HorseItem& horse, int kind);

    HorseGoldAwakeView();
    HorseGoldAwakeView(const HorseGoldAwakeView& other);
    ~HorseGoldAwakeView() override;
    std::string_view TypeName() const override { return "HorseGoldAwakeView"; }

    void Initialization(std::shared_ptr<HorseItem> horse);
    void OnClick();
    void OnHorseAwakeBack(std::uint32_t uid, std::uint32_t newItemId);
    const std::vector<int>& SlotKinds() const { return kinds_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The laid-out slots, in slot order.
    std::vector<HorseGoldIcon*> Slots() const;
    std::vector<Engine::Ref<HorseGoldIcon>> horseList;
    void ShowPart(const char* path, bool shown) const;
    // Every slot flies to "Slots/FlyTo" after its own delay and hides when it arrives.
    void FlySlots();
    Engine::Routine AwakeEffect();

    std::shared_ptr<HorseItem> horse_;
    std::vector<int> kinds_;
    int needMatCount_ = 0, matId_ = 0;
    std::uint32_t awakeHorseId_ = 0;
    Engine::Subscription awakeBack_;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<CommonUI::UIImage> matIcon;
    Engine::Ref<Engine::UILabel> matLabel;
    Engine::Ref<HorseLineageInfo> horseModel;
    Engine::Ref<Engine::GameObject> boxObj, flyToObj;
};

} // namespace Vek::Module::Horse
