/*
 * Keeps the player's hero roster in step with the server. A full hero list rebuilds everything:
 * each entry becomes a HeroInfo in heroInfoList_, the roster takes that list over, and only then
 * are bonds, signals and talents applied, since they find heroes by uid. Later change messages
 * remove, add or update single heroes, touching just the fields the message carries. The same
 * helpers decode packed words for both paths, with a flag telling first load from change where it
 * matters. Initialize hooks up the messages and day listeners, Cleanup undoes it, and the single
 * growth actions are left to HeroLineMessages.
 */
#include "heroes/service/HeroService.h"

#include "core/Debugger.h"
#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroWords.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "net/PacketManager.h"
#include "player/account/UserSignals.h"
#include "proto/S_Battle_PrintAttr_0x213.h"
#include "proto/S_Hero_Change_0x121.h"
#include "proto/S_Hero_Info_0x120.h"
#include "proto/S_Squad_InfoChg_0x12F.h"
#include "proto/S_Squad_Info_0x12E.h"
#include "proto/S_Squad_Inherit_0x12D.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <chrono>

namespace Vek::Module::Hero {

namespace {
// The largest state number StateOf accepts; a state added behind Exit_Team would have to move this
// bound.
constexpr std::uint32_t kLastState = static_cast<std::uint32_t>(HeroState::Exit_Team);
// Talent words of at most this value name no hero.
constexpr std::uint32_t kTalentWithoutHero = 255;

template <class Signal, class... Args>
void Raise(const std::shared_ptr<Signal>& signal, Args&&... args) {
    // The signals are handed in from outside and may be unset, in which case nothing is raised.
    if (signal) signal->Dispatch(std::forward<Args>(args)...);
}

// A state word the roster knows, else idle (logged).
HeroState StateOf(std::uint32_t state, std::uint32_t uid) {
    // The word is unsigned, so one comparison covers the whole range.
    if (state <= kLastState) return static_cast<HeroState>(state);
    Core::Debugger::LogWarning("hero " + std::to_string(uid) + " has unknown state " + std::to_string(state) +
                               "; kept idle");
    return HeroState::Idle;
}

// The stage and the two levels decoded from it are set together. Renewing potential and effect
// cache is left to the caller: UpdateLines does it on a change, while a hero being loaded is still
// under construction.
void SetCarmot(HeroVO& vo, std::uint64_t stage) {
    vo.carmotStage = stage;
    const auto levels = Words::Carmot(stage);
    vo.carmotBloodLv = levels.bloodLv;
    vo.carmotStageLv = levels.stageLv;
}

// The destiny is stored on both the growth state and the hero's cache, so the two must be written
// as a pair.
void SetDark(HeroInfo& hero, std::uint32_t stage) {
    HeroVO& vo = *hero.heroVO;
    vo.darkHeroStage = stage;
    const auto levels = Words::Dark(stage, true);
    vo.darkHeroDestiny = levels.destiny;
    hero.darkDestinyCache = levels.destiny;
    vo.darkDestinyLevel = levels.destinyLevel;
}

// One word carries both the refine step and the quench. No signal is raised here; UpdateHero does
// that itself after a change.
void SetQuench(HeroInfo& hero, std::uint32_t word) {
    const auto quench = Words::Quench(word);
    hero.legendRefine(quench.refineStep);
    hero.legendQuench(quench.quench);
}

// The quest step and progress; the flag is the caller's (the two messages set it differently).
void SetQuest(HeroVO& vo, const Words::LegendQuest& quest) {
    vo.SetLegendStep(quest.step);
    // Progress counts toward becoming a legend, so it is passed on only while the word says the
    // hero is not one yet.
    if (!quest.isLegend)
        if (HeroLegendModel* legend = HeroLegendModel::Of(vo)) legend->progress(quest.progress);
}

// An owned hero needs a uid: its growth state hangs on it.
bool Acceptable(std::uint32_t id, std::uint32_t uid) {
    if (uid != 0) return true;
    Core::Debugger::LogError("hero " + std::to_string(id) + " arrives without a uid; left out");
    return false;
}

std::string Describe(const HeroInfo& hero) {
    return "heroName = " + hero.config.name() + " heroId = " + std::to_string(hero.config.id()) +
           " uid = " + std::to_string(hero.uid());
}

// A template because the full list and the change message are different types with the same field
// names. Fields that did not arrive stay unset, which lets ApplyRedHero tell a missing value from
// a zero; for the gift state an empty list means missing.
template <class Data>
RedHeroWords RedWords(const Data& data) {
    RedHeroWords words;
    if (data.trainSpecified()) words.train = data.train();
    if (data.growSpecified()) words.grow = data.grow();
    if (data.giftPointSpecified()) words.giftPoint = data.giftPoint();
    words.giftState = data.giftState;
    return words;
}
} // namespace

void HeroServiceUtil::ParseHeroChange(const Core::PB::HeroChange& change, HeroInfo& hero) {
    HeroVO& vo = *hero.heroVO;
    // Both levels must be present and both 0. Step 0 with slots 3, or step 0 with no slot level
    // sent, is an ordinary change and takes the other branch.
    const bool rebirth = change.stepLevelSpecified() && change.growLevelSpecified() &&
                         change.stepLevel() == 0 && change.growLevel() == 0;
    if (rebirth) {
        vo.SetUpstepLevel(0);
        vo.SetGrowupLevel(0);
        // Runs after both levels are back at 0, so it works on the reset hero.
        vo.rebirth();
    } else {
        if (change.growLevelSpecified()) vo.SetGrowupLevel(static_cast<int>(change.growLevel()));
        if (change.stepLevelSpecified()) vo.SetUpstepLevel(static_cast<int>(change.stepLevel()));
    }
    // Applies to a rebirth as well as to an ordinary change. UpdateHero reads the old state before
    // calling this, as it is gone afterwards.
    if (change.stateSpecified()) hero.state(StateOf(change.state(), change.uid));
}

// The service is still being built here; that works because the HeroLineMessages constructor just
// stores the reference.
HeroService::HeroService() : lines_(std::make_unique<HeroLineMessages>(*this)) {
    lines_->updateBubble = [this] { tavernBubble.itemChangeFun(); };
}

// The callbacks and listeners capture this object, so they must be gone before it is. Cleanup
// returns at once if Initialize never ran or was already undone.
HeroService::~HeroService() { Cleanup(); }

void HeroService::Initialize() {
    if (status_ == Core::InitState::Inited) return;
    // The packet manager, the roster and both day signals have to be set before this call. What is
    // null is skipped, and because the status becomes Inited, a second call does not add it later.
    if (Core::PacketManager* packets = packetManager) {
        packets->AddCallback<Core::PB::S_Hero_Info_0x120>(this, [this](const auto& m) { OnHeroInfo(m); });
        packets->AddCallback<Core::PB::S_Hero_Change_0x121>(this, [this](const auto& m) { OnHeroChange(m); });
        lines_->Register(*packets);
        packets->AddCallback<Core::PB::S_Battle_PrintAttr_0x213>(this,
                                                                 [this](const auto& m) { OnPrintAttr(m); });
        packets->AddCallback<Core::PB::S_Squad_Info_0x12E>(this, [this](const auto& m) { OnSquadInfo(m); });
        packets->AddCallback<Core::PB::S_Squad_InfoChg_0x12F>(this,
                                                              [this](const auto& m) { OnSquadInfoChg(m); });
        packets->AddCallback<Core::PB::S_Squad_Inherit_0x12D>(this,
                                                              [this](const auto& m) { OnSquadInherit(m); });
    }
    if (passDay) passDayListener_ = passDay->AddListener([this](const auto& data) { HandlePassday(data); });
    // A VIP change brings the same list of values as a new day, so both share one handler.
    if (vipDataChange)
        vipListener_ = vipDataChange->AddListener([this](const auto& data) { HandlePassday(data); });
    status_ = Core::InitState::Inited;
}

void HeroService::Cleanup() {
    if (status_ != Core::InitState::Inited) return;
    if (Core::PacketManager* packets = packetManager) {
        packets->RemoveCallback<Core::PB::S_Hero_Info_0x120>(this);
        packets->RemoveCallback<Core::PB::S_Hero_Change_0x121>(this);
        lines_->Unregister(*packets);
        packets->RemoveCallback<Core::PB::S_Battle_PrintAttr_0x213>(this);
        packets->RemoveCallback<Core::PB::S_Squad_Info_0x12E>(this);
        packets->RemoveCallback<Core::PB::S_Squad_InfoChg_0x12F>(this);
        packets->RemoveCallback<Core::PB::S_Squad_Inherit_0x12D>(this);
    }
    if (passDay && passDayListener_) passDay->RemoveListener(passDayListener_);
    if (vipDataChange && vipListener_) vipDataChange->RemoveListener(vipListener_);
    // Zero stands for no listener, so a later Cleanup does not try to remove an old one.
    passDayListener_ = vipListener_ = 0;
    tavernBubble.Stop();
    // Back to None, which allows Initialize to run again.
    status_ = Core::InitState::None;
}

void HeroService::ResetAccount() {
    // The bond manager was handed these heroes through addHero, so it is emptied before
    // heroInfoList_ lets go of them. The roster itself is not touched here: Logout clears it, and
    // OnHeroInfo replaces its content.
    if (yokeManager) yokeManager->Clear();
    newHeroList_.clear();
    talentHeroDic_.clear();
    heroInfoList_.clear();
}

void HeroService::Logout() {
    ResetAccount();
    if (userHeroData) userHeroData->Clear();
}

// Seconds from a clock whose zero point is arbitrary when the port is unset, so only differences
// between two calls mean anything.
float HeroService::Now() const {
    if (ports.now) return ports.now();
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<float>(Clock::now().time_since_epoch()).count();
}

void HeroService::OnHeroInfo(const Core::PB::S_Hero_Info_0x120& message) {
    if (!userHeroData) return;
    const float started = Now();
    if (ports.setAvatars) ports.setAvatars(message.avatar);
    // The previous list's heroes go away with InitHeros: nothing may keep them.
    ResetAccount();
    // Comes after the clearing and before the heroes are read, because InitHero adds them to the
    // manager one by one.
    if (yokeManager) yokeManager->initYoke();
    // The level is shared by all heroes through a static member, so it is set before the first of
    // them is created.
    if (accountLevel) {
        HeroInfo::accountLevel = accountLevel();
        userHeroData->level = HeroInfo::accountLevel;
    }
    // Bonds wait until the whole list is read: a master may come before its slave in the message,
    // and putOn finds the slave through the roster, which InitHeros fills. The bare pointers stay
    // valid because heroInfoList_ owns the heroes.
    std::vector<std::pair<HeroInfo*, std::uint32_t>> yokes;
    for (std::size_t i = 0; i < message.heros.size(); ++i) InitHero(message, i, yokes);
    userHeroData->InitHeros(heroInfoList_);
    for (const auto& [master, word] : yokes) putOn(*master, word);
    // Formation effects depend on who is bonded, so this follows the last putOn.
    if (yokeManager) yokeManager->refreshFormation();
    // Raised once the roster and its bonds are complete, so a listener may look up any other hero.
    // Gold and violet stages are announced for every hero, including those at stage 0; gifts only
    // where there are some.
    for (const auto& hero : heroInfoList_) {
        Raise(signals.goldheroStageChange, static_cast<int>(hero->uid()), hero->heroVO->GoldheroStage);
        if (!hero->heroVO->goldheroGifts.empty())
            Raise(signals.goldheroGiftInit, static_cast<int>(hero->uid()), hero->heroVO->goldheroGifts);
        Raise(signals.violetheroStageChange, static_cast<int>(hero->uid()), hero->heroVO->violetStage);
    }
    // Talent words name heroes by uid, so the roster has to be filled first.
    ApplyTalents(message.carmotTalents);
    Core::Debugger::Log("InitHeros -------------------------------time4 =" + std::to_string(Now() - started));
    Core::Debugger::Log("HeroRoster: " + std::to_string(userHeroData->GetAllRef().size()) + " heroes, " +
                        std::to_string(userHeroData->GetFights().size()) + " fighting, total battle points " +
                        std::to_string(userHeroData->TotalBattlePoints()));
}

void HeroService::InitHero(const Core::PB::S_Hero_Info_0x120& message, std::size_t index,
                           std::vector<std::pair<HeroInfo*, std::uint32_t>>& yokes) {
    const auto& data = message.heros[index];
    if (!Acceptable(data.id, data.uid)) return;
    // Uids must be unique, as every later message finds its hero by uid. The first entry wins and
    // later ones are logged and dropped.
    const bool twice = std::any_of(heroInfoList_.begin(), heroInfoList_.end(),
                                   [&](const auto& listed) { return listed->uid() == data.uid; });
    if (twice) {
        Core::Debugger::LogWarning("InitHeros had hero where uid = " + std::to_string(data.uid) + " twice");
        return;
    }
    const HeroState state = StateOf(data.state, data.uid);
    auto hero = HeroInfo::CreateOwned(static_cast<int>(data.id), data.uid, false);
    if (!hero) return; // logged by the record
    HeroVO& vo = *hero->heroVO;
    // Optional fields overwrite the new hero's defaults only when they were sent.
    if (data.GoldheroStageSpecified()) vo.GoldheroStage = static_cast<int>(data.GoldheroStage());
    for (std::uint32_t gift : data.gift) vo.goldheroGifts.push_back(static_cast<int>(gift));
    if (data.violetStageSpecified()) vo.violetStage = data.violetStage();
    if (data.carmotStageSpecified()) SetCarmot(vo, data.carmotStage());
    if (data.darkHeroStageSpecified()) SetDark(*hero, data.darkHeroStage());
    if (data.legendQuestSpecified()) {
        const auto quest = Words::Quest(data.legendQuest());
        hero->isLegend(quest.isLegend);
        SetQuest(vo, quest);
    }
    hero->state(state);
    if (data.minionSpecified()) {
        // The raw word is kept next to the three ids decoded from it.
        hero->buqusSoldierid = data.minion();
        const auto minion = Words::Minions(data.minion());
        hero->minionMain = minion.main;
        hero->minionSlave1 = minion.slave1;
        hero->minionSlave2 = minion.slave2;
    }
    // Heroes in Exit_Team stay out of the bond manager; UpdateBonds adds them once their state
    // changes.
    if (state != HeroState::Exit_Team && yokeManager) yokeManager->addHero(*hero);
    // A zero word is an empty place. The pointer stays good after the handle is moved into
    // heroInfoList_ below, since moving it does not move the hero.
    for (std::uint32_t slave : data.yokeSlave)
        if (slave != 0) yokes.emplace_back(hero.get(), slave);
    ApplyRedHero(*hero, RedWords(data), true);
    vo.InitLevel(static_cast<int>(data.stepLevel), static_cast<int>(data.growLevel));
    hero->legendStep(static_cast<int>(data.legendStep));
    hero->legendLvl(static_cast<int>(data.legendLvl));
    if (data.legendQuenchSpecified()) SetQuench(*hero, data.legendQuench());
    if (data.LegendRefineSpecified())
        if (ILegendEqLine* equipment = vo.legendEqModel())
            equipment->ParseLegendElements(data.LegendRefine(), false);
    ApplyPrecious(data, *hero);
    // Before the attribute lists are first read, so the accessory list holds them.
    IHeroItems::Current().InitAccessories(data.uid, data.accessories);
    // Builds the attribute lists last, after levels, legend values and accessories are in place.
    hero->initPropList();
    heroInfoList_.push_back(std::move(hero));
}

template <class Data>
void HeroService::ApplyPrecious(const Data& data, HeroInfo& hero) {
    HeroVO& vo = *hero.heroVO;
    // An empty list means the ids were not sent, so the old ones stay. A list that did arrive
    // replaces them without its zeros: 0, 7, 0 leaves just 7, and a single 0 leaves none.
    if (!data.preciousId.empty()) {
        vo.preciousIds.clear();
        for (std::uint32_t id : data.preciousId)
            if (id != 0) vo.preciousIds.push_back(static_cast<int>(id));
    }
    // Rune id and level share one word and change together.
    if (data.preciousLevelSpecified()) {
        const auto level = Words::Precious(data.preciousLevel());
        vo.currentPreciousRuneId = level.runeId;
        vo.currentPreciousLevel = level.level;
    }
    if (data.preciousStateSpecified()) vo.currentForgeStatus = data.preciousState();
    // The port hears of the hero only if at least one of the three parts was in the message.
    const bool any =
        !data.preciousId.empty() || data.preciousLevelSpecified() || data.preciousStateSpecified();
    if (any && ports.preciousChanged) ports.preciousChanged(hero);
}

// Links both sides of a bond: the slave notes its master's uid, and the master's bond takes in the
// slave. The word holds the bond id and the slave's uid.
void HeroService::putOn(HeroInfo& master, std::uint32_t yokeSlave) {
    if (!master.heroVO || !userHeroData) return;
    const auto word = Words::Bond(yokeSlave);
    HeroYokeModel* bonds = HeroYokeModel::Of(*master.heroVO);
    YokeVO* yoke = bonds ? bonds->getYokeVO(word.bondId) : nullptr;
    const auto slave = userHeroData->Find(word.heroUid);
    // Checked before either side is changed, so an unknown bond or slave leaves no half-made link.
    if (!yoke || !slave || !slave->heroVO) return;
    if (HeroYokeModel* slaveBonds = HeroYokeModel::Of(*slave->heroVO))
        slaveBonds->yokeMaster = static_cast<int>(master.uid());
    yoke->putOn(slave->config.id(), static_cast<int>(slave->uid()));
}

void HeroService::ApplyTalents(const std::vector<std::uint64_t>& words) {
    // Listeners get the raw words, before any hero or the table has been updated from them.
    Raise(signals.carmotheroTalentsInit, words);
    for (std::uint64_t raw : words) {
        const auto talent = Words::Talent(raw);
        // The test looks at the low 32 bits. A word of 5 is not above 255, so no hero is searched
        // for or warned about and just the table gets an entry; 256 is the first value taken to
        // name a hero.
        if (static_cast<std::uint32_t>(raw) > kTalentWithoutHero) {
            if (const auto hero = userHeroData->Find(talent.heroUid); hero && hero->heroVO)
                hero->heroVO->carmotHeroTalent = talent.talentId;
            else
                Core::Debugger::LogWarning("carmot talent " + std::to_string(talent.talentId) +
                                           " names hero " + std::to_string(talent.heroUid) +
                                           ", who is not in the roster");
        }
        // One holder per talent: a repeated talent id keeps the last word's holder.
        talentHeroDic_[talent.talentId] = talent.heroUid;
    }
}

void HeroService::OnHeroChange(const Core::PB::S_Hero_Change_0x121& message) {
    // Entries are applied in message order, so a later one sees the effect of an earlier one. An
    // unknown type is logged and the rest still run.
    for (const auto& change : message.heros) {
        switch (change.type) {
            case kRemove:
                RemoveHero(change);
                break;
            case kAdd:
                AddHero(change);
                break;
            case kUpdate:
                UpdateHero(change);
                break;
            default:
                Core::Debugger::LogError("[Error] S_Hero_Change_0x121 type value error");
                break;
        }
    }
    // Dispatched once for the whole message, so listeners see the finished roster and not each
    // step.
    UserHeroData::heroStateChangeSignal.Dispatch();
}

void HeroService::RemoveHero(const Core::PB::HeroChange& change) {
    if (!userHeroData) return;
    // The returned handle serves the steps below, which still need the hero after the roster has
    // dropped it.
    const auto removed = userHeroData->RemoveHero(change.uid);
    if (removed && yokeManager) yokeManager->removeHero(removed.get());
    // The new-hero mark and the item view go by uid alone, so they are cleaned up even if the
    // roster did not know the hero.
    std::erase(newHeroList_, change.uid);
    if (ports.dropItemView) ports.dropItemView(change.uid);
    if (!removed) return;
    Core::Debugger::Log("Hero: Remove " + Describe(*removed));
    RedHeroTail(change, *removed);
}

void HeroService::AddHero(const Core::PB::HeroChange& change) {
    if (!userHeroData || !Acceptable(change.id(), change.uid)) return;
    // A missing state counts as 0.
    const HeroState state = StateOf(change.stateSpecified() ? change.state() : 0, change.uid);
    auto hero = HeroInfo::CreateOwned(static_cast<int>(change.id()), change.uid, false);
    if (!hero) return;
    HeroVO& vo = *hero->heroVO;
    if (change.GoldheroStageSpecified()) vo.GoldheroStage = static_cast<int>(change.GoldheroStage());
    if (change.violetStageSpecified()) vo.violetStage = change.violetStage();
    if (change.carmotStageSpecified()) vo.carmotStage = change.carmotStage();
    if (change.darkHeroStageSpecified()) vo.darkHeroStage = change.darkHeroStage();
    vo.InitLevel(static_cast<int>(change.stepLevel()), static_cast<int>(change.growLevel()));
    hero->state(state);
    hero->initPropList();
    // A uid the roster holds already keeps its record; the refused one goes nowhere else.
    if (!userHeroData->AddHero(hero)) return;
    // A hero in Exit_Team is listed as new instead of joining the bond manager; UpdateHero and
    // RemoveHero take it off that list.
    if (state != HeroState::Exit_Team) {
        if (yokeManager) yokeManager->addHero(*hero);
        if (HeroYokeModel* bonds = HeroYokeModel::Of(vo)) bonds->refreshFormation();
    } else {
        newHeroList_.push_back(change.uid);
    }
    Core::Debugger::Log("Hero: Add " + Describe(*hero));
    RedHeroTail(change, *hero);
}

void HeroService::heroRestId(HeroInfo& hero, int newId) {
    // The new id comes first, because the bond manager and the red-hero properties are then worked
    // out again from it.
    hero.RestId(newId);
    if (yokeManager) yokeManager->ResetId(hero);
    if (redheroManager) redheroManager->PropCalculator(hero);
}

void HeroService::UpdateHero(const Core::PB::HeroChange& change) {
    const auto hero = userHeroData ? userHeroData->Find(change.uid) : nullptr;
    if (!hero || !hero->heroVO) return;
    HeroVO& vo = *hero->heroVO;
    // Handled before everything else, so the remaining fields are applied to the hero under its
    // new id. An id equal to the present one is no change and raises nothing.
    if (change.idSpecified() && static_cast<int>(change.id()) != hero->config.id()) {
        heroRestId(*hero, static_cast<int>(change.id()));
        Raise(signals.goldheroIdChange, static_cast<int>(change.uid));
    }
    // Kept because ParseHeroChange overwrites the state, and UpdateBonds acts on the difference.
    const HeroState oldState = hero->state();
    if (change.legendStepSpecified()) hero->legendStep(static_cast<int>(change.legendStep()));
    if (change.legendLvlSpecified()) hero->legendLvl(static_cast<int>(change.legendLvl()));
    if (change.legendQuenchSpecified()) {
        SetQuench(*hero, change.legendQuench());
        // Raised after both quench values are stored; the first load has no such signal.
        vo.legendEqRefineChange.Dispatch();
    }
    if (change.LegendRefineSpecified())
        if (ILegendEqLine* equipment = vo.legendEqModel())
            equipment->ParseLegendElements(change.LegendRefine(), true);
    UpdateLines(change, *hero);
    if (change.legendQuestSpecified()) {
        const auto quest = Words::Quest(change.legendQuest());
        SetQuest(vo, quest);
        // Step 255 and above marks a legend, 254 does not. The flag is set after SetQuest, which
        // has its own test for the progress.
        hero->isLegend(quest.step > 254);
    }
    HeroServiceUtil::ParseHeroChange(change, *hero);
    // Must follow ParseHeroChange, as it compares the new state with the saved one.
    UpdateBonds(change, *hero, oldState);
    ApplyPrecious(change, *hero);
    if (change.stepLevelSpecified()) hero->cleanEffectCache();
    // Uses the state after the change: a hero still idle keeps its place in the new list, any
    // other state takes it off.
    if (hero->state() != HeroState::Idle) std::erase(newHeroList_, change.uid);
    RedHeroTail(change, *hero);
    Core::Debugger::Log("Hero: Update " + Describe(*hero) + " at step " + std::to_string(vo.upstepLevel()) +
                        ", slots " + std::to_string(vo.growupLevel()) + ", red point " +
                        (vo.hasPointRed() ? "on" : "off"));
}

void HeroService::UpdateLines(const Core::PB::HeroChange& change, HeroInfo& hero) {
    HeroVO& vo = *hero.heroVO;
    const int uid = static_cast<int>(change.uid);
    if (change.GoldheroStageSpecified()) {
        const int stage = static_cast<int>(change.GoldheroStage());
        // Compared with the old stage, so it has to stand before the assignment. Only the step
        // across the limit renews potential and cache: from just below to the limit counts, from
        // the limit upward does not. The signal goes out either way.
        const bool becomesGold =
            vo.GoldheroStage < HeroInfo::GOLDHEROSTAGE_FIX && stage >= HeroInfo::GOLDHEROSTAGE_FIX;
        vo.GoldheroStage = stage;
        if (becomesGold) {
            vo.potentialChange();
            hero.cleanEffectCache();
        }
        Raise(signals.goldheroStageChange, uid, stage);
    }
    if (change.violetStageSpecified()) {
        // Any violet stage sent renews potential and cache, with no limit to cross; the signal
        // follows so listeners read the renewed values.
        vo.violetStage = change.violetStage();
        vo.potentialChange();
        hero.cleanEffectCache();
        Raise(signals.violetheroStageChange, uid, vo.violetStage);
    }
    if (change.carmotStageSpecified()) {
        SetCarmot(vo, change.carmotStage());
        vo.potentialChange();
        hero.cleanEffectCache();
        Raise(signals.carmotheroStageChange, uid, change.carmotStage());
    }
    if (change.darkHeroStageSpecified()) {
        // Destiny and its level are decoded before the signal, so listeners find them matching the
        // stage.
        SetDark(hero, change.darkHeroStage());
        Raise(signals.darkheroStageChange, uid, static_cast<std::uint64_t>(change.darkHeroStage()));
    }
}

// Two separate cases: a hero placed into another's bond, which ends at the return, and a hero
// without a master word whose state changed.
void HeroService::UpdateBonds(const Core::PB::HeroChange& change, HeroInfo& hero, HeroState oldState) {
    HeroYokeModel* bonds = HeroYokeModel::Of(*hero.heroVO);
    // A master word of 0 is treated like a missing one.
    if (change.yokeMasterSpecified() && change.yokeMaster() != 0) {
        const auto word = Words::Bond(change.yokeMaster());
        if (const auto master = userHeroData->Find(word.heroUid); master && master->heroVO) {
            // The same two-sided link as in putOn, reached here from the slave's end: the word
            // names the master's uid and the bond.
            if (bonds) bonds->yokeMaster = static_cast<int>(master->uid());
            if (HeroYokeModel* masterBonds = HeroYokeModel::Of(*master->heroVO))
                if (YokeVO* yoke = masterBonds->getYokeVO(word.bondId)) {
                    yoke->putOn(hero.config.id(), static_cast<int>(hero.uid()));
                    Core::Debugger::Log("Hero: bond " + std::to_string(word.bondId) + " of hero " +
                                        std::to_string(master->uid()) + " holds hero " +
                                        std::to_string(hero.uid()) + ", activated " +
                                        (yoke->isActivated() ? "yes" : "no"));
                }
        }
        // Done even when the master is not in the roster: the hero's own bonds are cleaned and the
        // manager drops it.
        if (bonds) bonds->Clean();
        if (yokeManager) yokeManager->removeHero(&hero);
        return;
    }
    if (hero.state() == oldState) return;
    // InitHero and AddHero kept a hero in Exit_Team out of the manager, so it joins on leaving
    // that state.
    if (oldState == HeroState::Exit_Team && yokeManager) yokeManager->addHero(hero);
    if (bonds) {
        bonds->refreshFormation();
        // -1 means no master; a state change without a master word ends an earlier bond on this
        // side.
        bonds->yokeMaster = -1;
    }
}

void HeroService::RedHeroTail(const Core::PB::HeroChange& change, HeroInfo& hero) {
    ApplyRedHero(hero, RedWords(change), false);
}

void HeroService::ApplyRedHero(HeroInfo& hero, const RedHeroWords& words, bool init) {
    // A message without red-hero words leaves the model null and returns, so ordinary updates cost
    // no new property calculation.
    RedHeroModel* model = words.Any() && hero.heroVO ? RedHeroModel::Of(*hero.heroVO) : nullptr;
    if (!model) return;
    // Tests whether the word was sent, not its value, so a zero is still parsed. The flag
    // separates first load from change.
    if (words.train) model->parseTrain(*words.train, init);
    if (words.grow) model->parseGrow(*words.grow, init);
    if (words.giftPoint) model->parseGiftPoint(*words.giftPoint);
    if (!words.giftState.empty()) model->parseGiftLevel(words.giftState);
    // Once, after all words are parsed, so the properties come from the complete new state.
    if (redheroManager) redheroManager->PropCalculator(hero);
}

void HeroService::OnSquadInfo(const Core::PB::S_Squad_Info_0x12E& message) {
    if (!userHeroData) return;
    userHeroData->heritageFreeTimes = static_cast<int>(message.inheritCnt);
    userHeroData->lastHeritage = message.inheritCd;
    // The arrival time is stored beside the cooldown, so the time passed since can be measured
    // from it.
    userHeroData->latestHeritageTime = Now();
    if (message.crystalSpecified()) userHeroData->heritageCrystal = static_cast<int>(message.crystal());
    // The menu is hidden unless the port says it is unlocked; with no menuUnlocked port it counts
    // as locked and is hidden.
    if (ports.hideStructureMenu)
        ports.hideStructureMenu(kHeritageMenu, !(ports.menuUnlocked && ports.menuUnlocked(kHeritageMenu)));
}

void HeroService::OnSquadInfoChg(const Core::PB::S_Squad_InfoChg_0x12F& message) {
    if (!userHeroData) return;
    if (message.inheritCntSpecified())
        userHeroData->heritageFreeTimes = static_cast<int>(message.inheritCnt());
    // Cooldown and arrival time change together; when no cooldown is sent, both stay as they were.
    if (message.inheritCdSpecified()) {
        userHeroData->lastHeritage = message.inheritCd();
        userHeroData->latestHeritageTime = Now();
    }
    if (message.crystalSpecified()) userHeroData->heritageCrystal = static_cast<int>(message.crystal());
    Raise(signals.heritage);
}

void HeroService::OnSquadInherit(const Core::PB::S_Squad_Inherit_0x12D& message) {
    if (!userHeroData) return;
    // The counters are taken over before the result is looked at, so a refusal also brings them up
    // to date.
    if (message.inheritCntSpecified())
        userHeroData->heritageFreeTimes = static_cast<int>(message.inheritCnt());
    if (message.inheritCdSpecified()) {
        userHeroData->lastHeritage = message.inheritCd();
        userHeroData->latestHeritageTime = Now();
    }
    if (message.crystalSpecified()) userHeroData->heritageCrystal = static_cast<int>(message.crystal());
    if (message.result == kHeritageDone) {
        Raise(signals.heritage);
        return;
    }
    // Cooldown and lack of crystal have their own messages; every other result shows the general
    // failure.
    const int shown = message.result == kHeritageCooling     ? kHeritageCoolingMessage
                      : message.result == kHeritageNoCrystal ? kHeritageNoCrystalMessage
                                                             : kHeritageFailedMessage;
    if (ports.showSystemMessage) ports.showSystemMessage(shown);
}

void HeroService::OnPrintAttr(const Core::PB::S_Battle_PrintAttr_0x213& message) {
    // Missing content is passed on as an empty string.
    if (ports.battleServerLog) ports.battleServerLog(message.content.value_or(std::string()));
}

void HeroService::HandlePassday(const std::vector<std::uint64_t>& data) {
    // The list must reach past the free-summons entry before it is read; a shorter one changes
    // nothing and raises no signal.
    if (data.size() <= kFreeSummonsEntry || !heroGrogshopModel) return;
    // Entries are 64 bits wide and the count is taken from the low 32.
    heroGrogshopModel->commonSummonFree =
        static_cast<int>(static_cast<std::uint32_t>(data[kFreeSummonsEntry]));
    heroGrogshopModel->heroGrogPassDay.Dispatch();
}

// Announces the carmot stages on request, since OnHeroInfo itself raises just the gold and violet
// ones. Heroes at stage 0 are passed over, and the list is the one built from the last full hero
// message.
void HeroService::InitCarmotHeroStage() {
    for (const auto& hero : heroInfoList_)
        if (hero->heroVO && hero->heroVO->carmotStage != 0)
            Raise(signals.carmotheroStageChange, static_cast<int>(hero->uid()), hero->heroVO->carmotStage);
}

} // namespace Vek::Module::Hero
