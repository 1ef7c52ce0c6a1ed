/*
 * Shows one quest in a reusable row and forwards its two buttons. SetData binds the row to a
 * QuestVO and listens to its Change signal, which calls refreshState for the parts that vary with
 * progress. Each rebinding, Clean and destruction first ends the old subscription, since the quest
 * can outlive the row. Claims go to QuestManager and jumps to QuestOperater.
 */
#include "activities/quests/QuestPanelItem.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/QuestManager.h"
#include "activities/quests/QuestOperater.h"
#include "activities/quests/RowViewKit.h"
#include "engine/scene/GameObject.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Activity {

// Safe to follow OnDestroy, because StopListening does nothing once the id is 0.
QuestPanelItem::~QuestPanelItem() { StopListening(); }

void QuestPanelItem::Awake() {
    Engine::GameObject* self = GetGameObject();
    gotoButton = RowView::Find(self, "Goto");
    RowView::OnClick(
        gotoButton, "", [this] { Goto(); }, this, "Goto");
    RowView::OnClick(
        self, "GetReward", [this] { GetReward(); }, this, "GetReward");
}

// Stopping on both enable and disable keeps a hide or move animation from an earlier use from
// running on in a reused row.
void QuestPanelItem::OnEnable() { RowView::StopTween(GetGameObject()); }
void QuestPanelItem::OnDisable() { RowView::StopTween(GetGameObject()); }

void QuestPanelItem::OnDestroy() {
    RowView::StopTween(GetGameObject());
    StopListening();
}

// An empty row answers -1, so a search by quest id passes over cleaned rows.
int QuestPanelItem::questId() const { return VO ? VO->id : -1; }

// Needs the old VO, so it has to run before VO is replaced or reset. An id of 0 means no
// subscription.
void QuestPanelItem::StopListening() {
    if (VO && changeListener_ != 0) VO->Change.RemoveListener(changeListener_);
    changeListener_ = 0;
}

void QuestPanelItem::SetData(std::shared_ptr<QuestVO> vo, int level) {
    StopListening();
    VO = std::move(vo);
    if (!VO) return;
    changeListener_ = VO->Change.AddListener([this] { refreshState(); });
    Engine::GameObject* self = GetGameObject();
    // A config without an icon falls back to the default picture.
    if (Engine::GameObject* image = RowView::Find(self, "Image"))
        if (auto* picture = image->GetComponent<CommonUI::UIImage>())
            picture->AssetName(VO->config->iconAssets().empty() ? "Quest_Icon_1" : VO->config->iconAssets());
    RowView::SetText(self, "Describe", VO->describe());
    refreshState();
    // A quest without rewards hides every cell: the row may have shown another quest before.
    const auto rewards = VO->items(level);
    const int count = rewards ? static_cast<int>(rewards->size()) : 0;
    // Cells past the reward count are hidden and rewards past the fourth are not shown: two
    // rewards fill cells 0 and 1 and hide 2 and 3.
    for (int i = 0; i < kRewardCells; ++i) {
        Engine::GameObject* cell = RowView::Find(self, "Rewards/" + std::to_string(i));
        const bool shown = i < count;
        RowView::SetShown(cell, shown);
        if (!shown || !cell) continue;
        if (auto* icon = cell->GetComponent<ItemIconNum>())
            icon->SetData((*rewards)[static_cast<std::size_t>(i)]);
    }
}

// A complete quest shows the goal as its count whatever the counter says. With a goal of 5 and a
// counter of 3, a running quest ends in (3/5) and a complete one in (5/5).
std::string QuestPanelItem::NameText(const QuestVO& vo) {
    const int num = vo.config->num();
    if (num < 1) return vo.name();
    const int count = vo.state == QuestState::Complete ? num : vo.progress1();
    return vo.name() + "  (" + std::to_string(count) + "/" + std::to_string(num) + ")";
}

void QuestPanelItem::refreshState() {
    if (!VO) return;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "Name", NameText(*VO));
    const bool complete = VO->state == QuestState::Complete;
    const auto& args = VO->config->args;
    RowView::SetShown(self, "GetReward", complete);
    // A first argument of -1 marks a quest with nowhere to go, so it gets no goto button, just
    // like one without arguments.
    RowView::SetShown(gotoButton, !complete && !args.empty() && Utils::StringUtils::ToInt32(args[0]) != -1);
}

void QuestPanelItem::Goto() {
    if (VO) QuestOperater::Execute(*VO);
}

void QuestPanelItem::GetReward() {
    if (VO && QuestManager::instance) QuestManager::instance->QuestSubmit(VO->id);
}

void QuestPanelItem::Clean() {
    StopListening();
    RowView::StopTween(GetGameObject());
    VO.reset();
}

void QuestPanelItem::PlayHideAnimation() { RowView::PlayHide(GetGameObject()); }
void QuestPanelItem::PlayMoveUpAnimation() { RowView::PlayMoveUp(GetGameObject(), 122.f); }

} // namespace Vek::Module::Activity
