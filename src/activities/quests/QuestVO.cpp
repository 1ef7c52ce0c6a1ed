/*
 * Decodes quest words, computes quest progress and orders quests for display.
 */
#include "activities/quests/QuestVO.h"

#include "activities/quests/QuestConfigManager.h"
#include "activities/quests/QuestPorts.h"
#include "core/Debugger.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {

int QuestVO::itemId() const {
    if (config->args.empty()) {
        Core::Debugger::LogError("neet itemId but _config.args.Length == 0 where id= " +
                                 std::to_string(config->id()));
        return 0;
    }
    return Utils::StringUtils::ToInt32(config->args[0]);
}

// Own-an-item goals ask for the live item count, so their progress changes without a server
// update.
int QuestVO::progress1() const {
    if (config->target() != kTargetOwnItem) return progress1_;
    const int item = itemId();
    return item == 0 ? 0 : QuestPorts::Current().itemCount(item);
}

// Only config moves on; id keeps the server's number, which claims and lookups use.
void QuestVO::ReCheckConfig(QuestConfigManager& manager, int level) {
    const QuestConfig* reached = manager.ReCheckConfig(config->id(), level);
    if (reached && reached->id() != config->id()) config = reached;
}

// The word 0x030100000064 belongs to quest 100 and gives state 1 and counter 3. The id is not
// written, so the caller has to pass the matching quest.
void parseQuest(std::uint64_t word, QuestVO& vo) {
    vo.state = static_cast<QuestState>((word >> 32) & 0xFFu);
    vo.progress1(static_cast<int>((word >> 40) & 0xFFu));
    vo.progress2 = static_cast<int>((word >> 48) & 0xFFu);
}

bool defaultSort(const QuestVO& a, const QuestVO& b) {
    if (a.state != b.state) return a.state > b.state;
    if (a.config->sortId() != b.config->sortId()) return a.config->sortId() < b.config->sortId();
    return a.id < b.id;
}

} // namespace Vek::Module::Activity
