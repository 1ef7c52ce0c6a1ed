#pragma once
// A hero's step-up line: the records of every step of its ladder (in the order of
// the shared step table), the six growth slots of its current level, the step-up
// attribute list (refilled when the attribute tree next reads it), and whether
// everything for the next step is at hand. The step level and the slot bits are the
// growth state's; the model follows their changes.
//
// A ladder without any step record has no current record: every reader takes that
// as the top of the ladder (no red point, never ready).
//
//   HeroUpstepModel::Plug();                  // growth states make their model
//   auto* model = HeroUpstepModel::Of(*hero->heroVO);
//   if (model->CheckTotalItemNum()) ...       // the step-up can be asked for

#include "engine/inject/Signal.h"
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/upstep/UpstepVO.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroVO;

struct ItemCost {
    int id = 0;
    int num = 0;
    bool operator==(const ItemCost&) const = default;
};

class HeroUpstepModel final : public IUpstepLine {
public:
    static constexpr int kSlots = 6;
    static constexpr int kAllSlotsOpen = 63;
    // Below this account level no hero steps up.
    static constexpr int kStepUpUserLevel = 50;
    // Above this potential a step's potential limit is a watched condition.
    static constexpr int kPotentialCondition = 180;
    static constexpr int kDarkStepsConst = 1860;

    explicit HeroUpstepModel(HeroVO& hero);
    ~HeroUpstepModel() override;
    HeroUpstepModel(const HeroUpstepModel&) = delete;
    HeroUpstepModel& operator=(const HeroUpstepModel&) = delete;

    // Growth states made from now on get a step-up model.
    static void Plug();
    static HeroUpstepModel* Of(HeroVO& hero);
    // What a step consumes: with cards, the hero card and the first configured item
    // (only the card when no item is configured); without cards, the configured items.
    static std::vector<ItemCost> items(const Core::PB::HeroUpstepItemConfig& row, int heroId);

    int UpstepLevel() const;
    int GrowupLevel() const;
    HeroVO& hero() const { return *hero_; }

    // The next step when the hero may see it, else the current level's record marked
    // as the top; none without any step record.
    UpstepVO* CurrentUpstepVO();
    // No current record, or the current record is the top.
    bool AtTop();
    UpstepVO* GetUpstepVO(int level) const;
    // The record of the step reached; none before the first step-up.
    UpstepVO* MaxOpenedUpstepVO() const { return UpstepLevel() > 0 ? GetUpstepVO(UpstepLevel()) : nullptr; }
    GrowupVO& GetGrowupVO(int index) { return *growups_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::unique_ptr<UpstepVO>>& upsteps() const { return upsteps_; }
    const Core::PB::HeroGrowupConfig* GetGrowupConfig(int startLevel, int pos) const;
    // The step row's effect entry of `level` (-1: the current level), when it has a row.
    std::vector<std::string> SkillEffects(int level) const override;
    bool isDarkUpStep(int level) const;
    bool CheckTotalItemNum();
    // The spare copies a step may consume: idle, not legends, never raised, wearing no
    // accessory with refine attributes.
    int FreeCardCount() const;

    void OnInitLevel() override;
    void OnUpstepLevel(int previous) override;
    void OnGrowupLevel() override;
    void ResetId() override;
    void CleanCache() override;
    void RefreshHeroUpstepModel(HeroVO& hero) override;
    Engine::Signal<>& upstepChangeSignal() override { return upstepChange; }

    // The step level changed or the current record was recomputed.
    Engine::Signal<> upstepChange;
    // The slot bits changed to a non-zero value.
    Engine::Signal<> growUpChange;
    // A confirmed step-up: the hero window plays its step animation, the star panel
    // its automatic one (kind, reached step level).
    Engine::Signal<> startPlayAnimation;
    Engine::Signal<int, int> startAutoAnimation;

private:
    void initVOs();
    void initGrowupVOs();
    // Gives slot i its row and open state; true when the slot is open at this level.
    bool RefreshSlot(int index);
    void MarkReached();
    void updataCurrentUpstep();
    void updateProps();
    void MarkPropChange();
    int RangeType() const;
    const Core::PB::HeroGrowupConfig* GrowupRow(int key) const;

    HeroVO* hero_;
    std::shared_ptr<HeroUpstepConfigSet> stepRows_;
    std::shared_ptr<HeroUpstepItemConfigSet> sharedRows_;
    std::shared_ptr<HeroGrowupConfigSet> growupRows_;
    std::vector<std::unique_ptr<UpstepVO>> upsteps_;
    std::array<std::unique_ptr<GrowupVO>, kSlots> growups_;
    UpstepVO* currentUpstep_ = nullptr;
    bool propChange_ = true;
};

} // namespace Vek::Module::Hero
