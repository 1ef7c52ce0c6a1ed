/*
 * Loads the activity tables and turns each timed-activity row into one shared object, which the
 * maps index by cell key, by activity id for titles and by a special key for the seven-day rows.
 * Inject has to run before Initialize, since without a config manager the maps stay empty.
 * Constants are not copied, apart from the gold total: the small readers at the end fetch them
 * from the constant table on each call.
 */
#include "activities/timed/OpenActConfigManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {

// The hook is cleared only while it still points here, so destroying an old manager does not
// unhook a newer one.
OpenActConfigManager::~OpenActConfigManager() {
    if (instance == this) instance = nullptr;
}

void OpenActConfigManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void OpenActConfigManager::Initialize() {
    instance = this;
    if (configManager) {
        // The constant table has to be in place before the parse, which ends by reading constant
        // 417 from it.
        table = configManager->GetConfig<std::int32_t, OpenActConfig>();
        constTable = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        wonderVipTable = configManager->GetConfig<std::int32_t, WonderVipConfig>();
    }
    std::vector<const OpenActConfig*> rows;
    if (table)
        for (const OpenActConfig& row : table->Values()) rows.push_back(&row);
    parseOpenActConfig(rows);
    status_ = Core::InitState::Inited;
}

// Returns null when the table or the slot is missing. While the table is still null, the next call
// tries to load it again.
const TurnTableConfig* OpenActConfigManager::getTurnTableInfo(int id) {
    if (!turnTableTable && configManager)
        turnTableTable = configManager->GetConfig<std::int32_t, TurnTableConfig>();
    return turnTableTable ? (*turnTableTable)[id] : nullptr;
}

std::shared_ptr<OrderBuyConfigSet> OpenActConfigManager::OrderBuyConfigSet_() {
    return configManager ? configManager->GetConfig<std::int32_t, OrderBuyConfig>() : nullptr;
}

void OpenActConfigManager::Cleanup() {
    table.reset();
    constTable.reset();
    wonderVipTable.reset();
    turnTableTable.reset();
    // The parsed objects hold raw pointers to table rows, so the maps are emptied together with
    // the tables.
    allDic.clear();
    titleDic.clear();
    sevenDayDic.clear();
    status_ = Core::InitState::None;
}

void OpenActConfigManager::parseOpenActConfig(const std::vector<const OpenActConfig*>& rows) {
    allDic.clear();
    titleDic.clear();
    sevenDayDic.clear();
    for (const OpenActConfig* row : rows) {
        auto vo = std::make_shared<OpenActConfigVO>();
        vo->row = row;
        vo->id = row->id();
        vo->serialId = row->serialId();
        vo->secondId = row->secondId();
        vo->sortId = row->sort_id();
        vo->typeId = row->typeId.size() > 1 ? row->typeId[1] : 0;
        vo->act_name = row->act_name();
        vo->need_vip = row->need_vip();
        vo->get_condition = row->get_condition();
        vo->get_condition2 = row->get_condition2();
        vo->text_content = row->text_content();
        vo->condition_content = row->condition_content();
        vo->iconId = row->iconId();
        vo->bgId = row->bgId();
        vo->writingId = row->writingId();
        vo->timeType = row->timeType();
        vo->tabType = row->tabType();
        if (row->showType.empty()) Core::Debugger::LogError("kw");
        if (row->showType.size() > 2) {
            vo->listProType = static_cast<std::uint32_t>(Utils::StringUtils::ToInt32(row->showType[2]));
            // Only a row whose key ends in 1 describes the title: key 1811 would qualify, 1812
            // would not. If several rows of an activity qualify, the last in table order stays.
            const bool endsInOne = vo->Key() % 10 == 1;
            if (endsInOne) {
                vo->headType = static_cast<std::uint32_t>(Utils::StringUtils::ToInt32(row->showType[0]));
                vo->bottomType = static_cast<std::uint32_t>(Utils::StringUtils::ToInt32(row->showType[1]));
                if (vo->typeId != kFestivalLogic || vo->serialId == 1) titleDic[vo->id] = vo;
            }
        }
        // Serial 3 with second id 2 gives 1800 + 32 = 1832; with second id 0 it gives 1803.
        if (vo->id == kSevenDayActivity)
            sevenDayDic[1800 + (vo->secondId != 0 ? vo->serialId * 10 + vo->secondId : vo->serialId)] = vo;
        allDic[vo->Key()] = vo;
    }
    totalGoldNum = First(417);
}

const WonderVipConfig* OpenActConfigManager::GetWonderVipConfig(int key) const {
    return wonderVipTable ? (*wonderVipTable)[key] : nullptr;
}

// Gives 0 for a missing or empty constant, so a caller cannot tell that from a configured 0.
int OpenActConfigManager::First(int id) const {
    const auto values = Core::ConstVars(constTable.get()).GetIntValues(id);
    return values.empty() ? 0 : values.front();
}

std::string OpenActConfigManager::Text(int id) const {
    const std::string* text = Core::ConstVars(constTable.get()).GetStringValue(id);
    return text ? *text : std::string();
}

std::vector<int> OpenActConfigManager::List(int id) const {
    const auto values = Core::ConstVars(constTable.get()).GetIntValues(id);
    return {values.begin(), values.end()};
}

std::string OpenActConfigManager::InviteWebsite() const {
    const std::string* text = Core::ConstVars(constTable.get()).GetStringValue(1402);
    return text ? *text : std::string();
}

} // namespace Vek::Module::Activity
