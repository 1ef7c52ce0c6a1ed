#pragma once
// The legend boss mode's state: the highest boss won and the one that may be fought
// next, the day's tries (free + added by tickets + bought − used), the boss the windows
// opened last, and the items of each battle of the last sweep.

#include "engine/inject/Signal.h"
#include "items/legendeq/LegendEqTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::LegendEquip {

struct LeBossModel {
    static constexpr int kFirstBoss = 1001;

    std::function<void(int difficulty)> clickHandler;
    int passed_id = 0;
    int openId = kFirstBoss;
    int used_num = 0;
    int today_buyed_num = 0;
    int btnIndex = 1;
    int ticket_add_num = 0;
    int lave_num = 0;
    std::shared_ptr<Hero::HeroInfo> currentBossHero;
    const LegendEqBossConfig* currentBossConfig = nullptr;
    Engine::Signal<> equipBossResultSiganl;
    Engine::Signal<> equipBossBuyCountSignal;
    std::uint32_t wipe_currentWipeIndex = 0;
    int wipe_count = 0;
    int current_wipe_id = 0;
    bool wipe_isWipeFinish = true;
    std::vector<std::vector<std::uint32_t>> leboss_wipeItemIds;
    std::vector<std::vector<std::uint32_t>> leboss_wipeItemNums;
    Engine::Signal<> BossWipeCellTweenFinishSignal;

    // Bought today in the low half of the count word, added by tickets in the high half.
    void ApplyBuyCount(std::uint32_t buyCount) {
        today_buyed_num = static_cast<int>(buyCount & 0xFFFFu);
        ticket_add_num = static_cast<int>(buyCount >> 16);
    }
    void RecountLeft(int freeNum) { lave_num = freeNum + ticket_add_num + today_buyed_num - used_num; }
    bool Defeated(int bossId) const { return passed_id != 0 && passed_id >= bossId; }
};

} // namespace Vek::Module::LegendEquip
