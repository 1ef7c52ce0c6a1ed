#pragma once
// The guild trial's join window (menu 161): the player picks exactly two own heroes the
// guild has not sent to the trial yet, then founds a new team (team -1) or joins the
// team the window was opened for. Opened with the team id as its parameter.

#include "guild/view/RetrialHeroChoice.h"
#include "ui/framework/Window.h"

namespace Vek::Module::Guild {

struct GuildViewServices;
class RetrialHeroList;

class RetrialJoinView : public Engine::CloneableComponent<RetrialJoinView, UI::Window> {
public:
    static constexpr int kMenuId = 161;
    static constexpr int kPicks = 2;
    static constexpr int kPickMessage = 431;

    RetrialJoinView() = default;
    RetrialJoinView(const RetrialJoinView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RetrialJoinView"; }

    GuildViewServices* services = nullptr;

    void InitWindow();
    void OnClickHero(const UIFormation::FormHeroPtr& record);
    void OnConfirm();

    int groupId() const { return groupId_; }
    int selected() const { return selected_; }
    const TrialRecords& heroes() const { return heroes_; }
    RetrialHeroList* heroList() const;

protected:
    void Awake() override;

private:
    TrialRecords heroes_;
    int groupId_ = -1;
    int selected_ = 0;
};

} // namespace Vek::Module::Guild
