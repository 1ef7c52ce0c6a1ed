#pragma once
// The invitations window (menu 144): the country's and the guild's invitations into
// siege cities, newest first, at most 20 a tab, each joinable; and the button that
// invites the own country or guild into the player's city.

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

class SiegeInvitePanelMediator;

class SiegeInviteCell : public Engine::CloneableComponent<SiegeInviteCell, UI::MView> {
public:
    static constexpr int kNoLordText = 418, kFindText = 419, kOpenText = 163, kCloseText = 164;

    SiegeInviteCell() = default;
    SiegeInviteCell(const SiegeInviteCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeInviteCell"; }

    // "HH:mm" of a Unix time in the device's time zone; empty past the calendar's range.
    static std::string getTime(std::uint64_t unixSeconds);

    void setData(SiegeInvite invite);
    void joinInvite();

protected:
    void Awake() override;

private:
    SiegeInvite _inviteVO;
};

class SiegeInvitePanelView : public Engine::CloneableComponent<SiegeInvitePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 144, kCells = 20, kTabs = 2;
    static constexpr int kSingleHolderMessage = 489, kRedCityMessage = 493;

    SiegeInvitePanelView();
    SiegeInvitePanelView(const SiegeInvitePanelView& other);
    ~SiegeInvitePanelView() override;
    std::string_view TypeName() const override { return "SiegeInvitePanelView"; }

    void freshData();
    void OnToggleHandler(int tab);
    void inviteFaction();
    int side() const { return _side; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Every opening (the window is kept between them): tab 0, and the unread mark cleared.
    void openPanel();

    int _side = 0;
    std::vector<Engine::Ref<SiegeInviteCell>> list_;
    // Follows the invitations from the window's creation to its destruction.
    std::unique_ptr<SiegeInvitePanelMediator> mediator_;
};

} // namespace Vek::Module::NationWar
