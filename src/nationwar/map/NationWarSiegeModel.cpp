/*
 * Keeps the attack, defence and target lists of one city in step with that city's record.
 * ChangeCity subscribes to the record's two hooks: changed values lead to a recount, a changed
 * owner to a full rebuild and a verdict for the own country. A rebuild has to come before
 * ResetTotalPlayerNums, which writes the counts into the entries the rebuild made. IsOpenNW
 * chooses between three countries fighting for themselves and two allies against one target
 * country. The news functions work without the city and turn queued messages into text.
 */
#include "nationwar/map/NationWarSiegeModel.h"

#include "core/Debugger.h"
#include "nationwar/status/NationWarStatus.h"
#include "player/account/UserData.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

constexpr int kGuards = Index(Country::Neutral);
constexpr int kUnion = Index(Country::Union);
constexpr int kBarbarian = Index(Country::Barbarian);
constexpr std::string_view kSplit = "#SPLIT#";

// Each call makes a separate object, so the same faction can carry one count in the attack or
// defence list and another in enemyCountries.
SiegeCountryPtr Entry(int faction, Side side) {
    return std::make_shared<SiegeCountryVO>(SiegeCountryVO{faction, 0, side});
}

} // namespace

// The qualified name is needed: inside the class scope a bare kMatchPatterns would name this
// member and bind the reference to itself.
const std::array<MatchPattern, 15>& NationWarSiegeModel::kMatchPatterns =
    Vek::Module::NationWar::kMatchPatterns;

NationWarSiegeModel::NationWarSiegeModel() { atkCd_.Set(0); }

NationWarSiegeModel::~NationWarSiegeModel() { Unbind(); }

int NationWarSiegeModel::SelfCountry() const {
    return userData ? static_cast<int>(userData->Account.faction) : 0;
}

// Without a status the target is 3, the Neutral index, which matches none of the playable
// countries 0 to 2.
int NationWarSiegeModel::TargetCountry() const {
    return nationWarStatus ? nationWarStatus->targetCountry() : 3;
}

// The hook handlers capture this, so they must go before the model dies or takes another city. The
// ids belong to the current cityVO, hence the call before it is replaced.
void NationWarSiegeModel::Unbind() {
    if (!cityVO) return;
    cityVO->OnCityVOChange.Remove(vochangeId_);
    cityVO->OnChangeOwner.Remove(ownerId_);
}

void NationWarSiegeModel::ChangeCity(CityPtr next) {
    if (debugLock) return;
    Unbind();
    cityVO = std::move(next);
    if (cityVO) {
        vochangeId_ = cityVO->OnCityVOChange.Add([this] { OnCityVOChange(); });
        ownerId_ = cityVO->OnChangeOwner.Add([this] { OnChangeOwner(); });
    }
    // With a null city the lists simply stay empty after this, and the player and city hooks still
    // fire.
    Reset();
    ResetCountries();
    ResetTotalPlayerNums();
    OnCityChange();
}

// Drops what belongs to one city or one ownership. pendingWorldNews and the match cool-down are
// kept.
void NationWarSiegeModel::Reset() {
    isSelfFighting = false;
    ownerChangeCity = -1;
    atkCountries.clear();
    defCountries.clear();
    enemyCountries.clear();
    ongoingBattles = {};
    pendingNews.clear();
    pendingBattles.clear();
    pendingSelfBattles.clear();
    matchBattles.clear();
    matchMessages.clear();
}

// Only appends, so the caller must have emptied the three lists. Barbarians come first, then the
// countries, and the guards last.
void NationWarSiegeModel::ResetCountries() {
    if (!cityVO) return;
    if (cityVO->barStatus() == CityBarStatus::Npc) atkCountries.push_back(Entry(kBarbarian, Side::Attack));
    if (IsOpenNW)
        SetNormalCountries();
    else
        SetUnionCountries();
    const SiegeCountryPtr guards = Entry(kGuards, Side::Defense);
    defCountries.push_back(guards);
    const int owner = Index(cityVO->owner);
    bool guardsAreEnemies = owner == kGuards;
    if (!IsOpenNW && !guardsAreEnemies) {
        const int self = SelfCountry(), target = TargetCountry();
        // In union mode an ally fights the guards only where the target owns the city, while the
        // target's players fight them wherever another party owns it. With self 0 and target 2,
        // owner 2 makes the guards enemies and owner 1 does not.
        guardsAreEnemies = (self != target && owner == target) || (self == target && owner != self);
    }
    if (guardsAreEnemies) enemyCountries.push_back(guards);
}

// With owner 1 and self 0, country 1 defends, 0 and 2 attack, the enemies are 1 and 2, and
// selfSide is 0. A neutral owner matches no country, so all three attack.
void NationWarSiegeModel::SetNormalCountries() {
    const int owner = Index(cityVO->owner), self = SelfCountry();
    for (int i = 0; i < 3; ++i) {
        const Side side = i == owner ? Side::Defense : Side::Attack;
        (side == Side::Defense ? defCountries : atkCountries).push_back(Entry(i, side));
        if (i != self) enemyCountries.push_back(Entry(i, side));
    }
    selfSide = self == owner ? 1 : 0;
}

void NationWarSiegeModel::SetUnionCountries() {
    const int owner = Index(cityVO->owner), self = SelfCountry(), target = TargetCountry();
    const int ownerAlly = GetAllyId(owner);
    for (int i = 0; i < 3; ++i) {
        // Owner Union (4) equals no i, so the allies are recognised by having a partner. With
        // allies 0 and 1, target 2 and owner 0, countries 0 and 1 defend and 2 attacks.
        const bool defends = i == owner || i == ownerAlly || (owner == kUnion && GetAllyId(i) != -1);
        const Side side = defends ? Side::Defense : Side::Attack;
        (defends ? defCountries : atkCountries).push_back(Entry(i, side));
        if ((self == target && i != target) || (self != target && i == target))
            enemyCountries.push_back(Entry(i, side));
    }
    const int ally = GetAllyId(self);
    if (owner == kUnion)
        selfSide = ally != -1 ? 1 : 0;
    else
        selfSide = (ally == owner || self == owner) ? 1 : 0;
}

void NationWarSiegeModel::ResetTotalPlayerNums() {
    if (cityVO) {
        const auto& nums = cityVO->playerNums;
        const auto count = [&nums](int faction) {
            return faction >= 0 && faction < kCountrySlots ? nums[static_cast<std::size_t>(faction)] : 0;
        };
        const auto sum = [&count](const std::vector<SiegeCountryPtr>& list) {
            int total = 0;
            // The inner assignment runs first: the count is stored in the entry and then added to
            // the total.
            for (const SiegeCountryPtr& entry : list) total += entry->playerNum = count(entry->faction);
            return total;
        };
        totalPlayerNums = {sum(atkCountries), sum(defCountries)};
        const int owner = Index(cityVO->owner);
        for (const SiegeCountryPtr& entry : enemyCountries) {
            entry->playerNum = count(entry->faction);
            // The guards fight for the owner, so its enemy entry includes them: 20 players and 5
            // guards show as 25 here, while defCountries keeps 20 and 5 apart.
            if (entry->faction == owner && owner != kGuards) entry->playerNum += count(kGuards);
        }
    }
    OnPlayerNumsChange();
}

void NationWarSiegeModel::OnCityVOChange() {
    if (debugLock) return;
    ResetTotalPlayerNums();
}

void NationWarSiegeModel::OnChangeOwner() {
    Reset();
    ResetCountries();
    ResetTotalPlayerNums();
    if (!cityVO) return;
    // Reset has just put this back to -1, so it is set afterwards, and before the hook so that
    // listeners find city and verdict ready.
    ownerChangeCity = cityVO->id;
    ownerChange = IsOpenNW ? SetNormalOwner() : SetUnionOwner();
    OnOwerChange();
}

OwnerChangeType NationWarSiegeModel::SetNormalOwner() const {
    const int self = SelfCountry();
    if (Index(cityVO->owner) == self) return OwnerChangeType::AtkWin;
    if (Index(cityVO->lastOwner) == self) return OwnerChangeType::DefLose;
    // Also the answer when the own country was not involved: self 0, former owner 1 and new owner
    // 2 end here.
    return OwnerChangeType::AtkLose;
}

OwnerChangeType NationWarSiegeModel::SetUnionOwner() {
    const int self = SelfCountry(), owner = Index(cityVO->owner);
    if (owner == kUnion && self != TargetCountry()) return OwnerChangeType::AtkWin;
    // An ally's capture counts as a win too. GetAllyId gives -1 for a country without a partner,
    // which equals no owner.
    if (owner == self || owner == GetAllyId(self)) return OwnerChangeType::AtkWin;
    if (Index(cityVO->lastOwner) == self) return OwnerChangeType::DefLose;
    return OwnerChangeType::AtkLose;
}

// Rebuilds the lists because the barbarian entry depends on the bar status, but leaves fights and
// news alone, unlike Reset.
void NationWarSiegeModel::OnBarStatusChange() {
    atkCountries.clear();
    defCountries.clear();
    enemyCountries.clear();
    ResetCountries();
    ResetTotalPlayerNums();
}

// The pair is copied on the first call that finds a status and reused from then on. The partner
// sits at 1 minus the found index: in {0, 1}, country 1 is at 1 and gets entry 0. A country
// outside the pair gets -1.
int NationWarSiegeModel::GetAllyId(int country) {
    if (!allyListTaken_ && nationWarStatus) {
        allyList_.assign(nationWarStatus->allyCountry.begin(), nationWarStatus->allyCountry.end());
        allyListTaken_ = true;
    }
    const auto it = std::find(allyList_.begin(), allyList_.end(), country);
    if (it == allyList_.end() || allyList_.size() != 2) return -1;
    return allyList_[1 - static_cast<std::size_t>(it - allyList_.begin())];
}

bool NationWarSiegeModel::IsMyAlly(int country) {
    const int self = SelfCountry();
    if (country == self || self == TargetCountry()) return false;
    // Called only to make sure allyList_ is filled; the result is not needed.
    GetAllyId(country);
    return std::find(allyList_.begin(), allyList_.end(), country) != allyList_.end();
}

int NationWarSiegeModel::GetEnemeyCount() const {
    int total = 0;
    for (const SiegeCountryPtr& entry : enemyCountries) total += entry->playerNum;
    return total;
}

std::vector<SiegeCountryPtr> NationWarSiegeModel::getSelectEnmeyList() const {
    std::vector<SiegeCountryPtr> list;
    for (const SiegeCountryPtr& entry : enemyCountries)
        if (entry->playerNum > 0) list.push_back(entry);
    return list;
}

float NationWarSiegeModel::atkCd() const { return static_cast<float>(atkCd_.Get()); }

void NationWarSiegeModel::atkCd(float seconds) { atkCd_.Set(seconds); }

void NationWarSiegeModel::Enqueue(std::deque<NationWarNews>& queue, NationWarNews news) {
    while (queue.size() >= kNewsCap) queue.pop_front();
    queue.push_back(std::move(news));
}

std::string NationWarSiegeModel::FormatNews(const NationWarNews& news) const {
    const Sysmsg::MessageData* row = sysmsgConfigSet ? sysmsgConfigSet->Get(news.type) : nullptr;
    if (!row) {
        Core::Debugger::LogError("Invalid NationWar News type =" + std::to_string(news.type));
        return {};
    }
    std::vector<Utils::FormatArg> args;
    // Numbers go in before names, so a message with two iParams and one sParam has its name as
    // third argument.
    for (const std::uint32_t value : news.iParams) args.emplace_back(value);
    for (const std::string& name : news.sParams)
        args.emplace_back(Utils::StringUtils::GetServerFullName(name, '%'));
    std::string error;
    std::optional<std::string> text = Utils::StringUtils::Format(row->content, args, &error);
    if (!text) {
        Core::Debugger::LogError("FormatNews error content = " + row->content + "\n" + error);
        return {};
    }
    return *text;
}

// "A#SPLIT#B" gives two lines, A and B. Text without the marker gives one line, and a failed
// format gives one empty line, so the result has at least one element.
std::vector<std::string> NationWarSiegeModel::FormatNewsHuge(const NationWarNews& news) const {
    const std::string text = FormatNews(news);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(kSplit, start);
        lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + kSplit.size();
    }
    return lines;
}

} // namespace Vek::Module::NationWar
