/*
 * Tracks which members of a bond are in place and whether the bond is complete. A member is active
 * when it fights (or is worn) or is bound; each flag change recomputes the member and raises the
 * yoke's Change. The yoke's own flag follows only in refresh, which the putOn, getOff and refresh
 * methods run last, so a Change listener can still see the old result.
 */
#include "heroes/bonds/YokeVO.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"

#include <algorithm>

namespace Vek::Module::Hero {

MemberVO::MemberVO(int type_, int id_, int yokeId_, int mainHeroUid_, std::vector<int> itemIds,
                   std::function<void()> action)
    : type(type_),
      id(id_),
      yokeId(yokeId_),
      mainHeroUid(mainHeroUid_),
      itemId(id_),
      changeAction_(std::move(action)),
      _itemsIds(std::move(itemIds)) {}

void MemberVO::checkAcivated() {
    isActivated(_isOnBattle || _isOnFix);
    if (changeAction_) changeAction_();
}

bool MemberVO::isMatching(int value) const {
    return value == id || std::find(_itemsIds.begin(), _itemsIds.end(), value) != _itemsIds.end();
}

// The activated flag is tested as well because SetActivated can set it without the other two.
bool MemberVO::canYoke() const {
    if (_isOnFix || _isOnBattle || _isActivated) return false;
    if (type != kHeroBond)
        return !_itemsIds.empty() && IHeroItems::Current().HeldCount(_itemsIds.front()) > 0;
    UserHeroData* roster = UserHeroData::instance;
    if (!roster) return false;
    const auto& idles = roster->GetIdles();
    return std::any_of(idles.begin(), idles.end(),
                       [this](const auto& hero) { return hero && hero->config.id() == id; });
}

// The order settles the result: for a member that is both fighting and bound, isOnBattle(false)
// makes it active again, and only isOnFix(false) turns it off for good. With the item list
// emptied, the member matches its id alone.
void MemberVO::clean() {
    isActivated(false);
    isOnBattle(false);
    isOnFix(false);
    _itemsIds.clear();
    uid = -1;
}

// Built on first use; the optional tells "not built yet" from "built but empty". The action
// captures this yoke, so the yoke must stay at its address while its members live.
std::vector<std::unique_ptr<MemberVO>>& YokeVO::MemberList() {
    if (!members_) {
        members_.emplace();
        auto action = [this] { Change.Dispatch(); };
        const int mainUid = static_cast<int>(mainHero_->uid());
        // All items of an equipment bond share one member: items 501 and 502 give a single member
        // with id 501 that matches both.
        if (config_->type() == MemberVO::kEquipBond) {
            if (!config_->member2.empty()) {
                members_->push_back(std::make_unique<MemberVO>(MemberVO::kEquipBond, config_->member2.front(),
                                                               id(), mainUid, config_->member2, action));
                members_->back()->otherName = config_->equipName();
            }
        } else {
            for (int member : config_->member2)
                if (member != mainHero_->config.id())
                    members_->push_back(std::make_unique<MemberVO>(MemberVO::kHeroBond, member, id(), mainUid,
                                                                   std::vector<int>{}, action));
        }
    }
    return *members_;
}

bool YokeVO::isShow() const {
    const auto band = static_cast<std::uint16_t>(config_->potential());
    // The comparison is strict: a row of band 120 shows for a hero of potential 121 but not for
    // one of 120.
    if (band < HeroInfo::LEGENDHERO_FIX)
        return band < static_cast<std::uint16_t>(mainHero_->config.potential());
    if (band < HeroInfo::REDHERO_FIX) return mainHero_->isLegend();
    if (band < 200) return mainHero_->isRedHero();
    return mainHero_->isGoldHero();
}

void YokeVO::putOn(int memberId, int uid) {
    auto& members = MemberList();
    for (auto& member : members) {
        if (memberId == -1 ? member != members.front() : !member->isMatching(memberId)) continue;
        // The uid and id are set before the flag, because isOnFix calls listeners that may read
        // them.
        member->uid = uid;
        if (memberId != -1) member->id = memberId;
        member->isOnFix(true);
    }
    refresh();
}

void YokeVO::getOff(int uid) {
    for (auto& member : MemberList())
        if (member->uid == uid) {
            // A member that also fights stays active after it is unbound.
            member->isOnFix(false);
            member->uid = -1;
        }
    refresh();
}

void YokeVO::refresh() {
    const auto& members = MemberList();
    // A bond without members counts as complete, since all_of is true on an empty list. The signal
    // goes out even when the result is unchanged.
    _isActivated =
        std::all_of(members.begin(), members.end(), [](const auto& m) { return m->isActivated(); });
    ActivatedChange.Dispatch();
}

void YokeVO::refreshOnBattle(const std::vector<std::shared_ptr<HeroInfo>>& fights) {
    for (auto& member : MemberList())
        member->isOnBattle(std::any_of(fights.begin(), fights.end(),
                                       [&](const auto& hero) { return hero->config.id() == member->id; }));
    refresh();
}

// Worn items use the same flag as fighting heroes. For another hero's uid the members stay as they
// are and only the bond is recomputed. If several worn items match, the last one is kept as
// itemId.
void YokeVO::refreshEquip(std::uint32_t heroUid, const std::vector<IHeroItems::WornEquip>& worn) {
    if (heroUid == mainHero_->uid())
        for (auto& member : MemberList()) {
            bool wearing = false;
            for (const auto& item : worn)
                if (member->isMatching(item.itemId)) {
                    wearing = true;
                    member->itemId = item.itemId;
                }
            member->isOnBattle(wearing);
        }
    refresh();
}

// Does not raise the yoke's ActivatedChange, so a model's attribute list needs its own
// refreshProp. The next change of a member's battle or bound flag recomputes that member and can
// undo the mark.
void YokeVO::SetActivated() {
    _isActivated = true;
    for (auto& member : MemberList()) member->isActivated(true);
}

} // namespace Vek::Module::Hero
