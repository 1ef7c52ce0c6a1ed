/*
 * Keeps the red-hero tables, talks to the server about training, growth, gifts and spells, and
 * computes the attributes they give. Senders only put a request on the session; the model changes
 * when the matching reply handler runs. A hero reply handler checks the result, finds the owned
 * hero, updates its model, raises signals and has PropCalculator rebuild the attribute list from
 * the model. The star and gift lines are built on first use by initVOs, the spell line by
 * spellLine. Initialize must run before replies can arrive, and Cleanup undoes it.
 */
#include "heroes/redhero/RedHeroManager.h"

#include "core/Debugger.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroGainLine.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/redhero/RedHeroModel.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "proto/C_RedHero_Evolve_0x240.h"
#include "proto/C_RedHero_GiftAssign_0x242.h"
#include "proto/C_RedHero_GiftReset_0x243.h"
#include "proto/C_RedHero_Gow_0x241.h"
#include "proto/C_RedHero_SpellRelease_0x245.h"
#include "proto/S_RedHero_Chg_0x244.h"
#include "proto/S_RedHero_Evolve_0x240.h"
#include "proto/S_RedHero_GiftAsign_0x242.h"
#include "proto/S_RedHero_GiftReset_0x243.h"
#include "proto/S_RedHero_Gow_0x241.h"
#include "proto/S_RedHero_SpellRelease_0x245.h"
#include "proto/S_Squad_Info_0x12E.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace PB = Core::PB;

namespace {
void AddStar(Props::PropList& list, const PB::RedHeroGrowupConfig& row) {
    for (int handle : row.props)
        if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
}

// The first `stars` stars of a training or growth module.
template <class VO>
void AddModule(Props::PropList& list, const std::vector<VO>* module, std::size_t stars) {
    // A null module stands for a state without rows and adds nothing.
    if (!module) return;
    // Capped at the module's size, so SIZE_MAX means the whole module.
    const std::size_t count = std::min(stars, module->size());
    for (std::size_t i = 0; i < count; ++i) AddStar(list, *(*module)[i].config);
}
// The set form gets props by reference, where the list form above takes each one over.
template <class VO>
void AddModule(Props::PropSet& set, const std::vector<VO>* module, std::size_t stars) {
    if (!module) return;
    const std::size_t count = std::min(stars, module->size());
    for (std::size_t i = 0; i < count; ++i)
        for (int handle : (*module)[i].config->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) set.Plus(*prop);
}
const std::vector<RedHeroTrainVO>* Stars(const RedHeroTrainModule* module) {
    return module ? &module->trainVOs : nullptr;
}
const std::vector<RedHeroGrowUpVO>* Stars(const RedHeroGrowUpModule* module) {
    return module ? &module->growUpVOs : nullptr;
}
} // namespace

// The packet callbacks and the static formation signal hold this object, so they must be released
// before it dies.
RedHeroManager::~RedHeroManager() { Cleanup(); }

void RedHeroManager::Initialize() {
    // A second call would register the handlers twice.
    if (status_ == Core::InitState::Inited) return;
    if (Core::PacketManager* packets = packetManager) {
        packets->AddCallback<PB::S_RedHero_Evolve_0x240>(this, [this](const auto& m) { redHeroEvolve(m); });
        packets->AddCallback<PB::S_RedHero_Gow_0x241>(this, [this](const auto& m) { redHeroGow(m); });
        packets->AddCallback<PB::S_RedHero_GiftAsign_0x242>(this,
                                                            [this](const auto& m) { redHeroGiftAsign(m); });
        packets->AddCallback<PB::S_RedHero_GiftReset_0x243>(this,
                                                            [this](const auto& m) { redHeroGiftReset(m); });
        packets->AddCallback<PB::S_RedHero_Chg_0x244>(this, [this](const auto& m) { RedHeroChg(m); });
        packets->AddCallback<PB::S_RedHero_SpellRelease_0x245>(this,
                                                               [this](const auto& m) { onSpellRelease(m); });
        packets->AddCallback<PB::S_Squad_Info_0x12E>(this, [this](const auto& m) { onSquadInfo(m); });
    }
    formationListener_ = UserHeroData::heroFormationChangeSignal.AddListener([this] { heroChange(); });
    status_ = Core::InitState::Inited;
}

// A formation change closes the red-hero windows that show fighting heroes.
void RedHeroManager::heroChange() {
    if (!ports.closeMenu) return;
    for (int menu : {kEntryMenu, kGrowUpMenu, kItemDetailMenu}) ports.closeMenu(menu);
}

void RedHeroManager::Cleanup() {
    // Lets the destructor run after an explicit Cleanup without removing twice.
    if (status_ != Core::InitState::Inited) return;
    if (Core::PacketManager* packets = packetManager) {
        packets->RemoveCallback<PB::S_RedHero_Evolve_0x240>(this);
        packets->RemoveCallback<PB::S_RedHero_Gow_0x241>(this);
        packets->RemoveCallback<PB::S_RedHero_GiftAsign_0x242>(this);
        packets->RemoveCallback<PB::S_RedHero_GiftReset_0x243>(this);
        packets->RemoveCallback<PB::S_RedHero_Chg_0x244>(this);
        packets->RemoveCallback<PB::S_RedHero_SpellRelease_0x245>(this);
        packets->RemoveCallback<PB::S_Squad_Info_0x12E>(this);
    }
    UserHeroData::heroFormationChangeSignal.RemoveListener(formationListener_);
    formationListener_ = 0;
    Clean();
    status_ = Core::InitState::None;
}

// Drops the spell line alone, since it carries the state set by spell messages; the next spellLine
// call builds a new one.
void RedHeroManager::Logout() { spellLine_.reset(); }

void RedHeroManager::Clean() {
    trainLines_.clear();
    growLines_.clear();
    giftLines_.clear();
    spellLine_.reset();
    // Lets the next getter read the tables again; without it the emptied lines would stay empty.
    isInit_ = false;
}

// A non-null result has a heroVO with a red-hero model, which is why the reply handlers
// dereference both unchecked. The pointer does not own the hero.
HeroInfo* RedHeroManager::Owned(std::uint32_t uid) const {
    const auto hero = userHeroData ? userHeroData->Find(uid) : nullptr;
    return hero && hero->heroVO && RedHeroModel::Of(*hero->heroVO) ? hero.get() : nullptr;
}

void RedHeroManager::ShowMessage(int id) const {
    if (ports.showSystemMessage) ports.showSystemMessage(id);
}

void RedHeroManager::initVOs() {
    if (isInit_) return;
    isInit_ = true;
    HeroConfigManager* tables = HeroConfigManager::instance;
    if (!tables) return;
    if (const auto gifts = tables->redHeroGiftConfigs()) {
        for (const auto& row : gifts->Values()) giftLines_[static_cast<int>(row.line())].initVOs(row);
        // Linking waits for the last gift row, as a parent may be listed after its child.
        for (auto& [line, tree] : giftLines_) tree.ResetParentVOs();
    }
    if (const auto stars = tables->redHeroGrowupConfigs()) {
        for (const auto& row : stars->Values()) {
            const int line = StarRowLine(row);
            // Training stars go to the training lines; the other types are taken as growth.
            if (row.type() == kTrainingStar) {
                trainLines_[line].initVOs(row);
                continue;
            }
            RedHeroGrowUpLine& growth = growLines_[line];
            growth.lineId = line;
            growth.initVOs(row);
        }
    }
}

// Like the getters below, builds the tables on first use and returns null for an unknown line. The
// pointers die with Clean.
const RedHeroTrainModule* RedHeroManager::getTrainModule(int trainLine, int trainState) {
    initVOs();
    const auto found = trainLines_.find(trainLine);
    return found == trainLines_.end() ? nullptr : found->second.getModule(trainState);
}

const RedHeroGrowUpModule* RedHeroManager::getGrowUpModule(int growLine, int growState) {
    initVOs();
    const auto found = growLines_.find(growLine);
    return found == growLines_.end() ? nullptr : found->second.getModule(growState);
}

const RedHeroGrowUpLine* RedHeroManager::getGrowUpLine(int growLine) {
    initVOs();
    const auto found = growLines_.find(growLine);
    return found == growLines_.end() ? nullptr : &found->second;
}

// The tree is shared by the heroes of one gift line, so its levels need not be this hero's; the
// hero's own are in its model.
RedHeroGiftLine* RedHeroManager::getGiftLine(HeroInfo& hero) {
    initVOs();
    RedHeroModel* model = hero.heroVO ? RedHeroModel::Of(*hero.heroVO) : nullptr;
    const auto found = model ? giftLines_.find(model->giftLine()) : giftLines_.end();
    return found == giftLines_.end() ? nullptr : &found->second;
}

// Without spell tables the line is built from no rows. The reference holds until Logout or Clean.
RedHeroSpellLine& RedHeroManager::spellLine() {
    if (!spellLine_) {
        std::vector<const PB::RedHeroSpellConfig*> rows;
        HeroConfigManager* tables = HeroConfigManager::instance;
        if (const auto spells = tables ? tables->redHeroSpellConfigs() : nullptr)
            for (const auto& row : spells->Values()) rows.push_back(&row);
        spellLine_ = std::make_unique<RedHeroSpellLine>(rows);
    }
    return *spellLine_;
}

std::unique_ptr<Props::PropSet> RedHeroManager::GrowupPropSet(HeroInfo& hero) {
    auto set = std::make_unique<Props::PropSet>();
    RedHeroModel* model = hero.heroVO ? RedHeroModel::Of(*hero.heroVO) : nullptr;
    if (!model) return set;
    const int grow = model->growLine();
    // Finished states count in full and the current one up to growProgress: state 3 with 4 stars
    // gives states 1 and 2 whole plus four stars of state 3.
    for (int s = 1; s < model->growState; ++s) AddModule(*set, Stars(getGrowUpModule(grow, s)), SIZE_MAX);
    AddModule(*set, Stars(getGrowUpModule(grow, model->growState)),
              static_cast<std::size_t>(model->growProgress));
    return set;
}

std::vector<std::string> RedHeroManager::GetTrainProgressPropStr(HeroInfo& hero, int startState,
                                                                 int endState) {
    std::vector<std::string> lines;
    RedHeroModel* model = hero.heroVO ? RedHeroModel::Of(*hero.heroVO) : nullptr;
    if (!model) return lines;
    Props::PropSet gains;
    // endState is left out: 1 to 3 sums states 1 and 2.
    for (int s = startState; s < endState; ++s)
        AddModule(gains, Stars(getTrainModule(model->trainLine(), s)), SIZE_MAX);
    for (const auto& prop : gains.CreateFilterZero())
        if (prop && prop->config) lines.push_back(HeroGainLine(*prop));
    return lines;
}

std::string RedHeroManager::GetTrainName(int id) {
    // Names are cached on the first call that finds the table. Ids count from 1, so strValue[0] is
    // name 1; an unknown id gives an empty string.
    if (trainNames_.empty())
        if (HeroConfigManager* tables = HeroConfigManager::instance)
            if (const auto consts = tables->constVarsConfig())
                if (const auto* row = (*consts)[kTrainNamesConst])
                    for (std::size_t i = 0; i < row->strValue.size(); ++i)
                        trainNames_[static_cast<int>(i) + 1] = row->strValue[i];
    const auto found = trainNames_.find(id);
    return found == trainNames_.end() ? std::string() : found->second;
}

// Rebuilds the hero's red attributes from nothing, so repeated calls do not add up. A hero without
// a red-hero model ends with an empty list.
void RedHeroManager::PropCalculator(HeroInfo& hero) {
    if (!hero.heroVO) return;
    RedHeroModel* model = RedHeroModel::Of(*hero.heroVO);
    Props::PropList& list = *hero.heroVO->redHeroModelProps;
    list.Clear();
    if (model) {
        const int train = model->trainLine(), grow = model->growLine();
        for (int s = 1; s < model->trainState; ++s)
            AddModule(list, Stars(getTrainModule(train, s)), SIZE_MAX);
        // Training pays by whole state: state 3 short of kAllStars counts only states 1 and 2.
        // Growth below pays star by star.
        if (model->trainProgress == RedHeroModel::kAllStars)
            AddModule(list, Stars(getTrainModule(train, model->trainState)), SIZE_MAX);
        for (int s = 1; s < model->growState; ++s) AddModule(list, Stars(getGrowUpModule(grow, s)), SIZE_MAX);
        AddModule(list, Stars(getGrowUpModule(grow, model->growState)), model->growProgress);
        // Shared between calls, so effects of the hero calculated before must go first.
        effects_.clear();
        if (RedHeroGiftLine* tree = getGiftLine(hero)) {
            for (std::size_t k = 0; k < model->giftLevel.size(); ++k) {
                const int level = model->giftLevel[k];
                // Index k stands for position k + 1. Levels in the model count from 1 with 0 as
                // not taken, while getConfig counts from 0: level 3 reads row 2.
                const RedHeroGiftVO* gift = level != 0 ? tree->gift(static_cast<int>(k) + 1) : nullptr;
                const auto* row = gift ? gift->getConfig(level - 1) : nullptr;
                if (!row) continue;
                if (!row->effect().empty()) effects_.push_back(row->effect());
                for (int handle : row->props)
                    if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
            }
        }
        if (!effects_.empty())
            hero.redHeroGiftEffect(&effects_);
        else if (!hero.redHeroGiftEffect().empty())
            hero.redHeroGiftEffect(nullptr);
    }
    // Outside the model check, so listeners also hear of a list that was only cleared.
    list.NotifyChange();
}

void RedHeroManager::redHeroEvolve(const PB::S_RedHero_Evolve_0x240& reply) {
    if (reply.res == kFailed) ShowMessage(kFailedMessage);
    if (reply.res != kSuccess) return;
    HeroInfo* hero = Owned(reply.uid);
    if (!hero) return;
    // evolveChange goes out on each success for an owned hero, StateChange only when parseTrain
    // reports a change. Both run before the attributes are recalculated, so their listeners still
    // see the old list.
    const bool changed = RedHeroModel::Of(*hero->heroVO)->parseTrain(reply.pos, true);
    evolveChange.Dispatch(static_cast<int>(reply.uid), changed);
    if (changed) StateChange.Dispatch(static_cast<int>(reply.uid));
    PropCalculator(*hero);
    // After PropCalculator, so that the potential can take in the new attributes.
    hero->heroVO->potentialChange();
    const RedHeroModel& model = *RedHeroModel::Of(*hero->heroVO);
    Core::Debugger::Log("RedHero: hero " + std::to_string(reply.uid) + " trains at state " +
                        std::to_string(model.trainState) + ", stars " + std::to_string(model.trainProgress) +
                        ", red " + (model.isRedHero() ? "yes" : "no") + ", red attributes " +
                        std::to_string(hero->heroVO->redHeroModelProps->props().size()));
}

void RedHeroManager::redHeroGow(const PB::S_RedHero_Gow_0x241& reply) {
    if (reply.res == kGrowNoStar) ShowMessage(kGrowNoStarMessage);
    if (reply.res == kFailed) ShowMessage(kFailedMessage);
    if (reply.res != kSuccess) return;
    // The low two bits are not part of the uid, as in SendRedHeroGow: 4006 gives hero 1001.
    const std::uint32_t uid = reply.uid >> 2;
    HeroInfo* hero = Owned(uid);
    if (!hero) return;
    RedHeroModel& model = *RedHeroModel::Of(*hero->heroVO);
    // Points are stored before the signals, so growChange listeners read the new points and stars
    // together.
    model.parseGiftPoint(reply.point);
    const bool changed = model.parseGrow(reply.growState, true);
    growChange.Dispatch(static_cast<int>(uid), model.growProgress, changed);
    if (changed) StateChange.Dispatch(static_cast<int>(uid));
    PropCalculator(*hero);
    hero->heroVO->potentialChange();
}

void RedHeroManager::redHeroGiftAsign(const PB::S_RedHero_GiftAsign_0x242& reply) {
    if (reply.res == kFailed) ShowMessage(kGiftFailedMessage);
    if (reply.res != kSuccess) {
        if (reply.res != kFailed)
            Core::Debugger::LogWarning("S_RedHero_GiftAsign_0x242 obj.res = " + std::to_string(reply.res));
        return;
    }
    HeroInfo* hero = Owned(reply.uid);
    if (!hero) return;
    RedHeroModel& model = *RedHeroModel::Of(*hero->heroVO);
    RedHeroGiftLine* tree = getGiftLine(*hero);
    for (std::uint32_t entry : reply.posLvl) {
        // Low half position, high half level: 0x00030005 is position 5 at level 3.
        const int position = static_cast<int>(entry & 0xFFFFu), level = static_cast<int>(entry >> 16);
        // The model is written first, so a gift's change listeners find the new level there too;
        // without a tree the model alone is updated.
        model.setLevelOnPos(position, level);
        if (RedHeroGiftVO* gift = tree ? tree->gift(position) : nullptr) gift->level(level);
    }
    model.parseGiftPoint(reply.giftPoint);
    redPointChange.Dispatch(static_cast<int>(reply.uid));
    PropCalculator(*hero);
}

void RedHeroManager::redHeroGiftReset(const PB::S_RedHero_GiftReset_0x243& reply) {
    if (reply.res == kFailed) {
        ShowMessage(kFailedMessage);
        return;
    }
    if (reply.res != kSuccess) {
        Core::Debugger::LogWarning("S_RedHero_GiftReset_0x243 obj.res = " + std::to_string(reply.res));
        return;
    }
    HeroInfo* hero = Owned(reply.uid);
    if (!hero) return;
    // Model first, then tree: ResetLevel raises change on each gift whose level was not 0.
    RedHeroModel::Of(*hero->heroVO)->resetGiftPoint();
    if (RedHeroGiftLine* tree = getGiftLine(*hero)) tree->ResetLevel();
    redPointChange.Dispatch(static_cast<int>(reply.uid));
    PropCalculator(*hero);
}

void RedHeroManager::RedHeroChg(const PB::S_RedHero_Chg_0x244& push) {
    // The spell is optional in this push; without it the current one stays.
    if (push.spellSpecified()) resetSpellIndex(push.spell());
}

void RedHeroManager::onSpellRelease(const PB::S_RedHero_SpellRelease_0x245& reply) {
    if (reply.result == kSuccess) resetSpellIndex(reply.spell);
}

void RedHeroManager::onSquadInfo(const PB::S_Squad_Info_0x12E& message) { resetSpellIndex(message.spell); }

// Common end of three messages: the change push, the release reply and the squad info.
// redPointChange gets 0 here, where the gift handlers pass a hero's uid.
void RedHeroManager::resetSpellIndex(std::uint32_t spell) {
    RedHeroSpellVO* vo = spellLine().resetSpellIndex(spell);
    spellChange.Dispatch(vo);
    redPointChange.Dispatch(0);
}

void RedHeroManager::OpenRedHeroEnterView() {
    const auto fights = userHeroData ? userHeroData->GetFights() : UserHeroData::HeroList{};
    // all_of accepts an empty team, so the size test below is needed as well.
    const bool strong = std::all_of(fights.begin(), fights.end(),
                                    [](const auto& hero) { return hero->potential() >= kEntryPotential; });
    if (fights.size() == kEntryFighters && strong) {
        if (ports.openMenu) ports.openMenu(kEntryMenu);
        return;
    }
    ShowMessage(kEntryRefusedMessage);
}

// The outcome comes back through redHeroEvolve; nothing local changes here. Null heroes are left
// out of the request.
void RedHeroManager::SendRedHeroEvolve(std::uint32_t uid, std::uint32_t pos,
                                       const std::vector<std::shared_ptr<HeroInfo>>& heros,
                                       const std::vector<std::uint32_t>& items) {
    if (!packetManager) return;
    PB::C_RedHero_Evolve_0x240 request;
    request.uid = uid;
    request.pos = pos;
    for (const auto& hero : heros)
        if (hero) request.huids.push_back(hero->uid());
    request.sitem = items;
    packetManager->Session().Proto(request).Wait({0x240}).Exec();
}

void RedHeroManager::SendRedHeroGow(std::uint32_t uid, int type) {
    if (!packetManager) return;
    PB::C_RedHero_Gow_0x241 request;
    // Packs the type into the two low bits, so it must lie in 0 to 3 or it alters the uid: hero
    // 1001 with type 2 sends 4006.
    request.uid = uid * 4 + static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x241}).Exec();
}

// The signed arguments are cast for the message, so a negative value would go out as a huge one.
void RedHeroManager::SendRedHeroGiftAssign(int uid, int pos, int type) {
    if (!packetManager) return;
    PB::C_RedHero_GiftAssign_0x242 request;
    request.uid = static_cast<std::uint32_t>(uid);
    request.pos = static_cast<std::uint32_t>(pos);
    request.typ = static_cast<std::uint32_t>(type);
    packetManager->Session().Proto(request).Wait({0x242}).Exec();
}

void RedHeroManager::SendRedHeroResetGif(std::uint32_t uid) {
    if (!packetManager) return;
    PB::C_RedHero_GiftReset_0x243 request;
    request.uid = uid;
    // Wait names the number shared by request and reply; redHeroGiftReset then clears points and
    // levels.
    packetManager->Session().Proto(request).Wait({0x243}).Exec();
}

// The success reply reaches onSpellRelease, which resets the spell index and raises the signals.
void RedHeroManager::SendRedHeroSpellRelease(int id) {
    if (!packetManager) return;
    PB::C_RedHero_SpellRelease_0x245 request;
    request.id = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x245}).Exec();
}

} // namespace Vek::Module::Hero
