#pragma once
// The main guild window (menu 100): the guild's banner, name and level, members against
// the level's limit, claim and announcement, the own portrait, the officers' mail and
// announcement buttons, the rename entry, a check box mirroring an account setting, and
// two pages chosen by tabs: the treasure chests and the activities (raid, donation and
// the guild-war and clash entries). Each chest cell follows one chest.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class UserInfoChangeSignal;
}

namespace Vek::Module::Widgets {
class CheckBox;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class GuildInfoChangeSignal;
class GuildTreasureListChange;
class TreasureData;
class GuildActionItem;

class TreasureCell : public Engine::CloneableComponent<TreasureCell, UI::MView> {
public:
    static constexpr const char* kOpenedSprite = "T_OpenAct_Close";
    static constexpr const char* kClosedSprite = "T_OpenAct_Open";

    TreasureCell() = default;
    TreasureCell(const TreasureCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TreasureCell"; }

    GuildViewServices* services = nullptr;

    void InitVO(std::shared_ptr<TreasureData> chest);
    void onStatusChange();
    void OnClick();
    const std::shared_ptr<TreasureData>& vo() const { return _vo; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TreasureData> _vo;
};

class GuildViewNew : public Engine::CloneableComponent<GuildViewNew, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::Guild);
    static constexpr int kPages = 2;
    static constexpr int kTreasurePage = 0;
    // The treasure tab is hidden while this constant's first value is the off mark.
    static constexpr int kTreasureSwitchConst = 211, kTreasureOff = 9999;
    static constexpr int kClaimCaption = 515, kColon = 46;
    static constexpr int kNoRightMessage = 412;
    static constexpr int kRealNameAnnounce = 1;
    // Bit 11 of the account's guild status: the check box is cleared.
    static constexpr int kCheckBit = 11;

    GuildViewNew() = default;
    GuildViewNew(const GuildViewNew& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildViewNew"; }

    GuildViewServices* services = nullptr;
    // The camp that opened the window; asked to refresh its effect when the window hides.
    std::function<void()> cityEffect;

    void UpdateView();
    void ResetTreasureCells();
    void ResetRedFlg();
    void UpdateActions();
    void restTab(int id);
    void OnClickMail();
    void OnAnnounce();
    void OnClickRename();
    void sendGuildStatus();
    bool checked() const;
    const std::vector<TreasureCell*>& Cells() const { return cells; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What closing the window does, however it is closed: the announcement counts as
    // seen and the check box's setting goes to the server.
    void Closing();
    void Subscribe();
    void Unsubscribe();
    int _selectPage = 0;
    // The check box "checkBox" (the template's, or one added when it carries none).
    Widgets::CheckBox* checkBox_ = nullptr;
    std::vector<TreasureCell*> cells;
    // The model's signals the window follows while it shows; held, so a model that goes
    // first leaves no dangling listener.
    std::shared_ptr<GuildInfoChangeSignal> infoChange;
    std::shared_ptr<GuildTreasureListChange> treasureListChange;
    std::shared_ptr<Core::UserInfoChangeSignal> userChange;
    Engine::Subscription infoListener_, treasureListener_, userListener_;
};

} // namespace Vek::Module::Guild
