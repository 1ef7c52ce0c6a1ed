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

class RetrialGroupData {
public:
    static constexpr std::uint32_t kNotMember = 4096;

    RetrialGroupData(std::uint32_t id, std::uint32_t selfid) : id(id), selfid(selfid) {}

    std::uint32_t id = 0;
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;
    // The packed hero keys as the server sent them, two per member in member order.
    std::vector<std::uint32_t> heroKeys;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> playeres;
    std::uint32_t selfid = 0;
    // The member position whose arrival is to be animated, -1 for none.
    int playAnim = -1;
    std::function<void()> OnChange;

    // The own player's position among the members, -1 when not a member.
    int SelfPosition() const;
    // Recomputed once after each change.
    std::uint32_t Prio();
    void NotifyChange();

private:
    bool dirty = true;
    std::uint32_t prio = 0;
};

} // namespace Vek::Module::Guild
