#pragma once
// The management window (menu 105) acts on one member: expel, appoint to a job, hand
// over the leadership, offering only the actions the access table gives the pair of
// jobs. The text window (menu 104) edits the announcement and the recruiting text.

#include "guild/model/GuildTables.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Guild {

struct GuildViewServices;

class GuildManageView : public Engine::CloneableComponent<GuildManageView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildManage);
    // The buttons in table order: kick, member, elder, vice leader, hand-over.
    static constexpr int kButtons = 5;
    static constexpr int kNameText = 540, kTransferConfirmMessage = 432;

    GuildManageView() = default;
    GuildManageView(const GuildManageView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildManageView"; }

    GuildViewServices* services = nullptr;
    // The access table, fetched when the window wakes unless given.
    std::shared_ptr<GuildAccessSet> access;

    void SetView(std::shared_ptr<CommonUI::CommonPlayer> own, std::shared_ptr<CommonUI::CommonPlayer> member);
    void OnClickKick();
    void OnClickNorm() { ChangeJob(0); }
    void OnClickElder() { ChangeJob(1); }
    void OnClickVice() { ChangeJob(2); }
    void OnClickLeader();

protected:
    void Awake() override;

private:
    void ChangeJob(unsigned job);
    std::shared_ptr<CommonUI::CommonPlayer> selfplayer;
    std::shared_ptr<CommonUI::CommonPlayer> targetplayer;
};

class GuildAnnounceView : public Engine::CloneableComponent<GuildAnnounceView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildAnnounce);

    GuildAnnounceView() = default;
    GuildAnnounceView(const GuildAnnounceView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildAnnounceView"; }

    GuildViewServices* services = nullptr;

    void OnClickPublish();

protected:
    void Awake() override;

private:
    void Refill();
};

} // namespace Vek::Module::Guild
