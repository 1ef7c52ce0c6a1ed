/*
 * Turns a finished battle into the end message for the server. Build fills in the guide steps,
 * battle number and result word, then adds either the boss harm or the HP losses, never both;
 * which one depends on the battle type's config and the record's isSendHp. SetLostHP sums each
 * side through Totals and Lost, then adds the harm share for a lost PvE battle or one HP word per
 * hero of the winning side. The legions are only read, but the boss harm is also written back to
 * the record.
 */
#include "battle/core/session/BattleEndReport.h"

#include "battle/core/legion/Legion.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/HeroAI.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

namespace {

struct HpTotals {
    double hp = 0.0;
    double hpMax = 0.0;
};

// Each hero's HP is floored at 0 before summing, so a hero below zero does not eat into the HP of
// the others. A missing legion gives zero totals.
HpTotals Totals(const Legion* legion) {
    HpTotals totals;
    if (legion == nullptr) return totals;
    for (const HeroAI* hero : legion->heroes) {
        totals.hp += std::max(hero->hp, 0.0);
        totals.hpMax += hero->hpMax;
    }
    return totals;
}

std::uint32_t Lost(const HpTotals& totals) {
    const double lost = totals.hpMax - totals.hp;
    return lost > 0.0 ? static_cast<std::uint32_t>(lost) : 0u;
}

// 0 stands for a hero without a record on that side; the HP word is still sent.
int BattleIdOf(const BattleVO::HeroInfos& infos, int heroId) {
    for (const auto& info : infos)
        if (info && info->id == heroId) return info->battleId;
    return 0;
}

} // namespace

std::uint32_t BattleEndReport::ResultWord(bool isWin, int star) {
    return isWin ? static_cast<std::uint32_t>(star * 4 + 1) : 0u;
}

// The lower clamp makes even a scratch count: 1 of 1,000,000 gives 0.01, truncated to 0 and raised
// to 1.
std::uint32_t BattleEndReport::BossHarm(double consumed, double max) {
    if (!(max > 0.0)) return 0u; // no boss HP: no share
    const double share = std::trunc(consumed / max * 10000.0);
    return static_cast<std::uint32_t>(std::clamp(share, 1.0, 10000.0));
}

std::uint64_t BattleEndReport::HeroHpWord(int battleId, double hp, double hpMax) {
    // Single precision, truncated, as the server reads it.
    const float share = hpMax > 0.0 ? static_cast<float>(std::max(hp, 0.0) / hpMax) * 10000.0f : 0.0f;
    // The id is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined. Battle id 7 with 250 of 1000 HP gives 2500 in the low half.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(battleId)) << 32 |
           static_cast<std::uint32_t>(share);
}

Core::PB::C_Battle_End_0x211 BattleEndReport::Build(BattleVO& record, const Legion* sideA,
                                                    const Legion* sideB, std::uint32_t guideSteps) {
    Core::PB::C_Battle_End_0x211 message;
    message.skillStatus(guideSteps);
    message.battleNum = static_cast<std::uint32_t>(record.id);
    message.result = ResultWord(record.resultVO.isWin, record.resultVO.star);
    if (record.config != nullptr && record.config->sendHarmHp()) {
        const std::uint32_t harm = BossHarm(record.resultVO.bossConsumeHp, record.resultVO.bossMaxHp);
        message.doHarm(harm);
        record.resultVO.doHarm = harm;
    } else if (record.isSendHp) {
        SetLostHP(message, record, sideA, sideB);
    }
    return message;
}

void BattleEndReport::SetLostHP(Core::PB::C_Battle_End_0x211& message, const BattleVO& record,
                                const Legion* sideA, const Legion* sideB) {
    const HpTotals a = Totals(sideA);
    const HpTotals b = Totals(sideB);
    message.selfHpLost(Lost(a));
    message.enemyHpLost(Lost(b));
    const bool win = record.resultVO.isWin;
    if (!win && !record.isPvP) {
        const double share = b.hpMax > 0.0 ? std::trunc((b.hpMax - b.hp) / b.hpMax * 10000.0) : 0.0;
        message.doHarm(share > 0.0 ? static_cast<std::uint32_t>(share) : 0u);
        return;
    }
    // After a lost PvP battle the winners are side B, so the battle ids must come from side B's
    // infos as well.
    const Legion* winners = win ? sideA : sideB;
    const BattleVO::HeroInfos& infos = win ? record.heroInfosA : record.heroInfosB;
    if (winners == nullptr) return;
    for (const HeroAI* hero : winners->heroes)
        message.heroHps.push_back(HeroHpWord(BattleIdOf(infos, hero->heroId), hero->hp, hero->hpMax));
}

} // namespace Vek::Module::Battle
