#pragma once
// The farm screen (menu 320): the nine fields, the side menu of an empty field
// (plant supply, plant armory, level up) and the farm's produce. A press harvests a
// ripe field, offers the instant finish of a growing one, opens the side menu of an
// empty one or says what unlocks a locked one. It follows the farm model's signals.

#include "player/farm/FarmSignals.h"
#include "ui/framework/Window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Farmland {

class FarmlandBlock;
class FarmlandMediator;
struct FarmViewServices;

class FarmlandView : public Engine::CloneableComponent<FarmlandView, UI::Window> {
public:
    static constexpr std::int32_t kMenuId = 320, kLevupMenu = 322, kInstantMenu = 323, kPlantMenu = 324,
                                  kExchangeMenu = 329;
    static constexpr int kLockedMessage = 720, kTopLevelMessage = 721;
    static constexpr int kSupplyText = 768, kArmoryText = 769, kTimesText = 87;
    static constexpr int kFarmRule = 9;

    FarmlandView();
    FarmlandView(const FarmlandView& other);
    ~FarmlandView() override;
    std::string_view TypeName() const override { return "FarmlandView"; }

    FarmViewServices* services = nullptr;
    static constexpr std::int32_t kFields = 9;
    // Shown once the pack holds enough of the exchange item, or an exchange is offered.
    Engine::Ref<Engine::GameObject> exchangeButton;

    void Init() override;
    void AddListener() override;
    void RemoveListener() override;

    void OnBlockPress(FarmlandBlock& block);
    void OnPlantSupply() { OpenPlanting(1); }
    void OnPlantArmory() { OpenPlanting(2); }
    void OnLevelUp();
    void OnMinion();
    void OnExchange();
    // The farm's help text: the rule window of the farm's rule type.
    void OnRule();
    void RefreshBlocks();
    void ShowProduce();
    FarmlandBlock* Block(std::int32_t id) const;
    FarmlandBlock* Remembered() const { return tempblock_; }
    // The harvest routine: one floating result per item at the field, a second apart;
    // each is the result template's harvest-result widget and goes when its clip ends.
    // Advanced by the view's once-a-second tick.
    void StartHarvestResults(std::int32_t field, const FarmItems& items);
    void StepHarvestResults();
    std::size_t ResultsShown() const {
        return static_cast<std::size_t>(std::count_if(
            results_.begin(), results_.end(), [](const auto& shown) { return shown.Get() != nullptr; }));
    }
    bool SideMenuShown() const;
    // The general effect (every harvest and level-up) and the two bonus grades' effects.
    enum class FieldEffect { General, Minor, Major };
    // Moves the effect to the field and plays it once.
    void PlayFieldEffect(FieldEffect which, std::int32_t field);
    Engine::GameObject* Effect(FieldEffect which) const;
    static constexpr int kHarvestBonusMinor = 1, kHarvestBonusMajor = 2;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    UI::MenuManager* Menus() const;
    void OpenPlanting(std::int32_t crop);
    void HideSideMenu();
    void DeselectFields();
    void Bind(const char* path, void (FarmlandView::*handler)(), const char* name);

    std::array<FarmlandBlock*, kFields> blocks_{};
    Engine::GameObject* circleMenu_ = nullptr;
    Engine::UILabel* supplyLabel_ = nullptr;
    Engine::UILabel* armoryLabel_ = nullptr;
    // Weak: at shutdown the effects may go before the screen's own disable.
    std::array<Engine::Ref<Engine::GameObject>, 3> effects_{};
    FarmlandBlock* tempblock_ = nullptr;
    void ShowResult(std::int32_t field, const std::shared_ptr<CommonUI::Item>& item);
    void ClearResults();

    struct PendingResult {
        std::int32_t field;
        std::shared_ptr<CommonUI::Item> item;
    };
    std::vector<PendingResult> pending_;
    // Weak: a result destroys itself when its clip ends, and sits under the window, which
    // may be destroying it already.
    std::vector<Engine::Ref<Engine::GameObject>> results_;
    std::unique_ptr<FarmlandMediator> mediator_;
};

} // namespace Vek::Module::Farmland
