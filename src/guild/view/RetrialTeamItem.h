#pragma once
// One row of the guild trial hall: a team's name, its three member slots and the
// button the player has for it (join another team; fight or sweep the own team), or
// the mark that today's battle is done. The row follows its team's changes.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::Guild {

struct GuildViewServices;
class RetrialGroupData;

class RetrialTeamItem : public Engine::CloneableComponent<RetrialTeamItem, UI::MView> {
public:
    static constexpr int kSlots = 3;
    static constexpr int kTeamText = 558;

    RetrialTeamItem() = default;
    RetrialTeamItem(const RetrialTeamItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RetrialTeamItem"; }

    GuildViewServices* services = nullptr;

    const std::shared_ptr<RetrialGroupData>& source() const { return data_; }
    void source(std::shared_ptr<RetrialGroupData> team);
    void InitView();
    // The shown team changed on the server: the row is drawn again.
    void OnTeamChange();
    void UpdateState();
    void OnClickJoin();
    void OnClickFight();
    void OnRaid();
    void RaidComplete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unfollow();

    std::shared_ptr<RetrialGroupData> data_;
};

} // namespace Vek::Module::Guild
