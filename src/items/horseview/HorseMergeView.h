#pragma once
// The horse merge window (menu 460): orange horses of one grade and a material make one
// horse of the next grade, in two modes: three-star horses into a four-star one, or
// four-star horses into a five-star one. The horses are chosen in menu 461; the reply's
// type becomes the mode before the new horse is presented.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "items/core/IItemSubSys.h"
#include "items/horses/HorseTableRows.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

class HorseItem;
class HorseMergeSelect;
class HorseSelectView;

enum class MergeHorseState : int { four = 0, five = 1 };

class HorseMergeView : public Engine::CloneableComponent<HorseMergeView, UI::Window> {
public:
    static constexpr int kMenuId = 460, kSelectMenu = 461, kNewHorseMenu = 137;
    static constexpr int kUseHorsesConst = 77, kUseMaterialsConst = 78;
    static constexpr int kNoFiveMessage = 367, kNoFourMessage = 1054;
    static constexpr int kThreeText = 620, kFourText = 621, kTimesText = 87;
    static constexpr const char* kHorsesKey = "horseMergeText";
    static constexpr const char* kMaterialKey = "horseMergeMater";
    static constexpr float kResultDelay = 0.5f;
    // The horse rows whose model previews the merge of each mode.
    static constexpr int kFivePreviewRow = 17565, kFourPreviewRow = 17573;

    // A candidate: a horse of four stars in mode five (three in mode four), colour above 4.
    static bool HorseFilter(const HorseItem& horse, MergeHorseState state);

    HorseMergeView();
    HorseMergeView(const HorseMergeView& other);
    ~HorseMergeView() override;
    std::string_view TypeName() const override { return "HorseMergeView"; }

    void OnMergeStateChange(MergeHorseState state);
    void OnClickAddHorse();
    void HandleSelsectHorse(const std::vector<Inventory::ItemPtr>& chosen);
    void OnClickMerge();
    void OnHorseMegeBack(std::uint32_t type, std::uint32_t newHorseUid);
    MergeHorseState State() const { return state; }
    // Constants 77 and 78, read on first use and kept.
    const std::vector<std::int32_t>& useHorses();
    const std::vector<std::int32_t>& useMaterials();
    // The horse row of `horseId`, none when the table has no such key.
    static const HorseInfoConfig* GetHorseInfoConfig(int horseId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr int kPictureInset = 6;
    void Initialization();
    void ShowHorseImage();
    void InitLabel();
    void ShowRandomHorseModel();
    void ReturnHorseMergePanel();
    Engine::Routine OpenMenuResut();
    static int At(const std::vector<std::int32_t>& values, int index);

    Engine::Ref<Engine::UILabel> horseLabel, materialLabel;
    Engine::Ref<CommonUI::UIImage> materialImage, horseImage;
    Engine::Ref<HorseMergeSelect> horseMerge;
    Engine::Ref<Engine::GameObject> defaultObj, fiveStartImage, fourStartImage, horseBody, identifySuccess;
    Engine::Ref<HorseSelectView> horseView;

    MergeHorseState state = MergeHorseState::five;
    std::optional<std::vector<std::int32_t>> _useHorses, _useMaterials;
    std::string previewAvatar_;
    int consumeCount = 0;
    std::vector<Inventory::ItemPtr> selectHorseList;
    std::uint32_t openHeroUid = 0;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::Horse
