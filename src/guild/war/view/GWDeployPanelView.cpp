/*
 * Lists the guild members who can be sent to one camp position and sends the chosen one to the
 * server. The panel receives camp, position and light flag through setCampId, builds sorted
 * candidate records and creates one row for each. A row's button sends a request and leaves the
 * row unchanged; the deploy signal later makes the panel refresh the rows of that player from the
 * model. Rear and front camps consult separate deployment maps, so the target camp decides who
 * counts as deployed.
 */
#include "guild/war/view/GWDeployPanelView.h"

#include "engine/scene/GameObject.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "proto/S_Guild_Info_0x481.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>
#include <any>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

// Members whose grade (the info word from bit 24) reaches this may be deployed.
constexpr std::uint64_t kLowestGrade = 3;
constexpr int kRearLast = 8, kFrontLast = 16;

// The deployment map a target camp (1 to 16) consults: rear for 1 to 8, front for 9 to
// 16, none above.
const std::map<int, GWDeployVO>* MapOf(const GWModel& model, int id) {
    if (id >= 1 && id <= kRearLast) return &model.rearDic;
    if (id > kRearLast && id <= kFrontLast) return &model.frontDic;
    return nullptr;
}

} // namespace

std::vector<GWDeployStatusVO> SortDeployCandidates(const Guild::GuildModel& guild, const GWModel& model,
                                                   int id, int pos) {
    std::vector<GWDeployStatusVO> vos1;
    // Without a guild the list is empty, and the panel then clears its rows.
    if (!guild.selfGuild) return vos1;
    const auto* deployed = MapOf(model, id);
    for (const Core::PB::CommonPlayerInfo& member : guild.selfGuild->players) {
        // The shift keeps everything from bit 24 up: 0x03000000 gives 3 and passes, 0x02FFFFFF
        // gives 2 and is skipped.
        if ((member.info >> 24) < kLowestGrade) continue;
        GWDeployStatusVO vo;
        vo.player = CommonUI::CommonPlayer::ParsePlayerInfo(member, nullptr, false);
        vo.currentPos = pos;
        vo.currentCampId = id;
        // Only the target's own map is asked. For camp 5 that is rearDic, so a member found just
        // in frontDic is not marked as deployed. An id outside 1 to 16 has no map and marks
        // nobody.
        if (deployed)
            if (const auto it = deployed->find(static_cast<int>(member.userId)); it != deployed->end()) {
                vo.status = 1;
                vo.guardId = it->second.guardId;
            }
        vos1.push_back(std::move(vo));
    }
    const auto byPower = [](const GWDeployStatusVO& a, const GWDeployStatusVO& b) {
        return a.player->battlePoint > b.player->battlePoint;
    };
    // Free members first, then the deployed ones; each group by battle points.
    const auto deployedStart = std::stable_partition(
        vos1.begin(), vos1.end(), [](const GWDeployStatusVO& vo) { return vo.status == 0; });
    // Both sorts are stable, so equal battle points keep the guild's member order. Free members
    // with 50 and 70 points and a deployed one with 90 come out as 70, 50, 90.
    std::stable_sort(vos1.begin(), deployedStart, byPower);
    std::stable_sort(deployedStart, vos1.end(), byPower);
    return vos1;
}

void GWDeployCell::Awake() {
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "btn", [this] { onClickDeploy(); }, this, "onClickDeploy");
    MView::Awake();
}

void GWDeployCell::deployVO(GWDeployStatusVO vo) {
    vo_ = std::move(vo);
    hasRecord_ = true;
    setPlayData();
    updateBtnState(vo_.status);
}

void GWDeployCell::setPlayData() {
    if (!vo_.player) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* icon = Guild::PlayerIconAt(ChildAt(self, "playerIcon"))) icon->source(vo_.player);
    SetLabel(self, "player_name", vo_.player->StepAndName());
    SetLabel(self, "battle_label", std::to_string(vo_.player->battlePoint));
}

// Shows btn0 for state 0 and btn1 for state 1. The camp label depends on guardId, not on state, so
// guardId must be up to date before the call. A guardId of 0 gives the free text, and an id
// without a config row gives an empty label.
void GWDeployCell::updateBtnState(int state) {
    vo_.status = state;
    Engine::GameObject* self = GetGameObject();
    for (int k = 0; k < 2; ++k) SetShown(self, "btn/btn" + std::to_string(k), k == state);
    std::string camp = Utils::Localized::Instance().Replace(kFreeText);
    if (vo_.guardId != 0) {
        const GWConfig* row = views && views->service ? views->service->getCampInfo(vo_.guardId) : nullptr;
        camp = row ? row->campName() : std::string();
    }
    SetLabel(self, "campName", camp);
}

// Reads the deployment map again for this row's player. A player no longer in it returns to state
// 0 with guardId 0, which brings the free text back. If the camp has no map, the old state and
// guardId stay.
void GWDeployCell::calculateBtnState() {
    const GuildWarService* service = views ? views->service : nullptr;
    if (!service || !vo_.player) return;
    int state = vo_.status;
    if (const auto* deployed = MapOf(service->Model(), vo_.currentCampId)) {
        const auto it = deployed->find(static_cast<int>(vo_.player->playerId));
        state = it != deployed->end() ? 1 : 0;
        vo_.guardId = it != deployed->end() ? it->second.guardId : 0;
    }
    updateBtnState(state);
}

void GWDeployCell::onClickDeploy() {
    // The button is bound in Awake, before a record arrives, so a click on an unfilled row must
    // send nothing.
    if (!hasRecord_ || !vo_.player || !views || !views->service) return;
    views->service->sendGuildWarCampSet(vo_.currentCampId, vo_.currentPos,
                                        static_cast<int>(vo_.player->playerId));
}

void GWDeployPanelView::Awake() {
    if (!views) views = GuildWarViews::current;
    if (views) guideModel = views->guildModel;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    RegisterOperation("setCampId", [this](const UI::Parameters& args) {
        if (!args || args->size() < 3) return;
        const auto* id = std::any_cast<int>(&(*args)[0]);
        const auto* pos = std::any_cast<int>(&(*args)[1]);
        const auto* lit = std::any_cast<bool>(&(*args)[2]);
        // All three casts must match exactly (int, int, bool), or the call is dropped without
        // touching the panel.
        if (id && pos && lit) setCampId(*id, *pos, *lit);
    });
    deployListener_ = Engine::Subscription(
        &GWSignal::deploySignal, GWSignal::deploySignal.AddListener([this](int id) { onDeploy(id); }));
    Window::Awake();
}

void GWDeployPanelView::OnDestroy() {
    destroyed_ = true;
    deployListener_.Remove();
    cellList_.clear();
    Window::OnDestroy();
}

// The ids are stored before sorting because sortCell reads them and copies them into each
// candidate, from where the row's request takes them. The pointView object is shown for an unlit
// position.
void GWDeployPanelView::setCampId(int id, int pos, bool isLight) {
    if (destroyed_ || !views || !views->service || !guideModel) return;
    id_ = id;
    pos_ = pos;
    SetShown(GetGameObject(), "pointView", !isLight);
    sortCell();
    addCell();
}

void GWDeployPanelView::sortCell() {
    sortVos_ = SortDeployCandidates(*guideModel, views->service->Model(), id_, pos_);
}

void GWDeployPanelView::addCell() {
    Engine::GameObject* rows = ChildAt(GetGameObject(), "rows");
    const Engine::GameObject* rowTemplate = ChildAt(GetGameObject(), "rowTemplate");
    if (!rows || !rowTemplate) return;
    for (Engine::GameObject* child : rows->Children()) Engine::Object::Destroy(child);
    // The list holds plain pointers into the rows just destroyed, so it must be emptied before
    // onDeploy can walk it again.
    cellList_.clear();
    for (std::size_t k = 0; k < sortVos_.size(); ++k) {
        Engine::GameObject* row = Engine::Object::Instantiate(*rowTemplate, rows);
        row->SetActive(true);
        row->SetLocalPosition({kRowX, kRowTop - kRowStep * static_cast<float>(k), 0.f});
        row->SetLocalScale({1.f, 1.f, 1.f});
        row->SetName("Row" + std::to_string(k));
        auto* cell = row->GetComponent<GWDeployCell>();
        if (!cell) continue;
        cell->deployVO(sortVos_[k]);
        cellList_.push_back(cell);
    }
}

// Rows keep their places after a deployment, so a member who has just become deployed stays among
// the free ones until setCampId sorts again.
void GWDeployPanelView::onDeploy(int playId) {
    if (destroyed_) return;
    for (GWDeployCell* cell : cellList_)
        if (cell->deployVO().player && static_cast<int>(cell->deployVO().player->playerId) == playId)
            cell->calculateBtnState();
}

} // namespace Vek::Module::GuildWar
