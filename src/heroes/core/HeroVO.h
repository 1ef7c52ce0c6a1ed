#pragma once
// The growth state of a hero with a uid: the attribute lists its growth lines fill
// (bound into the hero's tree in tree order), the stage words of the special lines
// as received, the step and growth levels, and the step-up red point. The step-up
// line joins when the uid is first set, the legend line on first use, the watcher
// tree when the roster starts it; the bonds, red-hero and legend-equipment lines on
// first use, from the makers their libraries plug in (HeroGrowthLines). A line whose
// maker is not plugged in reads as absent.

#include "engine/inject/Signal.h"
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/core/HeroProperty.h"
#include "proto/HeroConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::Hero {

class HeroEQModel;
class HeroInfo;

class HeroVO : public IHeroPropSources {
public:
    using ListPtr = std::shared_ptr<Props::PropList>;

    explicit HeroVO(const Core::PB::HeroConfig& config);

    HeroVO(const HeroVO&) = delete;
    HeroVO& operator=(const HeroVO&) = delete;
    ~HeroVO() override;

    std::uint32_t uid() const { return _uid; }
    // The first non-zero uid makes the step-up line.
    void uid(std::uint32_t value);
    int id() const { return _id; }
    const Core::PB::HeroConfig& heroConfig() const { return heroConfig_; }
    void ResetId(const Core::PB::HeroConfig& config);

    // Step and growth levels as the hero messages deliver them; the step-up line follows.
    void InitLevel(int upstepLevel, int growupLevel);
    // Nothing happens for the current level.
    void SetUpstepLevel(int level);
    void SetGrowupLevel(int bits);
    // The star panel's automatic step-up: growth bits, then step level, then rebirth.
    void AutoToStarLevel(int upstepLevel, int growupLevel);
    int upstepLevel() const { return upstepLevel_; }
    int growupLevel() const { return growupLevel_; }
    int starLevel() const;
    int starColor() const;

    bool hasPointRed() const { return _hasPointRed; }
    // Makes the red-point watcher tree once and tells the listeners.
    void InitUpstepWatcher();
    // Drops the tree and the red point and makes the tree again (after a step-up or an id change).
    void rebirth();
    void upstepChange(bool value, int id);
    // The step-up line drops its cached current step.
    void potentialChange();
    // The dark destiny changed: the step-up line re-reads this hero.
    void RefreshHeroUpStepModel();
    IUpstepLine* heroUpstepModel() const { return heroUpstepModel_.get(); }
    // The item attribute holder, made with the step-up line.
    HeroEQModel* eqModel() const { return eqModel_.get(); }
    // Made on first use.
    ILegendLine* heroLegendModel();
    IYokeLine* heroYokeModel();
    // Made on first use.
    IRedHeroLine* redHeroModelModel();
    // Stored, then the legend line follows; the same flag raises nothing.
    void SetLegend(bool value);
    void SetLegendStep(int step);
    // Made on first use.
    ILegendEqLine* legendEqModel();
    // The legend equipment's numbers: each is stored and, for a legend hero, its list is
    // rebuilt; the forge level then raises legendEqChange (1), the step legendEqChange (0).
    void SetLegendEqLevel(int level);
    void SetLegendEqStep(int step);
    void SetLegendEqQuench(int level);
    void SetLegendEqRefineStep(int step);
    // More than one treasure, or one with a forge state or a level.
    bool IsHavePrecious() const;

    // The lists in tree order for the hero's attributes (item lists from the item port).
    std::vector<ListPtr> GrowthLists() override;
    const Props::CommonProps* AccountLists() override { return accountLists; }

    std::unique_ptr<HeroVO> clone() const;

    HeroInfo* heroInfo = nullptr;
    HeroProperty* heroProp = nullptr;
    const Props::CommonProps* accountLists = nullptr;

    ListPtr upstepProps, yokeProps, redHeroModelProps, legendProps, legendLvlProps, legendStepProps,
        legendQuenchProps, legendRefineProps, goldHeroModelProps, violetHeroModelProps, carmotHeroModelProps,
        darkHeroProps, buqusProps, preciousProps;

    int GoldheroStage = 0;
    std::vector<int> goldheroGifts;
    std::uint64_t violetStage = 0;
    int carmotHeroTalent = 0;
    std::uint64_t carmotStage = 0;
    int carmotStageLv = 0;
    int carmotBloodLv = 0;
    std::uint64_t darkHeroStage = 0;
    int darkHeroDestiny = 0;
    int darkDestinyLevel = 1;
    bool otherPlayer = false;
    // The legend equipment's numbers; written through their setters.
    int legendLvl = 0;
    int legendStep = 0;
    // The legend quest step and legend flag as received (the legend line reads them).
    int legendQuestStep = 0;
    bool legendIsLegend = false;
    int legendQuench = 0;
    int legendRefineStep = 0;
    std::vector<int> preciousIds;
    std::uint32_t currentForgeStatus = 0;
    int currentPreciousLevel = 0;
    int currentPreciousRuneId = 0;

    Engine::Signal<> pointRedChange;
    Engine::Signal<int> legendEqChange;
    Engine::Signal<> legendEqRefineChange;
    // All five element levels 0, the elements whose level changed, those whose state changed.
    Engine::Signal<bool, std::vector<int>, std::vector<int>> legendEqQuenchChange;

private:
    void initModels();

    Core::PB::HeroConfig heroConfig_;
    std::uint32_t _uid = 0;
    int _id = 0;
    int upstepLevel_ = 0;
    int growupLevel_ = 0;
    bool _hasPointRed = false;
    bool _isInitWatcher = false;
    std::unique_ptr<IUpstepLine> heroUpstepModel_;
    std::unique_ptr<HeroEQModel> eqModel_;
    std::unique_ptr<ILegendLine> heroLegendModel_;
    std::unique_ptr<IYokeLine> heroYokeModel_;
    std::unique_ptr<IRedHeroLine> redHeroModelModel_;
    std::unique_ptr<ILegendEqLine> legendEqLine_;
    // Declared last: the tree follows the lines' signals, so it goes first.
    std::unique_ptr<IHeroWatcherTree> _upstepWatcher;
};

} // namespace Vek::Module::Hero
