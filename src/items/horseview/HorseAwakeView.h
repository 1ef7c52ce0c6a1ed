#pragma once
// The awakening window (menu 462): the ridden horse and the form it awakens into, the item
// material and the material horses of the awakening row, the request, and the awakened
// horse presented in the new-horse window. A form of more than two holes closes the
// window; otherwise it stays on the new form. The tip counts the horses towards a goal.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "items/core/IItemSubSys.h"
#include "items/horses/HorseTableRows.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

class HorseAwakeInfo;
class HorseItem;

class HorseAwakeView : public Engine::CloneableComponent<HorseAwakeView, UI::Window> {
public:
    static constexpr int kMenuId = 462, kSelectMenu = 461, kNewHorseMenu = 137;
    static constexpr int kNoMaterialHorseMessage = 1055, kMaterialShortMessage = 1053;
    static constexpr int kGoalConst = 98, kTimesText = 87;
    static constexpr int kMaterialStars = 5, kMaterialColour = 5, kClosingHoles = 2;
    static constexpr float kEffectSeconds = 1.5f;
    static constexpr int kPictureInset = 4;

    // The last row of `rows` whose id is `itemId`: the next awakening of that horse.
    static const HorseAwakeConfig* NextRow(std::span<const HorseAwakeConfig* const> rows,
                                           std::uint32_t itemId);
    // The tip's goal: the first value for a next form of exactly two holes, else the second.
    static int TipGoal(int nextHoleCount, std::span<const std::int32_t> goals);

    HorseAwakeView();
    HorseAwakeView(const HorseAwakeView& other);
    ~HorseAwakeView() override;
    std::string_view TypeName() const override { return "HorseAwakeView"; }

    // The ridden horse to awaken.
    void Initialization(std::shared_ptr<HorseItem> horse);
    void OnClickSelectHorse();
    void OnClickAwake();
    void OnTipsOpen();
    void OnTipsClose();
    void HandleSelsectHorse(const std::vector<Inventory::ItemPtr>& chosen);
    void OnHorseAwakeBack(std::uint32_t uid, std::uint32_t newItemId);
    std::uint32_t AwakeHorseId() const { return awakeHorseId_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse);
    void ShowPanel(HorseAwakeInfo* panel, std::shared_ptr<HorseItem> horse);
    void SetLabel();
    void ShowSelectedHorse();
    void ShowPart(const char* path, bool shown) const;
    Engine::Routine AwakeEffect();
    void AfterNewHorse();

    std::shared_ptr<HorseItem> horse_;
    const HorseAwakeConfig* awakeConfig_ = nullptr;
    std::uint32_t awakeHorseId_ = 0;
    std::vector<Inventory::ItemPtr> materialHorseList_;
    // The two captions' layout texts, taken the first time they are needed.
    std::optional<std::string> defaultMaterialStr_, defaultHorseStr_;
    // The tip's goals (constant 98), read once found.
    std::optional<std::vector<std::int32_t>> _horseAwakeHole;
    Engine::Subscription awakeBack_;
    // Held weakly: children of the window, gone before it at teardown. `leftInfos` shows
    // the current horse, `rightInfos` its awakened form.
    Engine::Ref<HorseAwakeInfo> leftInfos, rightInfos;
    Engine::Ref<Engine::UILabel> horseMaterialLabel, materialTotalLabel;
    Engine::Ref<CommonUI::UIImage> selectedHorseIcon, materialIamge;
    Engine::Ref<Engine::GameObject> tipsObj, tipsBtn, boxObj;
};

} // namespace Vek::Module::Horse
