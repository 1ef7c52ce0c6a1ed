#pragma once
// A hero's legend line as the hero messages deliver it: the quest step and the legend
// flag (stored on the growth state), the hero's legend row and the row of its current
// quest, the cost of becoming a legend, and the legend attribute list, filled while
// the hero is a legend.
//
//   HeroLegendModel::Plug();                      // growth states make it on first use
//   auto* legend = HeroLegendModel::Of(*hero->heroVO);

#include "engine/inject/Signal.h"
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/legend/LegendQuestVO.h"
#include "proto/LegendHeroConfig.h"
#include "proto/LegendQusetConfig.h"

#include <optional>
#include <vector>

namespace Vek::Module::Hero {

class HeroVO;

class HeroLegendModel final : public ILegendLine {
public:
    struct Cost {
        int id = 0;
        int num = 0;
        bool operator==(const Cost&) const = default;
    };

    explicit HeroLegendModel(HeroVO& hero) : heroVo_(&hero) {}

    static void Plug();
    static HeroLegendModel* Of(HeroVO& hero);

    int step() const;
    bool isLegend() const;
    int progress() const { return _progress; }
    void progress(int value);
    // The hero's legend row, looked up once.
    const Core::PB::LegendHeroConfig* config();
    int stepMax();
    bool isWaitForActive() { return stepMax() - step() == 1; }
    // A step at or past the end keeps the last row looked up.
    const Core::PB::LegendQusetConfig* questConfig();
    // The current quest for the panel, kept in step with questConfig and the progress.
    LegendQuestVO& questVO();
    // Hero cards first (hero id + 17000), then the items; empty without a row.
    const std::vector<Cost>& items();
    void updateProps();

    void OnStep() override;
    void OnLegend(bool isLegend) override;
    void ResetId() override;

    Engine::Signal<> QuestChange;
    Engine::Signal<bool> LegendChange;

private:
    HeroVO* heroVo_;
    bool configLooked_ = false;
    const Core::PB::LegendHeroConfig* config_ = nullptr;
    const Core::PB::LegendQusetConfig* questConfig_ = nullptr;
    bool _indexChange = true;
    int _progress = -1;
    std::optional<std::vector<Cost>> items_;
    std::optional<LegendQuestVO> questVO_;
};

} // namespace Vek::Module::Hero
