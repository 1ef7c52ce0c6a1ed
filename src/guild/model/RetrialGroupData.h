#pragma once
// One team of the guild trial: its members in order, two heroes for each, and the sort
// key that puts the teams the own player belongs to first, then by id.

#include "widgets/icons/CommonPlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Guild {

class GuildModel;

class RetrialGroupData : public std::enable_shared_from_this<RetrialGroupData> {
public:
    static constexpr std::uint32_t kNotMember = 4096;
    static constexpr std::size_t kMembers = 3;
    static constexpr int kFullMessage = 429;

    RetrialGroupData(std::uint32_t id, std::uint32_t selfid, GuildModel* model = nullptr)
        : id(id), selfid(selfid), model(model) {}

    std::uint32_t id = 0;
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;
    // The packed hero keys as the server sent them, two per member in member order.
    std::vector<std::uint32_t> heroKeys;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> playeres;
    std::uint32_t selfid = 0;
    // The member position whose arrival is to be animated, -1 for none.
    int playAnim = -1;
    GuildModel* model = nullptr;
    std::function<void()> OnChange;

    // The own player's position among the members, -1 when not a member.
    int SelfPosition() const;
    // Recomputed once after each change.
    std::uint32_t Prio();
    void NotifyChange();

    // What the team's cell asks of the model: the formation for the first battle of a
    // level, the sweep of a passed one, and joining while a place is free (else 429).
    void Fight();
    void Raid(std::function<void()> cb);
    void Join();
    bool IsFirstTimeRetrial() const;
    bool Fightable() const;
    bool Joinable() const;

private:
    bool dirty = true;
    std::uint32_t prio = 0;
};

} // namespace Vek::Module::Guild
