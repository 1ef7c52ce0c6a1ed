// Another player's heroes as the other-player panels receive them: attributes come
// from the server, the growth words only name what the panels show.
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropCalculator.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"
#include "player/props/Prop.h"
#include "proto/CommonOtherHeroInfo.h"

namespace Vek::Module::Hero {
namespace {

// Takes `count` bits starting at bit `first`, with bit 0 the lowest. `first` and `count` must both
// stay below 64, or the shifts are undefined. Bits(0x1234, 8, 8) gives 0x12.
constexpr std::uint32_t Bits(std::uint64_t word, int first, int count) {
    return static_cast<std::uint32_t>((word >> first) & ((1ull << count) - 1ull));
}

// Three minion slots of 18 bits: an 8-bit card id, then the card level minus one.
void ReadMinions(HeroInfo& hero, std::uint64_t word) {
    // The whole word is kept beside its parts. The slots start at bits 0, 18 and 36, and an
    // all-zero slot reads as card 0 at level 1.
    hero.buqusSoldierid = word;
    hero.minionMain = static_cast<int>(Bits(word, 0, 8));
    hero.minionMainLv = static_cast<int>(Bits(word, 8, 10)) + 1;
    hero.minionSlave1 = static_cast<int>(Bits(word, 18, 8));
    hero.minionSlave1Lv = static_cast<int>(Bits(word, 26, 10)) + 1;
    hero.minionSlave2 = static_cast<int>(Bits(word, 36, 8));
    hero.minionSlave2Lv = static_cast<int>(Bits(word, 44, 10)) + 1;
}

// Copies the optional growth fields into `vo`. A field the entry does not specify leaves the value
// `vo` already has, so the defaults of a fresh HeroVO stand.
void ReadGrowthWords(HeroVO& vo, const Core::PB::CommonOtherHeroInfo& entry) {
    if (entry.goldheroStageSpecified()) vo.GoldheroStage = static_cast<int>(entry.goldheroStage());
    // A non-empty list replaces the old ids and its zeros are dropped; an empty list changes
    // nothing.
    if (!entry.preciousId.empty()) {
        vo.preciousIds.clear();
        for (std::uint32_t id : entry.preciousId)
            if (id != 0) vo.preciousIds.push_back(static_cast<int>(id));
    }
    if (entry.preciousLevelSpecified()) {
        // Two 16-bit halves: 0x00030007 is rune id 7 at level 3.
        vo.currentPreciousRuneId = static_cast<int>(entry.preciousLevel() & 0xFFFFu);
        vo.currentPreciousLevel = static_cast<int>(entry.preciousLevel() >> 16);
    }
    if (entry.preciousStateSpecified()) vo.currentForgeStatus = entry.preciousState();
    if (entry.legendQuenchSpecified()) {
        const int refine = static_cast<int>(entry.legendQuench() >> 6);
        const int low = static_cast<int>(entry.legendQuench() & 0x3Fu);
        vo.SetLegendEqRefineStep(refine);
        // Refine steps 0 and 1 take the low six bits as they are; from step 2 on, each step adds
        // 50. A word of 202 splits into refine 3 and low 10, which gives 10 + 150 - 50 = 110.
        vo.SetLegendEqQuench(refine < 2 ? low : low + refine * 50 - 50);
    }
    if (entry.LegendRefineSpecified())
        if (ILegendEqLine* equipment = vo.legendEqModel())
            equipment->ParseLegendElements(entry.LegendRefine(), false);
    if (entry.carmotStageSpecified()) vo.carmotStage = entry.carmotStage();
    if (entry.darkHeroStageSpecified()) {
        const std::uint32_t word = entry.darkHeroStage();
        vo.darkHeroStage = word;
        // The top five bits are the destiny and bits 19 to 26 its level, where 0 counts as level
        // 1. A word of 0x10000000 gives destiny 2 at level 1.
        vo.darkHeroDestiny = static_cast<int>(word >> 27);
        const int level = static_cast<int>(Bits(word, 19, 8));
        vo.darkDestinyLevel = level != 0 ? level : 1;
    }
}

} // namespace

// Builds one HeroInfo per usable entry, in the order received. `idStar` packs the id in bits 0 to
// 7, the step in 8 to 15, the potential in 16 to 25 and the gold flag in bit 26; 0x000A0305 is
// hero 5 at step 3 with potential 10.
std::vector<std::shared_ptr<HeroInfo>> HeroInfo::ParseHeroList(
    const std::vector<Core::PB::CommonOtherHeroInfo>& heroInfo, int level) {
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    // The uids are running numbers within this list. An entry with id 0 uses none, while one whose
    // record cannot be made still uses up its number.
    std::uint32_t uid = 1;
    for (const Core::PB::CommonOtherHeroInfo& entry : heroInfo) {
        const int id = static_cast<int>(Bits(entry.idStar, 0, 8));
        if (id == 0) continue;
        std::vector<HeroProperty::PropPtr> props;
        // Attribute words that yield no Prop are left out.
        for (std::uint64_t word : entry.attr)
            if (auto prop = Props::Prop::CreateInstance(word, nullptr)) props.push_back(std::move(prop));
        auto hero =
            CreateInstance(id, true, uid, &props, std::make_shared<HeroPropCalculator>(), true, false);
        ++uid;
        if (!hero) continue; // logged by the record
        const int step = static_cast<int>(Bits(entry.idStar, 8, 8));
        hero->_potential = static_cast<int>(Bits(entry.idStar, 16, 10));
        hero->rawStarLevel = step;
        if (hero->heroProp) hero->heroProp->levelChange(level);
        HeroVO& vo = *hero->heroVO;
        vo.InitLevel(step, 0);
        vo.otherPlayer = true;
        // Goes before the legend equipment numbers, because their setters rebuild the list just
        // for a legend hero.
        hero->isLegend(hero->_potential > LEGENDHERO_FIX - 1);
        // Level in the low half, step in the high half: 0x00020005 is level 5, step 2.
        vo.SetLegendEqLevel(static_cast<int>(entry.legend & 0xFFFFu));
        vo.SetLegendEqStep(static_cast<int>(entry.legend >> 16));
        ReadMinions(*hero, entry.minion);
        // Only the gold bit of the special line counts for these summaries.
        hero->goldFlag = Bits(entry.idStar, 26, 1) != 0;
        hero->redFlag = hero->_potential > REDHERO_FIX - 1;
        hero->luaTransmitDatas = entry.Param;
        ReadGrowthWords(vo, entry);
        if (entry.violetStageSpecified() && entry.violetStage() != 0) hero->violetFlag = true;
        // The low ten bits decide the flag, so a stage word of 0x400 counts as no carmot hero.
        if (entry.carmotStageSpecified()) hero->carmotFlag = (entry.carmotStage() & 0x3FFu) != 0;
        // Each bond word names two active bonds, one in each half.
        if (IYokeLine* bonds = vo.heroYokeModel())
            for (std::uint32_t word : entry.yokes) {
                bonds->SetActivated(static_cast<int>(word & 0xFFFFu));
                bonds->SetActivated(static_cast<int>(word >> 16));
            }
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

} // namespace Vek::Module::Hero
