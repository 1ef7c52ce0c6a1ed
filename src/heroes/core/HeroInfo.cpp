/*
 * Creates hero records and answers questions about them from whichever parts a record has.
 * CreateInstance copies the table row, adds an attribute tree on request and a growth state only
 * for a nonzero uid; packed keys and owned heroes go through it too. Many getters take a keyed
 * hero's raw values first, then the growth state, then zero or false. The tree and the growth
 * state point at each other, so they must be linked again when the tree is replaced. Effect texts
 * are gathered on demand and their parsed entries cached until a setter that alters a text source
 * drops them.
 */
#include "heroes/core/HeroInfo.h"

#include "core/Debugger.h"
#include "core/Hook.h"
#include "data/AssetUrlUtil.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"
#include "proto/Codec.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Vek::Module::Hero {

// Read at the moment a hero is created or changes its row.
int HeroInfo::accountLevel = 0;
Core::Hook<const Props::CommonProps*> HeroInfo::accountLists{"HeroInfo.accountLists"};
Core::Hook<void(const HeroInfo&, std::vector<std::string>&)> HeroInfo::forgedTreasureEffects{
    "HeroInfo.forgedTreasureEffects"};
Core::Hook<bool()> HeroInfo::channelBuild{"HeroInfo.channelBuild"};

namespace {

// Needs `first` and `count` below 32, since a wider shift is undefined. Bits(0x04960A03, 16, 10)
// shifts to 0x496 and masks with 0x3FF, giving 0x96, which is 150.
constexpr std::uint32_t Bits(std::uint32_t word, int first, int count) {
    return (word >> first) & ((1u << count) - 1u);
}

// Null also when the manager or its table does not exist yet, so callers have one pointer to test.
const Core::PB::HeroConfig* Row(int id) {
    HeroConfigManager* manager = HeroConfigManager::instance;
    auto table = manager ? manager->heroConfig() : nullptr;
    return table ? (*table)[id] : nullptr;
}

std::vector<int> BaseHandles(int id) {
    HeroConfigManager* manager = HeroConfigManager::instance;
    auto table = manager ? manager->heroPropConfig() : nullptr;
    const Core::PB::HeroPropConfig* row = table ? (*table)[id] : nullptr;
    if (!row) return {};
    return {row->props.begin(), row->props.end()};
}

// The hero holds its row by value, so `config` can be overwritten in place when the hero changes
// its row.
void CopyRow(const Core::PB::HeroConfig& from, Core::PB::HeroConfig& to) {
    to = std::move(static_cast<Core::PB::HeroConfig&>(*Core::PB::Clone(from)));
}

} // namespace

HeroInfo::HeroInfo() = default;
// Defined here, where HeroVO is a complete type, because the unique_ptr to it cannot be destroyed
// with the header's forward declaration alone.
HeroInfo::~HeroInfo() = default;

// Given `props` become the tree's attributes as they are; null takes the base handles of the
// hero's row. `config` must be filled before the call, as id, type and range come from it.
void HeroInfo::BuildProperty(const std::vector<HeroProperty::PropPtr>* props,
                             std::shared_ptr<Props::IPropSetCalculator> calculator) {
    const auto type = static_cast<HeroType>(config.type());
    const int range = static_cast<int>(config.rangeType());
    try {
        if (props)
            heroProp =
                std::make_unique<HeroProperty>(config.id(), type, range, *props, std::move(calculator));
        else
            heroProp = std::make_unique<HeroProperty>(config.id(), type, range, BaseHandles(config.id()),
                                                      std::move(calculator));
    } catch (const std::invalid_argument&) {
        Core::Debugger::LogError("hero " + std::to_string(config.id()) +
                                 " has range type 0; shown without attributes");
        // The assignment never happened, so a tree from before a row change would still be here;
        // dropping it keeps old attributes off the new row.
        heroProp.reset();
        return;
    }
    // Passes the tree's changes on to listeners of the hero, who therefore need not subscribe
    // again when the tree is rebuilt.
    heroProp->propeChange = [this] { propeChange.Dispatch(); };
}

// Needs a growth state. These are plain pointers between parts the hero owns, so call it again
// after BuildProperty; without a tree the growth state gets a null one.
void HeroInfo::LinkGrowthState() {
    heroVO->heroInfo = this;
    heroVO->heroProp = heroProp.get();
    heroVO->accountLists = accountLists;
    if (heroProp) heroProp->sources = heroVO.get();
}

std::shared_ptr<HeroInfo> HeroInfo::CreateInstance(int id, bool hasProp, std::uint32_t uid,
                                                   const std::vector<HeroProperty::PropPtr>* props,
                                                   std::shared_ptr<Props::IPropSetCalculator> calculator,
                                                   bool isOtherPlayer, bool initProp) {
    const Core::PB::HeroConfig* row = Row(id);
    if (!row) {
        Core::Debugger::LogError("not find heroConfig where id =" + std::to_string(id));
        return nullptr;
    }
    auto hero = std::make_shared<HeroInfo>();
    CopyRow(*row, hero->config);
    if (hasProp) hero->BuildProperty(props, std::move(calculator));
    // Without a uid there is no growth state, which is how template and keyed heroes are made.
    if (uid == 0) return hero;
    hero->heroVO = std::make_unique<HeroVO>(hero->config);
    hero->heroVO->uid(uid);
    hero->LinkGrowthState();
    // Another player's hero stops here: the local account level must not move its attributes, and
    // its list is not initialised.
    if (isOtherPlayer) return hero;
    if (hero->heroProp) {
        // The level is set after linking and before the list is initialised. With `initProp` false
        // the caller runs initPropList itself.
        hero->heroProp->levelChange(accountLevel);
        if (initProp) hero->initPropList();
    }
    return hero;
}

std::shared_ptr<HeroInfo> HeroInfo::CreateOwned(int id, std::uint32_t uid, bool initProps) {
    return CreateInstance(id, true, uid, nullptr, nullptr, false, initProps);
}

std::shared_ptr<HeroInfo> HeroInfo::ParseHero(std::uint32_t key, int level) {
    const int line = static_cast<int>(Bits(key, 26, 4));
    const int destiny = line >= 4 && line <= 8 ? line - 3 : 0;
    const int id = static_cast<int>(Bits(key, 0, 8));
    if (id == 0) return nullptr;
    auto hero = CreateInstance(id, true);
    if (!hero) return nullptr;
    hero->rawStarLevel = static_cast<int>(Bits(key, 8, 8));
    if (hero->heroProp) hero->heroProp->levelChange(level);
    hero->_potential = static_cast<int>(Bits(key, 16, 10));
    hero->_isLegend = hero->_potential > LEGENDHERO_FIX - 1;
    hero->goldFlag = line != 0;
    hero->violetFlag = line > 1;
    hero->carmotFlag = line > 2;
    hero->darkFlag = line > 3;
    hero->redFlag = hero->_potential > REDHERO_FIX - 1;
    hero->darkDestinyCache = destiny;
    return hero;
}

// Keys that give no hero are skipped, so the result can be shorter than `keys` and positions need
// not match.
std::vector<std::shared_ptr<HeroInfo>> HeroInfo::ParseHeroList(const std::vector<std::uint32_t>& keys,
                                                               int level, bool order) {
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    for (std::uint32_t key : keys)
        if (auto hero = ParseHero(key, level)) heroes.push_back(std::move(hero));
    if (order) HeroManager::SortDefault(heroes);
    return heroes;
}

std::shared_ptr<HeroInfo> HeroInfo::Clone() const {
    auto copy = std::make_shared<HeroInfo>();
    copy->_state = _state;
    CopyRow(config, copy->config);
    if (heroProp) copy->heroProp = heroProp->clone();
    if (heroVO) {
        // The cloned growth state must point at the copy and the copy's tree, which is why the
        // tree is cloned before it.
        copy->heroVO = heroVO->clone();
        copy->heroVO->heroInfo = copy.get();
        copy->heroVO->heroProp = copy->heroProp.get();
    }
    copy->rawStarLevel = rawStarLevel;
    copy->_isLegend = _isLegend;
    copy->buqusSoldierid = buqusSoldierid;
    copy->minionMain = minionMain;
    copy->minionSlave1 = minionSlave1;
    copy->minionSlave2 = minionSlave2;
    copy->minionMainLv = minionMainLv;
    copy->minionSlave1Lv = minionSlave1Lv;
    copy->minionSlave2Lv = minionSlave2Lv;
    copy->redFlag = redFlag;
    copy->goldFlag = goldFlag;
    // The copy fights with the entries of its source and never parses its own.
    copy->effectCache_ = effectEntries();
    // With parsing off, cleaning the copy's cache leaves it with no entries instead of parsing
    // again.
    copy->loadEffectFromString = false;
    return copy;
}

std::uint32_t HeroInfo::uid() const { return heroVO ? heroVO->uid() : 0; }

bool HeroInfo::IsOwn() const { return heroVO && !heroVO->otherPlayer; }

bool HeroInfo::hasPointRed() const { return heroVO && heroVO->hasPointRed(); }

// Without a growth state there is no signal to listen to, so the subscription returned is empty
// and the listener is dropped.
Engine::Subscription HeroInfo::OnPointRedChange(std::function<void()> listener) {
    if (!heroVO) return {};
    return {&heroVO->pointRedChange, heroVO->pointRedChange.AddListener(std::move(listener))};
}

Engine::Subscription HeroInfo::OnUpstepChange(std::function<void()> listener) {
    IUpstepLine* line = heroVO ? heroVO->heroUpstepModel() : nullptr;
    if (!line) return {};
    Engine::Signal<>& changed = line->upstepChangeSignal();
    return {&changed, changed.AddListener(std::move(listener))};
}

// Setting the same state raises nothing. The field changes before the signal, so listeners read
// the new state from the hero and get the old one as argument.
void HeroInfo::state(HeroState value) {
    if (value == _state) return;
    const HeroState old = _state;
    _state = value;
    stateSignal.Dispatch(old, this);
}

// Zero means "not set" at each stage: the value set on the hero wins, then the tree's, then the
// row's.
int HeroInfo::potential() const {
    if (_potential != 0) return _potential;
    if (heroProp) {
        const int fromTree = heroProp->Potential();
        if (fromTree != 0) return fromTree;
    }
    return static_cast<int>(config.potential());
}

int HeroInfo::darkHeroDestiny() const { return heroVO ? heroVO->darkHeroDestiny : darkDestinyCache; }

bool HeroInfo::isRedHero() const {
    if (redFlag) return true;
    // For another player's hero the flag alone decides; its training line is not asked.
    IRedHeroLine* red = heroVO && !heroVO->otherPlayer ? heroVO->redHeroModelModel() : nullptr;
    return red && red->isRedHero();
}
bool HeroInfo::isGoldHero() const {
    return goldFlag || (heroVO && heroVO->GoldheroStage >= GOLDHEROSTAGE_FIX);
}
bool HeroInfo::isViolethero() const { return violetFlag || (heroVO && (heroVO->violetStage & 0x7Fu) != 0); }
bool HeroInfo::isCarmothero() const { return carmotFlag || (heroVO && heroVO->carmotBloodLv > 0); }
bool HeroInfo::isDarkhero() const {
    constexpr std::uint64_t kDestinyLevelBits = 0x7Full << 20; // a stored destiny level of 2 or more
    return darkFlag || (heroVO && (heroVO->darkHeroStage & kDestinyLevelBits) != 0);
}

int HeroInfo::color() const {
    if (isDarkhero()) return 10;
    if (isCarmothero()) return 9;
    if (isViolethero()) return 8;
    if (isGoldHero()) return 7;
    if (isRedHero()) return 6;
    if (_isLegend) return 5;
    return Utils::ColorUtil::PotentialToColorID(static_cast<int>(config.potential()));
}

std::string HeroInfo::htmlName() const {
    const auto& colours = Utils::ColorUtil::COLOR_BY_ID_String;
    // Clamped while still signed, so a negative colour cannot turn into a huge index and one past
    // the table takes its last entry.
    const auto index = static_cast<std::size_t>(std::clamp(color(), 0, static_cast<int>(colours.size()) - 1));
    return "[" + std::string(colours[index]) + "]" + config.name() + "[-]";
}

int HeroInfo::starLevel() const {
    if (rawStarLevel != -1) return HeroManager::StarLevel(rawStarLevel);
    return heroVO ? heroVO->starLevel() : 0;
}

// An override of 0 counts, as only negative values mean none; then comes the keyed step, then the
// growth state.
int HeroInfo::starColor() const {
    if (rawStarColor >= 0) return rawStarColor;
    if (rawStarLevel != -1) return HeroManager::StarColor(rawStarLevel);
    return heroVO ? heroVO->starColor() : 0;
}

int HeroInfo::upstepLevel() const {
    if (rawStarLevel != -1) return rawStarLevel;
    return heroVO ? heroVO->upstepLevel() : 0;
}

// A `refLevel` of 0 means the row sets no threshold. With 5, step 4 gives false and step 5 true.
bool HeroInfo::isSkillEx() const {
    return config.refLevel() != 0 && upstepLevel() >= static_cast<int>(config.refLevel());
}

void HeroInfo::isLegend(bool value) {
    if (value == _isLegend) return;
    _isLegend = value;
    // The legend line and the step-up cache follow the flag.
    if (heroVO) heroVO->SetLegend(value);
    // skillEffects adds the legend rows only under this flag, so entries parsed before are out of
    // date.
    cleanEffectCache();
}

bool HeroInfo::hasPrecious() const { return heroVO && heroVO->IsHavePrecious(); }

bool HeroInfo::hasGoldTrain() const { return heroVO && heroVO->GoldheroStage > GOLDHEROSTAGE_FIX; }

// Potential alone decides for a hero without a growth state: 121 counts, 120 does not. Otherwise
// one sign of progress on one line is enough.
bool HeroInfo::isReinforce() const {
    if (potential() > 120) return true;
    if (!heroVO) return false;
    const HeroVO& vo = *heroVO;
    if (vo.growupLevel() >= 1 || vo.upstepLevel() >= 1 || vo.legendQuestStep >= 1 || vo.legendLvl >= 1 ||
        vo.legendStep >= 1)
        return true;
    if (const IRedHeroLine* red = heroVO->redHeroModelModel(); red && red->trainingBegun()) return true;
    return vo.IsHavePrecious();
}

// Needs quest step 2 or more, while step 1 already counts as developed in isReinforce.
bool HeroInfo::LegendEqActivated() const { return heroVO && heroVO->legendQuestStep > 1; }

int HeroInfo::legendLvl() const { return heroVO ? heroVO->legendLvl : 0; }
int HeroInfo::legendStep() const { return heroVO ? heroVO->legendStep : 0; }
int HeroInfo::legendQuench() const { return heroVO ? heroVO->legendQuench : 0; }
int HeroInfo::legendRefine() const { return heroVO ? heroVO->legendRefineStep : 0; }

// The effect cache stays, because skillEffects reads neither the forge level nor, in legendQuench
// below, the quench level.
void HeroInfo::legendLvl(int value) {
    if (heroVO) heroVO->SetLegendEqLevel(value);
}

void HeroInfo::legendStep(int value) {
    if (heroVO) heroVO->SetLegendEqStep(value);
    cleanEffectCache();
}

void HeroInfo::legendQuench(int value) {
    if (heroVO) heroVO->SetLegendEqQuench(value);
}

void HeroInfo::legendRefine(int value) {
    if (heroVO) heroVO->SetLegendEqRefineStep(value);
    cleanEffectCache();
}

bool HeroInfo::hasStar() const {
    if (rawStarLevel > 0) return true;
    return heroVO && (starLevel() != 0 || heroVO->growupLevel() != 0);
}

// Fighting heroes get the negated formation and others the maximum minus their points: formation 3
// gives -3 and sorts before formation 2, and 5000 points sort before 4000. The cast comes before
// the minus so that the negation is done in signed 64 bits.
std::int64_t HeroInfo::FormationPrio() const {
    if (_state == HeroState::Fight) return -static_cast<std::int64_t>(config.formation());
    return heroProp ? std::numeric_limits<std::int64_t>::max() - heroProp->BattlePoints() : 0;
}

void HeroInfo::initPropList() {
    if (heroProp) heroProp->initPropList();
}

void HeroInfo::RestId(int newId) {
    const Core::PB::HeroConfig* row = Row(newId);
    // Tested before the hero is touched, so an unknown id leaves it as it was.
    if (!row) {
        Core::Debugger::LogError("not find heroConfig where id =" + std::to_string(newId));
        return;
    }
    CopyRow(*row, config);
    cleanEffectCache();
    if (skills_) skills_->Forget();
    // Receives the row already copied into `config`, so the copy has to come first.
    if (heroVO) heroVO->ResetId(config);
    // The old tree lets go of its sources before BuildProperty replaces it.
    if (heroProp) heroProp->unBinderPropSource();
    BuildProperty(nullptr, nullptr);
    if (heroVO) LinkGrowthState();
    if (heroProp) {
        heroProp->levelChange(accountLevel);
        heroProp->initPropList();
    }
    // Raised last, when tree, level and list belong to the new row.
    propeChange.Dispatch();
}

// The records are made on first request and refer back to this hero; RestId makes them forget
// their entries rather than replacing them.
SkillVO* HeroInfo::skill(HeroSkillKind kind) const {
    if (!skills_) skills_ = std::make_unique<HeroSkillRecords>(*this);
    return skills_->Get(kind);
}

// With the hook unset the build counts as an ordinary one.
std::string HeroInfo::HeroAudioClip() const {
    return Core::AssetUrlUtil::HeroAudioClipKey(config.asset(), channelBuild && channelBuild());
}

std::string HeroInfo::AssetHead() const { return Core::AssetUrlUtil::HeroHeadPortrait(config.asset()); }

std::string HeroInfo::AssetCard() const { return Core::AssetUrlUtil::HeroCard(config.asset()); }

// The double remainder keeps the shift within 0 to 63: avatar 1 tests bit 0, avatar 65 wraps to
// bit 0 as well, and 0 gives 63. An activated avatar without a row is passed over and the search
// goes on.
std::string HeroInfo::AvatarAssets(const HeroVO& vo, std::uint64_t activated) {
    constexpr int kBits = 64;
    if (HeroConfigManager* tables = HeroConfigManager::instance) {
        const auto& avatars = tables->heroAvatars();
        const auto listed = avatars.find(vo.id());
        const auto rows = tables->heroAvatarConfig();
        if (listed != avatars.end() && rows)
            for (int avatar : listed->second)
                if ((activated >> ((avatar - 1) % kBits + kBits) % kBits) & 1u)
                    if (const auto* row = (*rows)[avatar]) return Core::AssetUrlUtil::HeroCard(row->asset());
    }
    return Core::AssetUrlUtil::HeroCard(vo.heroConfig().asset());
}

std::vector<std::string> HeroInfo::skillEffects() const {
    std::vector<std::string> effects;
    if (!config.skillEffects().empty()) effects.push_back(config.skillEffects());
    // Without a growth state the row's own text is the whole answer, even if a horse effect was
    // set.
    if (!heroVO) return effects;
    if (const IUpstepLine* upstep = heroVO->heroUpstepModel()) {
        // A keyed step asks for that step's effects; -1 asks for the current level.
        const auto steps = upstep->SkillEffects(rawStarLevel);
        effects.insert(effects.end(), steps.begin(), steps.end());
    }
    HeroConfigManager* manager = HeroConfigManager::instance;
    const int id = config.id();
    if (_isLegend && manager) {
        if (auto legends = manager->legendHeroConfig())
            if (const auto* row = (*legends)[id]) effects.push_back(row->skillEffects());
        // Rows are keyed by hero id times 100 plus step, so hero 3 at step 2 reads row 302; steps
        // must stay below 100 to keep heroes apart.
        if (auto steps = manager->legendEqUpstepConfig())
            if (const auto* row = (*steps)[heroVO->legendStep + id * 100])
                effects.push_back(row->effect_id());
        if (heroVO->legendRefineStep > 0)
            if (auto unseal = manager->legendEqUnsealConfig())
                if (const auto* row = (*unseal)[id]) effects.push_back(row->skillId());
    }
    if (isRedHero()) {
        if (IRedHeroLine* red = heroVO->redHeroModelModel()) red->SkillEffects(effects);
        effects.insert(effects.end(), _redHeroGiftEffect.begin(), _redHeroGiftEffect.end());
        if (forgedTreasureEffects && hasPrecious()) forgedTreasureEffects(*this, effects);
    }
    if (isGoldHero() && manager)
        if (const auto* row = manager->findGoldHeroConfig(id)) effects.push_back(row->effect());
    if (!_horseSkillEffect.empty()) effects.push_back(_horseSkillEffect);
    return effects;
}

const HeroEffectEntries& HeroInfo::effectEntries() const {
    if (!effectCache_) {
        // Filled before parsing, so a hero with no entries is remembered as parsed and not tried
        // again. The returned reference holds only until the cache is dropped or replaced.
        effectCache_.emplace();
        if (loadEffectFromString)
            for (const std::string& text : skillEffects()) HeroEffectParser::Run(text, *effectCache_);
    }
    return *effectCache_;
}

// Handing in entries turns parsing off for good, so the texts no longer matter to this hero.
void HeroInfo::effectEntries(HeroEffectEntries entries) {
    effectCache_ = std::move(entries);
    loadEffectFromString = false;
}

void HeroInfo::horseSkillEffect(std::string effect) {
    _horseSkillEffect = std::move(effect);
    cleanEffectCache();
}

// Null clears the gifts. Do not pass the hero's own list, which is emptied before it is read.
void HeroInfo::redHeroGiftEffect(const std::vector<std::string>* effects) {
    _redHeroGiftEffect.clear();
    if (effects) _redHeroGiftEffect = *effects;
    cleanEffectCache();
}

} // namespace Vek::Module::Hero
