/*
 * Lists battle replays in rows and passes share and play clicks on to the view ports. The window
 * picks one of the model's two report lists by side, wraps each replay in a GlobalPVPBaseInfo and
 * gives them to the grid list; the cells draw themselves in UpdataCell. A cell keeps copies of its
 * replay and info, and on a click it finds the window above it in the object tree and hands the
 * replay over. The window then calls the matching port, if it is set.
 */
#include "pvp/tournament/view/GlobalPVPReportView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/NumberUtil.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace {

constexpr const char* kWon = "11d311";
constexpr const char* kLost = "10afea";
constexpr const char* kNone = "806949";

// Takes the label's x as its left edge and adds the widget's width. A missing label gives 0, a
// label without a widget just its x.
float RightEdge(Engine::GameObject* label) {
    auto* widget = label ? label->GetComponent<Engine::UIWidget>() : nullptr;
    return label ? label->LocalPosition().x + (widget ? static_cast<float>(widget->width()) : 0.f) : 0.f;
}

void MoveX(Engine::GameObject* object, float x) {
    if (!object) return;
    Engine::Vector3 at = object->LocalPosition();
    at.x = x;
    object->SetLocalPosition(at);
}

} // namespace

// ---- row ----

std::string GlobalPVPReportCell::GetContestReplayDescribe(const Battle::CommonReplayVO& replay) {
    const std::uint64_t p = replay.player ? replay.player->params3 : 0;
    std::string text = "[" + std::string(replay.isWin ? kWon : kLost) + "]";
    if (replay.isPvP) {
        const std::uint64_t low16 = p & 0xFFFFu;
        // In a PvP replay the word holds two numbers: the low 16 bits, and the 32 bits above them.
        // The upper one decides first, and the lower is read for the text only when the upper is
        // 0. So 5 gives text 166 followed by "5 ", while 0x10005 has an upper part of 1 and gives
        // text 167.
        const std::uint64_t q = (p >> 16) & 0xFFFFFFFFu;
        text += "[" + std::string(replay.side == 0 ? kWon : low16 == 0 ? kNone : kLost) + "]";
        if (q == 1)
            text += TournamentText(167);
        else if (q != 0)
            text += TournamentText(168);
        else if (low16 == 0)
            text += TournamentText(165);
        else
            text += TournamentText(166) + std::to_string(low16) + " ";
    } else {
        // Outside PvP the low 32 bits are one number, and 0 selects a text of its own without a
        // number.
        const std::uint64_t n = p & 0xFFFFFFFFu;
        text +=
            "[" + std::string(replay.side == 0 ? (n != 0 ? kWon : kNone) : (n == 0 ? kNone : kLost)) + "]";
        text += n == 0 ? TournamentText(169) : TournamentText(170) + std::to_string(n);
    }
    return text + "[-]";
}

void GlobalPVPReportCell::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"shareBtn", [this] { OnShareClick(); }}, {"playBtn", [this] { OnPlayBattleClick(); }}});
}

void GlobalPVPReportCell::UpdataCell(const GlobalPVPBaseInfo& info) {
    GlobalPVPBaseCell::UpdataCell(info);
    if (!info.stage1_battleReplayVO || !info.stage1_battleReplayVO->player) return;
    // Copies are kept because the click handlers run long after this call and must not depend on
    // info still existing.
    infoCell = info;
    vo = info.stage1_battleReplayVO;
    const CommonUI::CommonPlayer& player = *vo->player;
    Engine::GameObject* self = GetGameObject();
    SetSprite(Child(self, "winSp"), vo->isWin ? "T_CommonUI_Win" : "T_CommonUI_Lost");
    SetLabel(Child(self, "heroLevelLabel"), std::to_string(player.level));
    SetSprite(Child(self, "heroIamge"), "T_UserBoard_" + std::to_string(player.sex));
    Engine::GameObject* server = Child(self, "serverNameLabel");
    SetLabel(server, ServerLine(player.serverShortName));
    SetLabel(Child(self, "heroNameLabel"), player.name);
    SetLabel(Child(self, "powerLabel"), Utils::NumberUtil::FormatNumber(player.battlePoint));
    SetLabel(Child(self, "timerLabel"), Utils::StringUtils::MinutesToString1(vo->minutes));
    SetLabel(Child(self, "socreLabel"), GetContestReplayDescribe(*vo));
    Engine::GameObject* flag = Child(self, "countryIcon");
    SetSprite(flag, SmallCountryFlag(player.faction));
    // Runs after the texts are set, because RightEdge reads the label's current width. With the
    // server label at x 10 and 80 wide, the flag goes to 89 and the name to 119.
    if (server && flag) {
        MoveX(flag, RightEdge(server) + kFlagGap);
        MoveX(Child(self, "heroNameLabel"), flag->LocalPosition().x + kNameGap);
    }
}

void GlobalPVPReportCell::OnShareClick() {
    if (!infoCell || !vo) return;
    if (auto* window = GetGameObject()->GetComponentInParent<GlobalPVPReportView>())
        window->OnGloballPVPShareButtonClick({*vo, infoCell->side});
}

void GlobalPVPReportCell::OnPlayBattleClick() {
    if (!vo) return;
    if (auto* window = GetGameObject()->GetComponentInParent<GlobalPVPReportView>())
        window->OnGloballPVPPlayButtonClick(*vo);
}

// ---- window ----

void GlobalPVPReportView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { CloseView(); }}});
    Window::Awake();
}

void GlobalPVPReportView::Start() {
    Window::Start();
    Engine::GameObject* tabs = Child(GetGameObject(), "tabList");
    if (auto* tabList = tabs ? tabs->GetComponent<Widgets::TabButtonList>() : nullptr) {
        tabList->InitTabButtonList();
        GlobalPVPService* service = TournamentService();
        const bool stage1 = service && service->model.currentStage == GlobalPVPModel::STAGE1;
        // Stage 1 shows the tabs only for STAGE1_GROUP5. Without a service stage1 is false, so the
        // model is not touched and the tabs are shown.
        const bool shown = !stage1 || service->model.stage1_group == GlobalPVPModel::STAGE1_GROUP5;
        SetShown(tabs, shown);
        if (shown) tabList->SetSelect(side);
        // Assigned after SetSelect, so the first selection does not reach OnToggleHandler; the
        // list is filled by the call at the end of Start.
        tabList->OnSelectHandler = [this](int tab) { OnToggleHandler(tab); };
    }
    OnUpdateReplayList();
}

void GlobalPVPReportView::OnToggleHandler(int tab) {
    side = tab != 0 ? 1 : 0;
    OnUpdateReplayList();
}

void GlobalPVPReportView::OnUpdateReplayList() {
    GlobalPVPService* service = TournamentService();
    if (!service || !service->model.ContestReportVOs) return;
    // side is brought down to 0 or 1 here too, as it is a public field that may be set without
    // OnToggleHandler. If the model has no reports yet, the function has already returned and the
    // rows stay as they are.
    const std::vector<Battle::CommonReplayVO> replays = (*service->model.ContestReportVOs)[side != 0 ? 1 : 0];
    std::vector<GlobalPVPBaseInfoPtr> infos;
    for (const Battle::CommonReplayVO& replay : replays) {
        auto info = std::make_shared<GlobalPVPBaseInfo>();
        info->stage1_battleReplayVO = replay;
        info->side = side;
        infos.push_back(std::move(info));
    }
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* rowTemplate = Child(self, "profabCell");
    Engine::GameObject* list = Child(self, "gridList");
    auto* gridList = list ? list->GetComponent<GlobalPVPGridList>() : nullptr;
    if (rowTemplate && gridList) gridList->CreatWidget(rowTemplate, infos);
}

// Turns a report seen from the own player into one seen from the attacker. Side 1 means the own
// player attacked. With side 0 and isWin true the other player comes first as attacker, the own
// player second, and the last value is false because the attacker lost. The order and the exact
// types matter to whoever unpacks the list.
std::vector<std::any> GlobalPVPReportView::ShareParameters(const ShareBattleVO& battle,
                                                           const PlayerPtr& own) {
    const Battle::CommonReplayVO& replay = battle.vo;
    const bool ownAttacked = battle.side == 1;
    return {std::int32_t{kShareMessage}, ownAttacked ? own : replay.player, ownAttacked ? replay.player : own,
            replay.replayId, ownAttacked ? replay.isWin : !replay.isWin};
}

void GlobalPVPReportView::OnGloballPVPShareButtonClick(const ShareBattleVO& battle) {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const std::shared_ptr<Core::UserData> user = ports.userData ? ports.userData() : nullptr;
    // This shared pointer points at the Account inside the user data but shares ownership of the
    // whole object, so the account lives as long as the share window holds it. Without user data
    // the own player is null.
    const PlayerPtr own = user ? PlayerPtr(user, &user->Account) : nullptr;
    if (ports.openMenuWith) ports.openMenuWith(kShareMenu, ShareParameters(battle, own));
}

void GlobalPVPReportView::OnGloballPVPPlayButtonClick(const Battle::CommonReplayVO& replay) {
    Core::Debugger::LogWarning("Battle ReplayID = " + std::to_string(replay.replayId));
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.replayRequest) ports.replayRequest(replay.replayId);
}

void GlobalPVPReportView::CloseView() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::NationWar
