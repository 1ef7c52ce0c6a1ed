/*
 * Turns seal actions into request packets, writes the server's replies into one SuccorModel and
 * tells listeners by signal. Inject collects the services and wires the hooks, Initialize links
 * the reply handlers and Cleanup undoes the links; Inject has to come first because Initialize
 * reads the pm and the signals it sets. The senders change no local state, so a screen sees the
 * effect of a request when its reply has been applied. Reply handlers store the values they
 * received before they raise a signal. The seal rule questions collect the fighters' seals and the
 * account level here and pass them to SealRules.
 */
#include "items/seals/SealManager.h"

#include "activities/shop/vip/VipService.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/FollowSignal.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "hud/MainUISignals.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealRules.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealWords.h"
#include "items/seals/SubSysSeal.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/C_Seal_ActiveStripe_0x52A.h"
#include "proto/C_Seal_Horoscope_0x528.h"
#include "proto/C_Seal_Refine_0x521.h"
#include "proto/C_Seal_ReforceActive_0x523.h"
#include "proto/C_Seal_ReforceReset_0x525.h"
#include "proto/C_Seal_ReforceSelect_0x522.h"
#include "proto/C_Seal_ReforceUp_0x524.h"
#include "proto/C_Seal_Risestar_0x520.h"
#include "proto/C_Seal_Wake_0x529.h"
#include "proto/S_Seal_ActiveStripe_0x52A.h"
#include "proto/S_Seal_Horoscope_0x528.h"
#include "proto/S_Seal_Refine_0x521.h"
#include "proto/S_Seal_ReforceActive_0x523.h"
#include "proto/S_Seal_ReforceInfoChg_0x526.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_ReforceReset_0x525.h"
#include "proto/S_Seal_ReforceSelect_0x522.h"
#include "proto/S_Seal_ReforceUp_0x524.h"
#include "proto/S_Seal_Risestar_0x520.h"
#include "proto/S_Seal_Wake_0x529.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <algorithm>

namespace Vek::Module::Seal {
namespace {

// Sent as the type of the equip request, since a seal changes position through the item-equip
// packet 0x32.
constexpr std::uint32_t kSealEquipType = 3;
// ApplyActivation asks the model for ids 0 to 127; a succor with an id of 128 or more would keep
// its old state.
constexpr int kActivationIds = 128;

// An awakening reply with result 2, for example, is logged as "S_Seal_Wake_0x529.result 2".
void LogResult(const char* reply, std::uint32_t result) {
    Core::Debugger::Log(std::string(reply) + ".result " + std::to_string(result));
}

// The signal pointers are null until Inject sets them, so a handler that runs without that wiring
// skips the dispatch instead of calling through null.
template <class S>
void Raise(const std::shared_ptr<S>& signal) {
    if (signal) signal->Dispatch();
}

void Invoke(const std::vector<std::function<void()>>& callbacks) {
    // Loops over a copy, because a callback may add or remove entries, for instance when a window
    // closes itself, and that would invalidate the iterators of the real list. A callback removed
    // during the loop is still called in this round, and one added is first called in the next.
    for (const auto& callback : std::vector(callbacks))
        if (callback) callback();
}

} // namespace

void SealManager::Inject(Engine::Injector& injector) {
    Engine::InjectionBinder& binder = injector.Binder();
    // A packet manager bound in the injector wins over the global instance. With neither, pm stays
    // null, the senders do nothing and no reply handler is registered.
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (!pm) pm = Core::PacketManager::Instance();
    if (auto found = binder.GetOrBindSingle<Inventory::ItemFactory>()) {
        factory = found.get();
        // Taking the factory's config manager first makes this module read from the same source as
        // the factory; the global instance steps in when the factory is missing or has none.
        configManager = found->configManager;
    }
    if (!configManager) configManager = Core::ConfigManager::instance;
    heroConfigManager = Hero::HeroConfigManager::instance;
    userData = binder.GetOrBindSingle<Core::UserData>();
    sealPropChange = Core::ContextSignal<SealPropChange>(injector);
    totalPointChange = Core::ContextSignal<TotalPointChange>(injector);
    mainHeroChange = Core::ContextSignal<MainHeroChange>(injector);
    horoscopeChange = Core::ContextSignal<HoroscopeChange>(injector);
    passday = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    userLevelChange = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    actSiganl = Core::ContextSignal<ImperialCity::ImperialCityStructureActivateSignal>(injector);
    // Reads the roster anew on each call, so a changed formation is seen without wiring again.
    // Null heroes are dropped, so the list can be shorter than what GetFights returns.
    fighters = [] {
        std::vector<Fighter> list;
        if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
            for (const auto& hero : roster->GetFights())
                if (hero) list.push_back({static_cast<int>(hero->config.id()), hero->uid()});
        return list;
    };
    if (auto vip = binder.GetOrBindSingle<Vip::VipService>()) {
        // The hook holds the VIP service weakly so that it does not prolong the service's life.
        // Once the service is gone, or when there is no row for the current level, the count is 0.
        const std::weak_ptr<Vip::VipService> weak = vip;
        vipHoroscopeCount = [weak] {
            const auto alive = weak.lock();
            const Vip::VipConfig* row = alive ? alive->CurrentLevelVIPConfig() : nullptr;
            return row ? row->horoscopeCount() : 0;
        };
    }
    // The menu manager is looked up at call time, so it may be created after Inject; until then
    // the answer is false.
    menuMayOpen = [](int menu) {
        return UI::MenuManager::instance && UI::MenuManager::instance->CheckMenuOpen(menu);
    };
    openMenu = [](int menu) {
        if (UI::MenuManager::instance) UI::MenuManager::instance->OpenMenu(menu);
    };
    showMessage = [](int id) { Sysmsg::SysmsgManager::Execute(id); };
    setStructureBubble = [](int structure, int menu, const std::string& asset, int priority) {
        if (ImperialCity::ImperialCityService::instance)
            ImperialCity::ImperialCityService::instance->SetStructureBubble(structure, menu, asset, priority);
    };
}

void SealManager::Initialize() {
    status_ = Core::InitState::Inited;
    if (pm) {
        // The callbacks are registered under this as their owner and also capture it, so each type
        // added here needs its matching RemoveCallback in Cleanup, or a reply could reach a
        // destroyed manager.
        pm->AddCallback<Core::PB::S_Seal_Risestar_0x520>(this, [this](const auto& m) { sealRisestar(m); });
        pm->AddCallback<Core::PB::S_Seal_Refine_0x521>(this, [this](const auto& m) { sealRefine(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceSelect_0x522>(this,
                                                              [this](const auto& m) { reforceSelect(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceActive_0x523>(this,
                                                              [this](const auto& m) { reforceActive(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceUp_0x524>(this, [this](const auto& m) { reforceUp(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceReset_0x525>(this,
                                                             [this](const auto& m) { reforceReset(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceInfoChg_0x526>(this,
                                                               [this](const auto& m) { reforceInfoChg(m); });
        pm->AddCallback<Core::PB::S_Seal_ReforceInfo_0x527>(this, [this](const auto& m) { reforceInfo(m); });
        pm->AddCallback<Core::PB::S_Seal_Horoscope_0x528>(this, [this](const auto& m) { horoscope(m); });
        pm->AddCallback<Core::PB::S_Seal_Wake_0x529>(this, [this](const auto& m) { onSealWake(m); });
        pm->AddCallback<Core::PB::S_Seal_ActiveStripe_0x52A>(
            this, [this](const auto& m) { onSealActiveStripe(m); });
    }
    // Each link leaves an undo function in unlisten_, which Cleanup runs; a signal followed
    // without passing that list would stay linked.
    Engine::FollowSignal(
        actSiganl, [this](std::int32_t id) { structureActSiganl(id); }, unlisten_);
    // Both signal arguments are ignored: any level change just runs propChange.
    Engine::FollowSignal(
        userLevelChange, [this](int, int) { propChange(); }, unlisten_);
    // The day and VIP signals share one handler because passDay reads the same entry from either
    // list and also asks for the VIP draw count again.
    const auto day = [this](std::vector<std::uint64_t> data) { passDay(data); };
    Engine::FollowSignal(passday, day, unlisten_);
    Engine::FollowSignal(vipDataChange, day, unlisten_);
}

void SealManager::Cleanup() {
    if (pm) {
        pm->RemoveCallback<Core::PB::S_Seal_Risestar_0x520>(this);
        pm->RemoveCallback<Core::PB::S_Seal_Refine_0x521>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceSelect_0x522>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceActive_0x523>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceUp_0x524>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceReset_0x525>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceInfoChg_0x526>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ReforceInfo_0x527>(this);
        pm->RemoveCallback<Core::PB::S_Seal_Horoscope_0x528>(this);
        pm->RemoveCallback<Core::PB::S_Seal_Wake_0x529>(this);
        pm->RemoveCallback<Core::PB::S_Seal_ActiveStripe_0x52A>(this);
    }
    // The undo functions have to run before the list is cleared; clearing first would lose them
    // and leave the signals calling this manager.
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
    status_ = Core::InitState::None;
}

void SealManager::Init() {
    // The hero tables may be made after the manager was injected.
    if (!heroConfigManager) heroConfigManager = Hero::HeroConfigManager::instance;
    // The VIP draw count is taken at this moment and is 0 when no hook is set; later changes reach
    // the model through passDay.
    model_.Init(heroConfigManager, configManager, vipHoroscopeCount ? vipHoroscopeCount() : 0);
}

// Without user data the level is 0, so a weak-up limit above 0 is not met.
int SealManager::AccountLevel() const { return userData ? static_cast<int>(userData->Account.level) : 0; }

// Senders.

void SealManager::SendSealPosChange(std::uint32_t itemUid, std::uint32_t pos) {
    // Without a packet manager the request is dropped silently, as in the other senders.
    if (!pm) return;
    Core::PB::C_Item_Equip_0x32 request;
    request.target = itemUid;
    request.position(pos);
    request.type = kSealEquipType;
    // Waits for 0x32, a reply for which Initialize registers no handler; the other senders wait
    // for the seal reply with the same number as their request.
    pm->Session().Proto(request).Wait({0x32}).Exec();
}

void SealManager::SendSealRisestar(std::uint32_t itemUid) {
    if (!pm) return;
    Core::PB::C_Seal_Risestar_0x520 request;
    request.uid = itemUid;
    pm->Session().Proto(request).Wait({0x520}).Exec();
}

void SealManager::SendSealRefine(std::uint32_t itemUid, std::uint32_t pos, std::uint32_t type) {
    if (!pm) return;
    Core::PB::C_Seal_Refine_0x521 request;
    request.uid = itemUid;
    request.pos = pos;
    request.type(type);
    pm->Session().Proto(request).Wait({0x521}).Exec();
}

// The request carries no fields, so it goes out as an empty packet.
void SealManager::SendReforceReset() {
    if (pm) pm->Session().Empty<Core::PB::C_Seal_ReforceReset_0x525>().Wait({0x525}).Exec();
}

// Only asks the server; reforceSelect stores the hero pair once a reply with result 1 arrives.
void SealManager::ReforceSelect(int mainId, int reId) {
    if (!pm) return;
    Core::PB::C_Seal_ReforceSelect_0x522 request;
    request.uid = static_cast<std::uint32_t>(mainId);
    request.reforceId = static_cast<std::uint32_t>(reId);
    pm->Session().Proto(request).Wait({0x522}).Exec();
}

void SealManager::SealReforceUp(int powerid) {
    if (!pm) return;
    Core::PB::C_Seal_ReforceUp_0x524 request;
    request.powerId = static_cast<std::uint32_t>(powerid);
    pm->Session().Proto(request).Wait({0x524}).Exec();
}

void SealManager::SealReforceActive(int id) {
    if (!pm) return;
    Core::PB::C_Seal_ReforceActive_0x523 request;
    request.reforceId = static_cast<std::uint32_t>(id);
    pm->Session().Proto(request).Wait({0x523}).Exec();
}

void SealManager::SealHoroscope(int type) {
    if (!pm) return;
    Core::PB::C_Seal_Horoscope_0x528 request;
    request.type = static_cast<std::uint32_t>(type);
    pm->Session().Proto(request).Wait({0x528}).Exec();
}

void SealManager::SealWeakUp(std::uint32_t uid) {
    if (!pm) return;
    Core::PB::C_Seal_Wake_0x529 request;
    request.uid = uid;
    pm->Session().Proto(request).Wait({0x529}).Exec();
}

void SealManager::SealActiveStripe(std::uint32_t suid, std::uint32_t stripe, std::uint32_t sealUsed) {
    if (!pm) return;
    Core::PB::C_Seal_ActiveStripe_0x52A request;
    request.uid = suid;
    request.stripe = stripe;
    request.sealUsed = sealUsed;
    pm->Session().Proto(request).Wait({0x52A}).Exec();
}

// Rules.

std::vector<const SealItem*> SealManager::FightingSeals() {
    // Returns one entry per fighter in formation order, with null kept for a fighter whose seal is
    // not found. The nulls matter: SuccorIsOpen uses them to see that a fighter lacks a seal. The
    // pointers are borrowed from findSeal's results and own nothing, so use them at once and do
    // not store them.
    std::vector<const SealItem*> seals;
    if (!fighters) return seals;
    for (const Fighter& fighter : fighters())
        seals.push_back(SubSysSeal::findSeal(static_cast<int>(fighter.uid)).get());
    return seals;
}

// Gives null while the succor is closed, even if the model still holds a main hero, so callers
// must test the result. The formation is checked again on each call.
std::shared_ptr<Hero::HeroInfo> SealManager::MainHero() {
    return SuccorIsOpen() ? model_.reforceHero.mainHero() : nullptr;
}

std::shared_ptr<Hero::HeroInfo> SealManager::SuccorHero() {
    return SuccorIsOpen() ? model_.reforceHero.hero() : nullptr;
}

bool SealManager::SuccorIsOpen() { return SealRules::SuccorIsOpen(FightingSeals()); }

// The checks run from the broader to the narrower condition, and the first that fails decides the
// message: no fighter in the main range gives 662, a formation that does not open the succor gives
// 654. Only then is a window opened: 224 when the model has a succor, otherwise 223, where one is
// selected.
void SealManager::OpenSuccorView() {
    const std::vector<Fighter> list = fighters ? fighters() : std::vector<Fighter>{};
    const bool hasMain = std::any_of(list.begin(), list.end(),
                                     [this](const Fighter& f) { return model_.ContainMainRange(f.heroId); });
    if (!hasMain) {
        if (showMessage) showMessage(kNoMainHeroMessage);
    } else if (!SuccorIsOpen()) {
        if (showMessage) showMessage(kSuccorClosedMessage);
    } else if (openMenu) {
        openMenu(model_.hasSuccor() ? kSuccorMenu : kSuccorSelectMenu);
    }
}

// A hero already in the formation cannot assist. With fighters 101 and 102, id 102 gives false and
// 103 gives true; an empty formation or an unset hook gives true for every id.
bool SealManager::CanSuccor(int id) {
    const std::vector<Fighter> list = fighters ? fighters() : std::vector<Fighter>{};
    return std::none_of(list.begin(), list.end(), [id](const Fighter& f) { return f.heroId == id; });
}

bool SealManager::CanUpStarSeal(const SealItem* seal) const { return SealRules::CanUpStarSeal(seal); }

// Uses level limit 0, the one for showing the panel; CanWeakUpPanel uses limit 1, which
// CanWeakUpSeal applies too.
bool SealManager::CanShowWeakUpPanel(const SealItem* seal) {
    return SealRules::CanWeakUpAtLevel(seal, model_, AccountLevel(), 0);
}

bool SealManager::CanWeakUpPanel(const SealItem* seal) {
    return SealRules::CanWeakUpAtLevel(seal, model_, AccountLevel(), 1);
}

bool SealManager::CanWeakUpSeal(const SealItem* seal) {
    return SealRules::CanWeakUpSeal(seal, model_, AccountLevel());
}

// The seal argument is unnamed and unused, because the row's limits are tested against the
// fighters' seals.
bool SealManager::CanAcationStripe(const SealItem*, const Core::PB::SealStripeConfig* row) {
    return SealRules::CanAcationStripe(row, FightingSeals());
}

// The model is updated before the signal goes out, so that listeners read the new properties.
void SealManager::propChange() {
    model_.RestProp();
    Raise(sealPropChange);
}

void SealManager::structureActSiganl(std::int32_t id) {
    if (id == kSealStructure) checkBubble();
}

void SealManager::checkBubble() {
    // The menu hook is asked only when free draws are left, and an unset hook counts as a refusal.
    // Call this after each change to the draw counters, since nothing here watches them.
    const bool bubble = model_.leftFreeNum() > 0 && menuMayOpen && menuMayOpen(kSealMenu);
    if (setStructureBubble) setStructureBubble(kSealStructure, kSealMenu, bubble ? kBubbleIcon : "", 0);
}

void SealManager::passDay(const std::vector<std::uint64_t>& data) {
    // The word is read at index 20, so at least 21 entries are needed. A shorter list changes
    // nothing, not even the VIP count or the bubble.
    if (data.size() <= kDailyEntry) return;
    ApplyHoroscopeWord(data[kDailyEntry]);
    if (vipHoroscopeCount) model_.buyNumForVipHoroscope = vipHoroscopeCount();
    checkBubble();
}

// One packed word carries both counters, so they are replaced together. The daily data, the full
// state and a successful draw all come through here.
void SealManager::ApplyHoroscopeWord(std::uint64_t word) {
    const SealWords::Horoscope counters = SealWords::SplitHoroscope(word);
    model_.buyNum = counters.bought;
    model_.useredFreeNum = counters.usedFree;
}

void SealManager::ApplyActivation(const std::vector<std::uint64_t>& words) {
    // A list that HasActivation rejects leaves the stored states as they are instead of resetting
    // them.
    if (!SealWords::HasActivation(words)) return;
    // Ids without a succor in the model are skipped, so gaps in the numbering do no harm.
    for (int id = 0; id < kActivationIds; ++id)
        if (SuccorVO* succor = model_.GetSuccorVOById(id)) succor->state(SealWords::Activation(words, id));
}

// Levels are matched by position: entry 0 of baseReforceList takes level 0 of the word, entry 1
// takes level 1. Reordering that list would give levels to the wrong entries.
void SealManager::ApplyBaseLevels(std::uint64_t word) {
    for (std::size_t n = 0; n < model_.baseReforceList.size(); ++n)
        model_.baseReforceList[n]->level(SealWords::BaseLevel(word, static_cast<int>(n)));
}

// Replies.

void SealManager::sealRisestar(const Core::PB::S_Seal_Risestar_0x520& reply) {
    // Logs each result, success included; no model change or signal follows from this reply, and
    // sealRefine works the same way.
    LogResult("S_Seal_Risestar_0x520", reply.result);
}

void SealManager::sealRefine(const Core::PB::S_Seal_Refine_0x521& reply) {
    LogResult("S_Seal_Refine_0x521", reply.result);
}

void SealManager::reforceSelect(const Core::PB::S_Seal_ReforceSelect_0x522& reply) {
    if (reply.result != 1) return LogResult("S_Seal_ReforceSelect_0x522", reply.result);
    // The new pair must be stored before propChange, which works on the model, and before
    // mainHeroChange, whose listeners may ask for the heroes.
    model_.reforceHero.resetSuccor(static_cast<int>(reply.uid), static_cast<int>(reply.reforceId));
    propChange();
    Raise(mainHeroChange);
}

void SealManager::reforceActive(const Core::PB::S_Seal_ReforceActive_0x523& reply) {
    if (reply.result != 1) return LogResult("S_Seal_ReforceActive_0x523", reply.result);
    ApplyActivation(reply.reforce);
}

void SealManager::reforceUp(const Core::PB::S_Seal_ReforceUp_0x524& reply) {
    if (reply.result != 1) return LogResult("S_Seal_ReforceUp_0x524", reply.result);
    // One word holds both kinds of left points, which SplitPower takes apart. The totals are not
    // part of this reply and stay as they were.
    const SealWords::Points left = SealWords::SplitPower(reply.powerLeft);
    model_.leftHPower = left.h;
    model_.leftPower = left.normal;
    ApplyBaseLevels(reply.basePowerLvl);
    // The sup level is optional in this reply; reading it when it is not specified could overwrite
    // a level with a default value.
    if (reply.supPowerLvlSpecified()) {
        const SealWords::SupPower sup = SealWords::SplitSupPower(reply.supPowerLvl());
        model_.ResetSupPowerLv(sup.id, sup.level);
    }
    propChange();
    Raise(totalPointChange);
}

void SealManager::reforceReset(const Core::PB::S_Seal_ReforceReset_0x525& reply) {
    // Result 3 gets its own message, result 1 resets the model, and anything else is only logged,
    // so a refused reset leaves the points and levels alone.
    if (reply.result == 3) {
        if (showMessage) showMessage(kNoGoldMessage);
    } else if (reply.result == 1) {
        model_.Rest();
        propChange();
    } else {
        LogResult("S_Seal_ReforceReset_0x525", reply.result);
    }
}

void SealManager::reforceInfoChg(const Core::PB::S_Seal_ReforceInfoChg_0x526& reply) {
    // A partial update: each word is applied only when the reply specifies it, so a missing one
    // keeps the stored points instead of setting them to 0.
    if (reply.leftPowerSpecified()) {
        const SealWords::Points left = SealWords::SplitPower(reply.leftPower());
        model_.leftHPower = left.h;
        model_.leftPower = left.normal;
    }
    if (reply.totPowerSpecified()) {
        const SealWords::Points total = SealWords::SplitPower(reply.totPower());
        model_.totHPower = total.h;
        model_.totPower = total.normal;
        // Raised only when a total was sent. The left points are stored by then, so a listener
        // that reads both gets values from the same reply.
        Raise(totalPointChange);
    }
    propChange();
}

void SealManager::reforceInfo(const Core::PB::S_Seal_ReforceInfo_0x527& reply) {
    // Has to come before the values are applied: ApplyActivation looks succors up by id and
    // ApplyBaseLevels walks the model's list, so on missing entries both would write nothing.
    Init();
    const SealWords::Points left = SealWords::SplitPower(reply.leftPower);
    model_.leftHPower = left.h;
    model_.leftPower = left.normal;
    const SealWords::Points total = SealWords::SplitPower(reply.totPower);
    model_.totHPower = total.h;
    model_.totPower = total.normal;
    ApplyActivation(reply.reforce);
    ApplyBaseLevels(reply.basePowerLvl);
    // Each word names its own id along with its level, so the order of the list does not matter
    // and ids that are not sent are not touched here.
    for (const std::uint32_t word : reply.supPowerLvl) {
        const SealWords::SupPower sup = SealWords::SplitSupPower(word);
        model_.ResetSupPowerLv(sup.id, sup.level);
    }
    model_.reforceHero.resetSuccor(static_cast<int>(reply.uid), static_cast<int>(reply.reforceId));
    // The draw counters must be in the model before checkBubble below, which decides by the number
    // of free draws left.
    ApplyHoroscopeWord(reply.horoscope);
    propChange();
    checkBubble();
    Core::Debugger::Log("SealManager: reforce state with " + std::to_string(model_.succors.size()) +
                        " assisting heroes, " + std::to_string(model_.leftFreeNum()) + " free draws left");
}

void SealManager::horoscope(const Core::PB::S_Seal_Horoscope_0x528& reply) {
    LogResult("S_Seal_Horoscope_0x528", reply.result);
    // The result packs a code and a grade, so it cannot be compared with 1 directly. The whole
    // value is logged first; a code other than 1 changes no counters and raises no signal.
    if (SealWords::DrawCode(reply.result) != 1) return;
    ApplyHoroscopeWord(reply.horoscope);
    std::vector<std::shared_ptr<Inventory::Item>> items;
    // Words from which no item can be made are dropped, so listeners may get fewer items than the
    // reply lists, or none at all when there is no factory.
    for (const std::uint64_t word : reply.items)
        if (auto item = factory ? factory->MakeItem(word) : nullptr) items.push_back(std::move(item));
    // Sent after the counters are stored, so a listener that asks for the draws left gets the new
    // number.
    if (horoscopeChange) horoscopeChange->Dispatch(items, SealWords::DrawGrade(reply.result));
    checkBubble();
}

void SealManager::onSealWake(const Core::PB::S_Seal_Wake_0x529& reply) {
    // Result 4 is shown to the player, result 1 calls the awakening callbacks, and the rest goes
    // to the log.
    if (reply.result == 4) {
        if (showMessage) showMessage(kWakeRefusedMessage);
    } else if (reply.result == 1) {
        Invoke(sealWeakUpAct);
    } else {
        LogResult("S_Seal_Wake_0x529", reply.result);
    }
}

void SealManager::onSealActiveStripe(const Core::PB::S_Seal_ActiveStripe_0x52A& reply) {
    // Here 0 is the result that runs the callbacks, whereas the awakening reply uses 1.
    if (reply.result == 0)
        Invoke(sealStripeAct);
    else
        LogResult("S_Seal_ActiveStripe_0x52A", reply.result);
}

} // namespace Vek::Module::Seal
