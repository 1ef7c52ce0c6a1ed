/*
 * Serves a hero's legend data from lazily filled caches over the config tables. Step and legend
 * flag are read from the hero itself, so they must be stored there before OnStep or OnLegend is
 * called. OnStep only marks the quest row as stale, and the next questConfig call fetches it.
 * ResetId drops the cached rows, costs and quest for a new hero id.
 */
#include "heroes/legend/HeroLegendModel.h"

#include "core/Debugger.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

namespace Vek::Module::Hero {

void HeroLegendModel::Plug() {
    HeroGrowthLines::makeLegend = [](HeroVO& hero) { return std::make_unique<HeroLegendModel>(hero); };
}

HeroLegendModel* HeroLegendModel::Of(HeroVO& hero) {
    return dynamic_cast<HeroLegendModel*>(hero.heroLegendModel());
}

int HeroLegendModel::step() const { return heroVo_->legendQuestStep; }
bool HeroLegendModel::isLegend() const { return heroVo_->legendIsLegend; }

void HeroLegendModel::progress(int value) {
    // Both copies are written before the signal, so listeners read the new value from either.
    _progress = value;
    questVO().progress = value;
    QuestChange.Dispatch();
}

const Core::PB::LegendHeroConfig* HeroLegendModel::config() {
    if (!configLooked_) {
        // Set before the lookup, so a missing table or row is remembered as well and not tried
        // again until ResetId.
        configLooked_ = true;
        HeroConfigManager* tables = HeroConfigManager::instance;
        auto rows = tables ? tables->legendHeroConfig() : nullptr;
        config_ = rows ? (*rows)[heroVo_->id()] : nullptr;
    }
    return config_;
}

int HeroLegendModel::stepMax() {
    const auto* row = config();
    return row ? static_cast<int>(row->questIds.size()) : 0;
}

const Core::PB::LegendQusetConfig* HeroLegendModel::questConfig() {
    const auto* row = config();
    if (!row || row->questIds.empty()) return nullptr;
    // With three quests, step 3 is out of range: nothing is looked up and the previously fetched
    // row stays.
    if (_indexChange && step() >= 0 && step() < stepMax()) {
        HeroConfigManager* tables = HeroConfigManager::instance;
        auto quests = tables ? tables->legendQuestConfig() : nullptr;
        questConfig_ = quests ? (*quests)[row->questIds[static_cast<std::size_t>(step())]] : nullptr;
    }
    _indexChange = false;
    return questConfig_;
}

LegendQuestVO& HeroLegendModel::questVO() {
    if (!questVO_) questVO_.emplace();
    // Only the row is replaced; the progress already in the quest object is kept.
    if (const auto* row = questConfig(); questVO_->config() != row) questVO_->resetConfig(row);
    return *questVO_;
}

// Built once and kept until ResetId, which also ends the life of the returned list.
const std::vector<HeroLegendModel::Cost>& HeroLegendModel::items() {
    if (!items_) {
        items_.emplace();
        if (const auto* row = config()) {
            for (const auto& card : row->heros)
                items_->push_back({card.id() + IHeroItems::HERO_FIX, card.num()});
            for (const auto& item : row->items) items_->push_back({item.id(), item.num()});
        }
    }
    return *items_;
}

void HeroLegendModel::updateProps() {
    Props::PropList& list = *heroVo_->legendProps;
    // Cleared in every case, so a hero that is no longer a legend loses the attributes. Handles
    // that give no prop are skipped.
    list.Clear();
    const auto* row = config();
    if (isLegend() && row && !row->props.empty()) {
        for (int handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
    } else if (isLegend()) {
        Core::Debugger::LogWarning(
            "HeroLegendModel not find legend props in updateProps function when heroid = " +
            std::to_string(heroVo_->id()) + " heroName = " + heroVo_->heroConfig().name());
    }
    list.NotifyChange();
}

void HeroLegendModel::OnStep() {
    // Marked before the signal, so a listener calling questConfig gets the new step's row.
    _indexChange = true;
    QuestChange.Dispatch();
}

void HeroLegendModel::OnLegend(bool value) {
    // The attributes are rebuilt first, so listeners find them up to date.
    updateProps();
    LegendChange.Dispatch(value);
}

void HeroLegendModel::ResetId() {
    items_.reset();
    questVO_.reset();
    configLooked_ = false;
    config_ = nullptr;
    questConfig_ = nullptr;
    _indexChange = true;
    // Comes last because it calls config, which must look up the row of the new id.
    updateProps();
}

} // namespace Vek::Module::Hero
