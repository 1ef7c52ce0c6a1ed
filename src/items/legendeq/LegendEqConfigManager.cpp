/*
 * Fetches the legend equipment tables from ConfigManager and answers row lookups, boss lists and
 * coloured texts from them. Inject has to come before Initialize, because without a manager
 * nothing can be fetched. Initialize loads six tables and builds the step and boss indexes; the
 * other three load on first use. Many results point into these tables or into member lists, so
 * they must not be kept past Cleanup.
 */
#include "items/legendeq/LegendEqConfigManager.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemNum.h"
#include "items/core/ItemTableRows.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::LegendEquip {

std::vector<HeroCard> Hero_cards(const LegendEqUnsealConfig& row) {
    std::vector<HeroCard> cards;
    for (const std::string& entry : row.hero_cards) {
        Inventory::ItemNum card;
        card.ParseField(entry);
        if (card.id != 0) cards.push_back({card.id, card.num});
    }
    return cards;
}
namespace {

constexpr const char* kPropNameColour = "d7bd70";
constexpr const char* kSkillColour = "[e88d21]";

// A table already held is kept, so one set beforehand survives Initialize. Without a manager the
// table stays null and a later call tries again.
template <class Row>
void Fetch(Core::ConfigManager* manager, std::shared_ptr<Core::ConfigSet<std::int32_t, Row>>& table) {
    if (!table && manager) table = manager->GetConfig<std::int32_t, Row>();
}

// The table's row, or the one found last when the key is absent.
template <class Row>
const Row* Remembered(const Core::ConfigSet<std::int32_t, Row>* table, int key, const Row*& last) {
    // Only a hit overwrites `last`. If key 5 is found and key 6 is absent, asking for 6 returns
    // row 5. The result is null only while nothing has been found since the start or the last
    // Cleanup.
    if (const Row* row = table ? (*table)[key] : nullptr) last = row;
    return last;
}

// An unknown handle gives an empty piece. The two trailing spaces separate this piece from the
// next one when getProp puts both on one line.
std::string PropPiece(int handle) {
    const auto prop = Props::PropStatic::ToProp(handle);
    if (!prop) return {};
    return "[" + std::string(kPropNameColour) + "]" + prop->Name() + "[-]" + "[" +
           std::string(Utils::ColorUtil::GetColorStringByItemQuality(Utils::ColorUtil::GREEN)) + "] +" +
           prop->ValueStr() + "  [-]";
}

StepVO MakeStep(const LegendEqUpStepConfig& row) {
    StepVO vo;
    vo.id = row.id();
    vo.serial_id = row.serial_id();
    vo.stepLv = row.stepLevel();
    vo.strengthenLv = row.strengthenLevel();
    const std::string& goods = row.goods();
    // Splits at each bar and skips empty pieces: "a||b|" gives a and b. At the end `find` yields
    // npos, which is clamped to the size, so `start` becomes size + 1 and the loop stops.
    for (std::size_t start = 0; start <= goods.size();) {
        const std::size_t bar = std::min(goods.find('|', start), goods.size());
        if (bar > start) vo.goods.push_back(goods.substr(start, bar - start));
        start = bar + 1;
    }
    for (const auto& card : row.hero_cards)
        vo.hero_cards.push_back({static_cast<int>(card.id()), static_cast<int>(card.num())});
    vo.description = row.description();
    vo.skill_name = row.skillName();
    vo.props.assign(row.props.begin(), row.props.end());
    vo.icon = row.image_icon();
    return vo;
}

} // namespace

LegendEqConfigManager::LegendEqConfigManager() { instance = this; }

LegendEqConfigManager::~LegendEqConfigManager() {
    // A manager made later may have taken over the hook, so only the object it still points to
    // clears it.
    if (instance == this) instance = nullptr;
}

void LegendEqConfigManager::Inject(Engine::Injector& injector) {
    instance = this;
    // Only the raw pointer is kept, so ConfigManager must outlive the last fetch made here.
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void LegendEqConfigManager::Initialize() {
    Fetch(configManager, upStepConfigSet);
    Fetch(configManager, constvarConfigset);
    Fetch(configManager, legendEqBosConfigSet);
    Fetch(configManager, quenchConfigSet);
    Fetch(configManager, refineConfigSet);
    Fetch(configManager, unsealConfigSet);
    // The status is set even when a table could not be fetched; the parse calls below then leave
    // that index empty.
    status_ = Core::InitState::Inited;
    parseUpStepConfig();
    parseEqBossConfig();
}

void LegendEqConfigManager::Cleanup() {
    upStepConfigSet.reset();
    forgeConfigSet.reset();
    constvarConfigset.reset();
    legendEqBosConfigSet.reset();
    legendEqPosConfigSet.reset();
    confineCfgSet.reset();
    quenchConfigSet.reset();
    refineConfigSet.reset();
    unsealConfigSet.reset();
    stepDic_.clear();
    strengthDic_.clear();
    bossDic_.clear();
    bossOrder_.clear();
    levelSteps_.clear();
    // Clearing the flag makes LevelSteps read the thresholds again from the next constants table.
    levelStepsRead_ = false;
    // The remembered rows point into the dropped tables.
    _forgeConfig = nullptr;
    _unsealConfig = nullptr;
    _quenchConfig = nullptr;
    _refineConfig = nullptr;
    BossTitleList.clear();
    BossContentList.clear();
    // The model's boss row points into the boss table too. The rest of the boss state is left as
    // it is.
    model_.currentBossConfig = nullptr;
    status_ = Core::InitState::None;
}

void LegendEqConfigManager::parseUpStepConfig() {
    stepDic_.clear();
    strengthDic_.clear();
    if (!upStepConfigSet) return;
    for (const LegendEqUpStepConfig& row : upStepConfigSet->Values()) {
        const StepVO vo = MakeStep(row);
        // Each step is stored under two keys: id 12 with step level 3 and strengthen level 45
        // gives 1203 here and 12045 below. Step levels must stay under 100 and strengthen levels
        // under 1000, or neighbouring ids would share keys. A later row with the same key replaces
        // the earlier one.
        stepDic_[row.id() * 100 + row.stepLevel()] = vo;
        strengthDic_[row.id() * 1000 + row.strengthenLevel()] = vo;
    }
}

void LegendEqConfigManager::parseEqBossConfig() {
    bossDic_.clear();
    bossOrder_.clear();
    if (!legendEqBosConfigSet) return;
    for (const LegendEqBossConfig& row : legendEqBosConfigSet->Values()) {
        // The map holds positions in bossOrder_. For ids 1001, 1002, 1001 the third row finds
        // position 0 taken and replaces the pointer there, leaving two entries in their first
        // order.
        const auto [at, added] = bossDic_.try_emplace(row.id(), bossOrder_.size());
        if (added)
            bossOrder_.push_back(&row);
        else
            bossOrder_[at->second] = &row;
    }
}

BossConfigSet* LegendEqConfigManager::EquipBossConfigSet() {
    Fetch(configManager, legendEqBosConfigSet);
    return legendEqBosConfigSet.get();
}

PositionConfigSet* LegendEqConfigManager::PosConfigSet() {
    Fetch(configManager, legendEqPosConfigSet);
    return legendEqPosConfigSet.get();
}

const Core::PB::ItemConfineConfig* LegendEqConfigManager::getConfinecfg() {
    Fetch(configManager, confineCfgSet);
    // Only the row with key 1 is used, and a miss gives null, not a remembered row.
    return confineCfgSet ? (*confineCfgSet)[1] : nullptr;
}

const LegendEqForgeConfig* LegendEqConfigManager::getForgeConfigInfo(int key) {
    Fetch(configManager, forgeConfigSet);
    return Remembered(forgeConfigSet.get(), key, _forgeConfig);
}

const LegendEqUnsealConfig* LegendEqConfigManager::getUnsealConfig(int heroId) {
    return Remembered(unsealConfigSet.get(), heroId, _unsealConfig);
}

const std::vector<int>& LegendEqConfigManager::LevelSteps() {
    // The flag is set only once the constants table is there, so an early call does not fix an
    // empty list for good.
    if (!levelStepsRead_ && constvarConfigset) {
        const auto values = Consts().GetIntValues(kQuenchSteps);
        levelSteps_.assign(values.begin(), values.end());
        levelStepsRead_ = true;
    }
    return levelSteps_;
}

const LegendEqQuenchConfig* LegendEqConfigManager::getQuenchConfiginfo(int key) {
    // The last four digits of the key are the level and the rest is kept. With thresholds 1, 5 and
    // 10, key 120007 has level 7, stops at threshold 5 and looks up 120005.
    const int level = key % 10000;
    int threshold = 0;
    for (const int step : LevelSteps()) {
        // Stopping at the first higher step relies on the constant listing its thresholds in
        // ascending order.
        if (step > level) break;
        threshold = step;
    }
    if (threshold == 0) threshold = 1;
    return Remembered(quenchConfigSet.get(), key - level + threshold, _quenchConfig);
}

const LegendEqRefineConfig* LegendEqConfigManager::getRefineConfiginfo(int key) {
    return Remembered(refineConfigSet.get(), key, _refineConfig);
}

StepVO LegendEqConfigManager::getStrengthenLV(int key) const {
    const auto found = strengthDic_.find(key);
    return found == strengthDic_.end() ? StepVO{} : found->second;
}

// The pointer leads into stepDic_ and ends with the next parseUpStepConfig or Cleanup.
const StepVO* LegendEqConfigManager::Step(int key) const {
    const auto found = stepDic_.find(key);
    return found == stepDic_.end() ? nullptr : &found->second;
}

const LegendEqBossConfig* LegendEqConfigManager::Boss(int id) const {
    const auto found = bossDic_.find(id);
    return found == bossDic_.end() ? nullptr : bossOrder_[found->second];
}

// The returned list is a member refilled on every call, so a reference kept from an earlier call
// changes with it.
const std::vector<const LegendEqBossConfig*>& LegendEqConfigManager::titleList() {
    BossTitleList.clear();
    const int bound = FirstValue(kBtn);
    for (const LegendEqBossConfig* row : bossOrder_)
        if (row->id() < bound && row->id() % 1000 == 1) BossTitleList.push_back(row);
    return BossTitleList;
}

const std::vector<const LegendEqBossConfig*>& LegendEqConfigManager::bossContentList(int difficulty) {
    BossContentList.clear();
    // The thousands of the id are the difficulty: 2003 belongs to difficulty 2.
    for (const LegendEqBossConfig* row : bossOrder_)
        if (row->id() / 1000 == difficulty) BossContentList.push_back(row);
    return BossContentList;
}

int LegendEqConfigManager::getOpenId(int currentId) const {
    std::vector<int> ids;
    for (const LegendEqBossConfig* row : bossOrder_) ids.push_back(row->id());
    if (ids.empty()) return currentId;
    // The next boss follows id order, not table order, and may cross into another difficulty: with
    // 1001, 1002 and 2001, the one after 1002 is 2001.
    std::sort(ids.begin(), ids.end());
    const auto at = std::find(ids.begin(), ids.end(), currentId);
    if (at == ids.end()) return ids.front();
    return at + 1 == ids.end() ? *at : *(at + 1);
}

std::string LegendEqConfigManager::getProp(std::span<const int> handles) {
    std::string text;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        text += PropPiece(handles[i]);
        // No newline follows the final piece: three handles give two on the first line and one on
        // the second, two handles give a single line.
        if (i % 2 == 1 && i + 1 < handles.size()) text += "\n";
    }
    return text;
}

std::string LegendEqConfigManager::getTipsProp(std::span<const int> handles) {
    std::string text;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        text += PropPiece(handles[i]);
        if (i + 1 < handles.size()) text += "\n";
    }
    return text;
}

std::string LegendEqConfigManager::getSkillRefine(int heroId, int equipStep, int refineStep) {
    if (equipStep == 0) return {};
    const auto steps = Consts().GetIntValues(kSkillRefineList);
    const std::vector<std::string> names = Texts(kSkillNames);
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Steps not yet reached are skipped without shifting the index, because names[i] belongs
        // to steps[i].
        if (steps[i] > equipStep) continue;
        if (i > 0) text += "\n";
        const StepVO* step = Step(heroId * 100 + steps[i]);
        text += kSkillColour + (i < names.size() ? names[i] : std::string()) + "[-]" +
                (step ? step->description : std::string());
    }
    // The last name in the list goes with the unseal row's skill text, added once any refine step
    // is taken.
    if (refineStep > 0 && !names.empty())
        if (const LegendEqUnsealConfig* unseal = getUnsealConfig(heroId))
            text += "\n" + std::string(kSkillColour) + names.back() + "[-]" + unseal->skillDes();
    return text;
}

// Fetching first lets the constants be read before Initialize has run, provided the manager is
// set.
Core::ConstVars LegendEqConfigManager::Consts() {
    Fetch(configManager, constvarConfigset);
    return Core::ConstVars(constvarConfigset.get());
}

int LegendEqConfigManager::FirstValue(int id) { return Consts().GetIntValue(id); }

std::vector<std::string> LegendEqConfigManager::Texts(int id) {
    const auto texts = Consts().GetStringValues(id);
    return {texts.begin(), texts.end()};
}

int LegendEqConfigManager::stepNum() { return FirstValue(kStepNum); }
std::vector<int> LegendEqConfigManager::buyPrice() {
    const auto values = Consts().GetIntValues(kBuyPrice);
    return {values.begin(), values.end()};
}
int LegendEqConfigManager::freeNum() { return FirstValue(kFreeNum); }
int LegendEqConfigManager::LEHeroStar() { return FirstValue(kHeroStar); }
int LegendEqConfigManager::LEHeroPotential() { return FirstValue(kHeroPotential); }
std::string LegendEqConfigManager::lastBtnName() {
    // The same constant is read as text here and as a number in titleList, where it bounds the
    // boss ids.
    const std::string* text = Consts().GetStringValue(kBtn);
    return text ? *text : std::string();
}
int LegendEqConfigManager::needLv() { return FirstValue(kNeedLv); }
int LegendEqConfigManager::refineStep() { return FirstValue(kRefineStepCount); }
std::string LegendEqConfigManager::str_level() const {
    return Utils::Localized::Instance().Replace(kLevelWordText);
}
std::vector<std::string> LegendEqConfigManager::RefineElementColors() { return Texts(kElementColors); }
std::vector<std::string> LegendEqConfigManager::RefineElementNames() { return Texts(kElementNames); }
std::vector<std::string> LegendEqConfigManager::RefineElementLv() { return Texts(kElementLevels); }

} // namespace Vek::Module::LegendEquip
