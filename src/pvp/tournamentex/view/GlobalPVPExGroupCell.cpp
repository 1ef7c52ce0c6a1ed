/*
 * Draws one bracket position in one of four looks and asks the server for its players when it is
 * clicked. Each show subscribes the cell to the main-group signal and redraws it, and OnDisable
 * ends the subscription. UpdateView picks the look from the stage, the round and the cell's
 * groupId, then fills the labels from the service's names or the final's player lists. A click
 * takes the same model state, checks it against the highest sub-group the round has opened, and
 * leaves the choice in the model before sending.
 */
#include "pvp/tournamentex/view/GlobalPVPExGroupCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"

#include <cstddef>

namespace Vek::Module::NationWar {

namespace {

// Entry `position` (1-based) of a final-bracket list, or none.
template <class T>
const T* AtPosition(const std::vector<T>& list, int position) {
    // Position 0, a negative one and one past the end all give none. The result points into the
    // list, so the list has to outlive it.
    return position >= 1 && static_cast<std::size_t>(position) <= list.size() ? &list[position - 1] : nullptr;
}

// Whether the model has a bracket to show: a stage, a round and a chosen main group.
bool Drawable(const GlobalPVPExModel& model) {
    // Shared by drawing and clicking, so a cell that has nothing to draw also sends nothing.
    return model.stage != GlobalPVPExModel::NOT_OPEN && model.round != 0 && model.selectMainGroupId != 0;
}

// The highest sub-group a round lets the player open; 0 for an unknown round.
int LastOpenSubGroup(int round) {
    // The rounds add 8, 4, 2 and 1 sub-groups, so the bounds are running sums: 8, 12, 14 and 15.
    switch (round) {
        case GlobalPVPExModel::ROUND1:
            return 8;
        case GlobalPVPExModel::ROUND2:
            return 12;
        case GlobalPVPExModel::ROUND3:
            return 14;
        case GlobalPVPExModel::ROUND4:
            return GlobalPVPExGroupCell::kSubGroups;
        default:
            return 0;
    }
}

} // namespace

void GlobalPVPExGroupCell::Awake() {
    UI::MView::Awake();
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    OnShow.Add([this] {
        // The signal is static and outlives the cell, and the listener captures this, so it has to
        // be removed before the cell goes; OnDisable does that.
        listener_ = Engine::Subscription(
            &GlobalPVPExSignal::mainGroupChangeSignal,
            GlobalPVPExSignal::mainGroupChangeSignal.AddListener([this] { UpdateView(); }));
        UpdateView();
    });
}

void GlobalPVPExGroupCell::OnDisable() {
    listener_.Remove();
    UI::MView::OnDisable();
}

void GlobalPVPExGroupCell::ShowLook(int look) {
    look_ = look;
    Engine::GameObject* self = GetGameObject();
    // Showing one look hides the other three, so no part of an earlier look stays visible.
    for (int each = 1; each <= 4; ++each)
        SetShown(Child(self, "cellType" + std::to_string(each)), each == look);
}

void GlobalPVPExGroupCell::ShowHead(bool known, int sex, const std::string& name, bool champion) {
    Engine::GameObject* self = GetGameObject();
    const auto part = [self](const char* suffix) {
        return Child(self, std::string("cellType2/cellType2_") + suffix);
    };
    SetShown(part("headIcon"), known);
    SetShown(part("nameBG"), known);
    SetShown(part("emptyIcon"), !known);
    SetShown(part("captionBG"), known && champion);
    // An unknown player shows just the empty icon; the labels keep their old text under the hidden
    // backgrounds.
    if (!known) return;
    SetSprite(part("headIcon"), sex != 0 ? "T_PlayerIcon_1" : "T_PlayerIcon_0");
    SetLabel(part("nameLabel"), name);
    if (champion) SetLabel(part("captionLabel"), TournamentText(kChampionText));
}

void GlobalPVPExGroupCell::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // Without a bracket to show, the cell keeps the look and texts it had.
    if (!service || !Drawable(service->model)) return;
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    if (model.stage == GlobalPVPExModel::STAGE1) {
        const bool final = groupId == kSubGroups;
        ShowLook(final ? 3 : 1);
        // Both lists are kept in locals because AtPosition returns pointers into them; passing the
        // call's result directly would leave the pointers dangling.
        const auto mainNames = service->MainGroupNames();
        const auto subNames = service->SubGroupNames();
        const std::string* mainName = AtPosition(mainNames, model.selectMainGroupId);
        const std::string* subName = AtPosition(subNames, groupId);
        // If either name is missing, the label keeps its previous text instead of showing half a
        // name.
        if (mainName && subName)
            SetLabel(Child(self, final ? "cellType3/cellType3_nameLabel" : "cellType1/cellType1_nameLabel"),
                     *mainName + *subName);
        return;
    }
    if (model.stage != GlobalPVPExModel::STAGE2) return;
    const std::string* name = AtPosition(model.stage2PlayerNames, groupId);
    const std::uint32_t* sex = AtPosition(model.stage2PlayerGenders, groupId);
    // Known means that both lists reach this position; an empty name in the list still counts.
    const bool known = name && sex;
    // Cells 1-12 always show a plain name. Cells 13 and 14 show a head until round 4, then a plain
    // name if the player is known: a known player in cell 13 has a head in round 3 and only a name
    // in round 4.
    if (groupId <= 12 || (groupId < kSubGroups && known && model.round == GlobalPVPExModel::ROUND4)) {
        ShowLook(1);
        SetLabel(Child(self, "cellType1/cellType1_nameLabel"),
                 name ? *name : TournamentText(kUnknownPlayerText));
        return;
    }
    const bool champion = groupId >= kSubGroups;
    // Only cell 15 has a look of its own for a missing player; cells 13 and 14 go on to the head
    // look with the empty icon.
    if (champion && !known) return ShowLook(4);
    ShowLook(2);
    ShowHead(known, known ? static_cast<int>(*sex) : 0, known ? *name : std::string(), champion);
}

void GlobalPVPExGroupCell::OnClick() {
    if (!clickGuard_.Passes()) return;
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service || !Drawable(service->model) || groupId < 1 || groupId > kSubGroups) return;
    GlobalPVPExModel& model = service->model;
    const int lastOpen = LastOpenSubGroup(model.round);
    // An unknown round ends the click without a message; otherwise each sub-group would be
    // reported as lying in a future round.
    if (lastOpen == 0) return;
    // In round 2 the bound is 12, so cell 12 is asked for and cell 13 gets the message. Sub-groups
    // of earlier rounds stay open.
    if (groupId > lastOpen) return GlobalPVPExSysmsg(kFutureRoundMessage);
    model.selectSubGroupId = groupId;
    // The request carries main group and sub-group packed in one group word, so both must come
    // from the current choice.
    service->SendGlobalPVPExSubGroupInfo(GlobalPVPExGroup{model.selectMainGroupId, groupId}.Word());
}

} // namespace Vek::Module::NationWar
