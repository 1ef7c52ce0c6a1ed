#pragma once
// Small hero facts for the rest of the client: hero records by id, names and assets
// from the hero rows, owned and fighting heroes, spare copies ("cards") of a hero,
// the default and formation orders, and the star level and colour of a step level.

#include "core/IModel.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroConfigManager;
class HeroInfo;
class HeroVO;

class HeroManager : public Core::IModel {
public:
    void Initialize() override { status_ = Core::InitState::Inited; }
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    static std::shared_ptr<HeroInfo> createHero(int id, bool hasProp = false);
    static std::string getHeroName(int id);
    static std::string getHeroHtmlName(int id);
    static std::string getAssetId(int id);
    static std::string getUnitType(int id);
    static std::shared_ptr<HeroInfo> getHero(int heroId);

    // The cards a step of `level` consumes; 6 without a row.
    static int GetCardNeedNum(int level);
    static int GetCardNeedNum(const HeroVO& hero);
    // Idle, non-legend copies of `heroId` other than `heroUid` (and `selfHeroUid`)
    // that wear no accessory with refine attributes.
    static int GetCardHadNum(int heroId, std::uint32_t heroUid, std::uint32_t selfHeroUid = 0);
    static int GetCardHadNum(const HeroVO& hero);
    // The `num` spare copies of `heroid` a step of `hero` consumes, least raised
    // first; `waring` tells that one of them has been raised (step, slots or legend
    // equipment).
    static std::vector<std::shared_ptr<HeroInfo>> GetCardHeroList(const HeroVO& hero, bool& waring,
                                                                  int heroid, int num);
    static std::vector<std::shared_ptr<HeroInfo>> GetCardHeroList(const HeroVO& hero, bool& waring);
    // Owned heroes whose step level is at least `step`.
    static int CheckCardUpstep(int step);
    static bool CheckCardUpstep(int step, int num) { return CheckCardUpstep(step) >= num; }

    // The default order's key of a hero: the lower key goes first. Reading it touches the
    // hero's growth record and red-hero line, so a sort reads it once per hero, not twice
    // per comparison.
    struct DefaultOrder {
        int state = 0;     // the higher state first
        int formation = 0; // fighters: the higher formation place first, then as they came
        int color = 0;     // the others: the higher colour, then more stars
        int star = 0;
        int id = 0;            // then the lower hero id
        std::uint32_t uid = 0; // then the lower unique id
        auto operator<=>(const DefaultOrder&) const = default;
    };
    static DefaultOrder defaultOrder(const HeroInfo& hero);
    // Negative puts `a` first.
    static int defaultSort(const HeroInfo& a, const HeroInfo& b);
    // Puts the heroes in the default order, keeping the order of equal ones.
    static void SortDefault(std::vector<std::shared_ptr<HeroInfo>>& heroes);
    static int formationSort(const HeroInfo& a, const HeroInfo& b);
    static int StarLevel(int level);
    // The step row's colour, 3 for a level without row.
    static int StarColor(int level);

private:
    static std::vector<std::shared_ptr<HeroInfo>> Cards(int heroId, std::uint32_t heroUid,
                                                        std::uint32_t selfHeroUid);

    Core::InitState status_ = Core::InitState::None;
    static std::optional<std::map<int, int>> _starColor;
};

} // namespace Vek::Module::Hero
