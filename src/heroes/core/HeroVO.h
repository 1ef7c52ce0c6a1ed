#pragma once
// The growth state of a hero with a uid: the attribute lists its growth lines fill
// (bound into the hero's tree in tree order), the stage words of the special lines
// as received, the step and growth levels, and the step-up red point. The models of
// the later growth lines (step-up, bonds, legend, red hero, legend equipment) join
// when they are built; until then their flags read as absent.

#include "engine/inject/Signal.h"
#include "heroes/core/HeroProperty.h"
#include "proto/HeroConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::Hero {

class HeroInfo;

class HeroVO : public IHeroPropSources {
public:
    using ListPtr = std::shared_ptr<Props::PropList>;

    explicit HeroVO(const Core::PB::HeroConfig& config);

    std::uint32_t uid() const { return _uid; }
    void uid(std::uint32_t value) { _uid = value; }
    int id() const { return _id; }
    const Core::PB::HeroConfig& heroConfig() const { return heroConfig_; }
    void ResetId(const Core::PB::HeroConfig& config);

    // Step and growth levels (the step-up model's, once that model is built).
    void InitLevel(int upstepLevel, int growupLevel);
    int upstepLevel() const { return upstepLevel_; }
    int growupLevel() const { return growupLevel_; }
    int starLevel() const;
    int starColor() const;

    bool hasPointRed() const { return _hasPointRed; }
    // Makes the red-point watcher once (its rules come with the watcher trees) and
    // tells the listeners.
    void InitUpstepWatcher();
    void upstepChange(bool value, int id);
    // Step-up and bond caches follow the hero's new potential (their models are
    // built later; nothing is cached yet).
    void potentialChange() {}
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
    std::uint64_t violetStage = 0;
    int carmotHeroTalent = 0;
    std::uint64_t carmotStage = 0;
    int carmotStageLv = 0;
    int carmotBloodLv = 0;
    std::uint64_t darkHeroStage = 0;
    int darkHeroDestiny = 0;
    int darkDestinyLevel = 1;
    bool otherPlayer = false;
    int legendLvl = 0;
    int legendStep = 0;
    // The legend model's quest step and legend flag, held here until that model is built.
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

private:
    Core::PB::HeroConfig heroConfig_;
    std::uint32_t _uid = 0;
    int _id = 0;
    int upstepLevel_ = 0;
    int growupLevel_ = 0;
    bool _hasPointRed = false;
    bool _isInitWatcher = false;
};

} // namespace Vek::Module::Hero
