// The level queries over the VIP table and the VIP-plus thresholds and progress.

#include "activities/shop/vip/VipService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "player/account/UserData.h"

#include <algorithm>
#include <charconv>

namespace Vek::Module::Vip {
namespace {

// Ids of entries in the constant table, read through ConstvarConfigset.
constexpr int kAchievementConst = 62, kGapThresholdsConst = 1922, kCycleLimitConst = 1923,
              kExplainConst = 1924;

// Fetches a table on first use and keeps it in the slot. A slot that is still null is tried again
// on the next call, so asking before the manager is there does no lasting harm. The returned
// pointer is borrowed from the slot and must not be kept beyond Cleanup, which resets it.
template <class K, class T>
Core::ConfigSet<K, T>* Cached(std::shared_ptr<Core::ConfigSet<K, T>>& slot, Core::ConfigManager* manager) {
    if (!slot && manager) slot = manager->GetConfig<K, T>();
    return slot.get();
}

} // namespace

VipConfigSet* VipService::VipConfigSet_() { return Cached(vipConfigSet, configManager); }
VipPlusConfigSet* VipService::VipPlusConfigSet_() { return Cached(_vipPlusConfigSet, configManager); }
TopupConfigSet* VipService::TopupConfigSet_() { return Cached(topupConfigSet, configManager); }
Core::ConstVars VipService::ConstvarConfigset() {
    return Core::ConstVars(Cached(constvarConfigset, configManager));
}

// Compares the keys rather than relying on their order. The privilege-key row at -1 is among them
// but can't win while a real level exists. A missing or empty table gives 0.
int VipService::MaxVipLevel() {
    VipConfigSet* table = VipConfigSet_();
    if (!table || table->Count() == 0) return 0;
    return *std::max_element(table->Keys().begin(), table->Keys().end());
}

// Stops at the top: with a highest level of 12, an account at 3 gets 4 and one at 12 gets 12
// again.
int VipService::NextVipLevel() {
    if (!userData) return 0;
    const int max = MaxVipLevel();
    return userData->Account.vip < max ? userData->Account.vip + 1 : max;
}

// Looks up the account's level as it is, without the clamping of GetVIPConfig.
const VipConfig* VipService::CurrentLevelVIPConfig() {
    if (!userData) return nullptr;
    VipConfigSet* table = VipConfigSet_();
    return table ? (*table)[userData->Account.vip] : nullptr;
}

const VipConfig* VipService::NextLevelVIPConfig() {
    if (!userData) return nullptr;
    return GetVIPConfig(std::min(userData->Account.vip + 1, MaxVipLevel()));
}

// Clamps into the table's levels: with a highest level of 12, asking for 15 reads row 12 and
// asking for -1 reads row 0. The key row is therefore out of reach here, and VIPPrivilegeKeys
// reads it directly.
const VipConfig* VipService::GetVIPConfig(int vipLevel) {
    VipConfigSet* table = VipConfigSet_();
    return table ? (*table)[std::clamp(vipLevel, 0, MaxVipLevel())] : nullptr;
}

// The result points into the table's own row, so it is valid only as long as the table is held.
const std::vector<std::string>* VipService::VIPPrivilegeKeys() {
    VipConfigSet* table = VipConfigSet_();
    if (!table || table->Count() == 0) return nullptr;
    const VipConfig* row = (*table)[-1];
    return row ? &row->privilegeKeys : nullptr;
}

// Reads the account's status, not the model's copy. The bit that OnTopupResult sets ahead of the
// account doesn't show here.
bool VipService::IsBuyForeverCard() const {
    return userData && (userData->Account.topupStatus & VIPModel::kForeverCardBit) != 0;
}

// Splits each "level,id" entry at its first comma into two parallel lists; "3,abc" gives level 3
// and id "abc" at the same index. A malformed entry is left out of both, which keeps the indexes
// matched.
void VipService::BuildAchievements() {
    if (achievementsBuilt_) return;
    achievementsBuilt_ = true;
    for (const std::string& entry : ConstvarConfigset().GetStringValues(kAchievementConst)) {
        const auto comma = entry.find(',');
        int level = 0;
        if (comma == std::string::npos ||
            std::from_chars(entry.data(), entry.data() + comma, level).ec != std::errc()) {
            Core::Debugger::LogWarning("VipService: achievement entry \"" + entry + "\" is not level,id");
            continue;
        }
        achievementLevels_.push_back(level);
        achievementIds_.push_back(entry.substr(comma + 1));
    }
}

const std::vector<int>& VipService::AchievementLevels() {
    BuildAchievements();
    return achievementLevels_;
}

const std::vector<std::string>& VipService::AchievementIds() {
    BuildAchievements();
    return achievementIds_;
}

// ---- VIP-plus ----

std::vector<int> VipService::VipPlusConfigGaps() {
    const auto values = ConstvarConfigset().GetIntValues(kGapThresholdsConst);
    return {values.begin(), values.end()};
}

int VipService::VipPlusConfigRereshCount() { return ConstvarConfigset().GetIntValue(kCycleLimitConst); }

std::string VipService::VipPlusExplain() {
    const std::string* text = ConstvarConfigset().GetStringValue(kExplainConst);
    return text ? *text : std::string();
}

// Collects the gaps of the VIP-plus rows under their thresholds. A row's key divided by 10 picks
// the threshold, so key 23 belongs to the third one. The result is built once, even when it comes
// out empty, and stays until Cleanup drops it.
const VipService::GapGroups& VipService::VipPlusGapsDic() {
    if (vipPlusGapsDic_) return *vipPlusGapsDic_;
    vipPlusGapsDic_ = std::make_unique<GapGroups>();
    GapGroups& groups = *vipPlusGapsDic_;
    const std::vector<int> thresholds = VipPlusConfigGaps();
    if (thresholds.empty()) {
        Core::Debugger::LogWarning("VipService: no VIP-plus thresholds (constant 1922)");
        return groups;
    }
    // Hands out an empty list for a threshold, clearing the one already there if the threshold is
    // known. Rows of one group must therefore follow each other in the table's keys, and
    // thresholds must be distinct.
    const auto listOf = [&groups](int threshold) -> std::vector<int>& {
        for (auto& [key, list] : groups)
            if (key == threshold) return list = {};
        return groups.emplace_back(threshold, std::vector<int>{}).second;
    };
    // The first group exists before any row is read, so VipPlusGaps finds one even without a
    // table. It matches currentGroup 0, which is why keys 0 to 9 need no further call to listOf.
    std::vector<int>* current = &listOf(thresholds[0]);
    int currentGroup = 0;
    VipPlusConfigSet* table = VipPlusConfigSet_();
    if (!table) return groups;
    for (const int key : table->Keys()) {
        const int group = key / 10;
        if (group < 0 || static_cast<std::size_t>(group) >= thresholds.size()) {
            Core::Debugger::LogWarning("VipService: VIP-plus row " + std::to_string(key) +
                                       " has no threshold");
            continue;
        }
        // listOf may add to the groups, so the pointer is taken anew at each change of group.
        if (group != currentGroup) current = &listOf(thresholds[static_cast<std::size_t>(group)]);
        current->push_back((*table)[key]->gapNum());
        currentGroup = group;
    }
    return groups;
}

// Takes the last group whose threshold the account's total top-up has reached, or the first group
// if none is. With thresholds 0, 1000 and 5000, a total of 1200 selects the second. This relies on
// the groups standing in ascending order. Both sides are widened to 64 bits because one is signed
// and the other unsigned.
std::vector<int> VipService::VipPlusGaps() {
    const GapGroups& groups = VipPlusGapsDic();
    if (groups.empty()) return {};
    const std::uint32_t total = userData ? userData->Account.totalTopup : 0;
    const std::vector<int>* taken = &groups.front().second;
    for (const auto& [threshold, list] : groups)
        if (static_cast<std::int64_t>(threshold) <= static_cast<std::int64_t>(total)) taken = &list;
    return *taken;
}

// The point from which boxes are measured: the top level's top-up, or the value sent in the
// VIP-plus info message if that is larger.
int VipService::VipPlusStarExp() {
    const VipConfig* top = GetVIPConfig(MaxVipLevel());
    const int topUp = top ? top->topUp() : 0;
    return std::max(topUp, static_cast<int>(model_->vipPlusExp));
}

// Adds the gaps up to and including the given box, counted from 0. From a start of 1000 with gaps
// 100 and 200, box 0 lies at 1100 and box 1 at 1300.
int VipService::VipPlusBoxThreshold(int box) {
    const std::vector<int> gaps = VipPlusGaps();
    int threshold = VipPlusStarExp();
    // A group shorter than four boxes leaves the missing boxes at the last threshold.
    for (int d = 0; d <= box && static_cast<std::size_t>(d) < gaps.size(); ++d)
        threshold += gaps[static_cast<std::size_t>(d)];
    return threshold;
}

// Maps a top-up total to a position on the progress bar and sets index to the last box reached, or
// -1 for none. From a start of 1000 with gaps 100 and 200, a total of 1150 passes box 0 and is 50
// of 200 into the next gap. That gives index 0 and a bar a quarter of the way from Gaprogress[0]
// to Gaprogress[1].
int VipService::CalculateVipPlusProgress(int nowExp, int& index) {
    index = -1;
    const VipConfig* top = GetVIPConfig(MaxVipLevel());
    if ((top ? top->topUp() : 0) >= nowExp) return 0;
    const int start = VipPlusStarExp();
    const std::vector<int> gaps = VipPlusGaps();
    int end = start;
    for (const int gap : gaps) end += gap;
    // The shortcut to the last step needs a group with a gap for each step. A shorter group goes
    // through the walk and ends at the step of its own last box.
    if (nowExp >= end && gaps.size() >= Gaprogress.size()) {
        index = 3;
        return Gaprogress[3];
    }
    const int into = nowExp - start;
    int passed = 0, progress = 0;
    // The walk ends at the group's end (a short group never reads past it), and a zero
    // gap counts as reached instead of dividing by it.
    const std::size_t boxes = std::min(gaps.size(), Gaprogress.size());
    for (std::size_t d = 0; d < boxes; ++d) {
        const int gap = gaps[d];
        const int reach = passed + gap;
        if (gap > 0 && into <= reach) {
            // Landing exactly on a box counts as reaching it; the share is then 1, so the bar
            // stands on that box's step.
            if (into == reach) index = static_cast<int>(d);
            const float share = static_cast<float>(into - passed) / static_cast<float>(gap);
            return progress + static_cast<int>(share * static_cast<float>(Gaprogress[d] - progress));
        }
        index = static_cast<int>(d);
        progress = Gaprogress[d];
        passed = reach;
    }
    return progress;
}

} // namespace Vek::Module::Vip
