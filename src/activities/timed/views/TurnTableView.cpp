/*
 * Runs the turntable from click to reward. A click is checked against the tickets and the gold
 * spins left, then sent through the model; the drawn slot comes back in the model's turntable
 * record, updateData turns the wheel to it, and the end of the tween shows the rewards. The
 * isClick flag is the gate between these steps: it closes when a request goes out, and setData or
 * a refusal opens it. Counts and prices are read afresh on each use, except the VIP allowance,
 * which setData stores.
 */
#include "activities/timed/views/TurnTableView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/ActDates.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemNum.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Activity {
namespace {

constexpr int kGoldText = 87, kGoldSpinsText = 508, kTicketCostText = 361, kTicketCountText = 362;
constexpr int kTenTicketsText = 363, kAndGoldText = 364, kGoldOnlyText = 349;
constexpr int kNoSpinMessage = 631, kNoGoldMessage = 1, kTenSpinConfirm = 611;
constexpr float kIconScale = 0.9f, kFullTurn = 360.f;
constexpr const char* kGoldImage = "yb0002";

using Utils::Text;

OpenActConfigManager* TurnTableConfigs() { return OpenActConfigManager::instance; }

// Owning no tickets can show up in two ways: an item with a count of 0, which the callers handle
// as a gold spin, or no item at all, on which they give up.
std::optional<OpenActPorts::OwnedItem> Ticket() {
    const OpenActModel* model = OpenActModel::instance;
    const OpenActConfigManager* configs = TurnTableConfigs();
    auto ticket = model && configs ? model->ports.ownedItem(configs->turnTabelCost()) : std::nullopt;
    if (!ticket) Core::Debugger::Log("TurnTableView orderItem == null ");
    return ticket;
}

// The price is 0 without configs, but Ticket() is empty then too, and the callers leave before
// they use it.
int Price() { return TurnTableConfigs() ? TurnTableConfigs()->turnTabelGoldPrice() : 0; }

} // namespace

// Tickets are spent first and gold pays only for the rest. With 4 tickets, 8 gold spins and a
// price of 50, the plan is 10 spins for 4 tickets and 300 gold; with 3 tickets and 2 gold spins,
// it is 5 spins for 3 tickets and 100 gold.
TenSpinPlan PlanTenSpins(int t, int g, int p, const std::string& name,
                         const std::function<std::string(int)>& text) {
    constexpr int kTen = 10;
    if (t + g >= kTen)
        return {kTen, t >= kTen
                          ? name + text(kTenTicketsText)
                          : name + std::to_string(t) + text(kAndGoldText) + std::to_string((kTen - t) * p)};
    // Nothing left to spin with: the count of 0 tells the caller to refuse.
    if (t + g < 1) return {0, {}};
    if (g >= 1 && t >= 1)
        return {t + g, name + std::to_string(t) + text(kAndGoldText) + std::to_string(g * p)};
    if (t >= 1) return {t, name + std::to_string(t)};
    return {g, text(kGoldOnlyText) + std::to_string(g * p)};
}

void TurnTableView::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "turnBtn", [this] { onTurnClick(); }, this, "onTurnClick");
    RowView::OnClick(
        self, "turnTenBtn", [this] { onTurnTenClick(); }, this, "onTurnTenClick");
}

int TurnTableView::GoldSpinsLeft() const {
    const OpenActModel* model = OpenActModel::instance;
    // An allowance of 5 with 3 used leaves 2; with 7 used it leaves 0, not -2, since a negative
    // value would cancel out tickets when the two are added.
    return std::max(vipTimes - (model ? model->turnTableVO().goldTurnNum : 0), 0);
}

void TurnTableView::setData(OpenActPtr vo, bool isCreate) {
    Engine::GameObject* self = GetGameObject();
    OpenActModel* model = OpenActModel::instance;
    if (!self || !model) return;
    actVO = std::move(vo);
    Engine::GameObject* wheel = RowView::Find(self, "wheel");
    Engine::GameObject* icon = RowView::Find(self, "iconTemplate");
    OpenActConfigManager* configs = TurnTableConfigs();
    if (isCreate && wheel && icon) {
        // The template may itself hang under the wheel, so it is spared: the slots are copied from
        // it next.
        for (Engine::GameObject* child : wheel->Children())
            if (child != icon) Engine::Object::DestroyImmediate(child);
        for (int id = 1; configs && id <= kSlots; ++id) {
            const TurnTableConfig* row = configs->getTurnTableInfo(id);
            // A missing row leaves a gap without shifting the others, because the position comes
            // from the row and not from a running index.
            if (!row) continue;
            Engine::GameObject* copy = Engine::Object::Instantiate(*icon, wheel);
            copy->SetName("slot" + std::to_string(id));
            copy->SetActive(true);
            copy->SetLocalPosition({static_cast<float>(row->posX()), static_cast<float>(row->posY()), 0.f});
            copy->SetLocalScale({kIconScale, kIconScale, kIconScale});
            if (auto* cell = copy->GetComponent<ItemIconNum>(); cell && row->itemNum)
                cell->SetData(Inventory::ItemNum::Create(row->itemNum->id(), row->itemNum->num()));
        }
    }
    isClick = true;
    RowView::SetShown(self, "costGroup", true);
    RowView::SetShown(self, "highlight", false);
    // This must be set before updateView below, whose gold label counts down from it.
    vipTimes = model->ports.vipTurnTableCount();
    if (actVO) {
        startDateTime = FormatActDate(actVO->startTime, Text(kDatePattern));
        endDateTime = FormatActDate(actVO->endTime, Text(kDatePattern));
        RowView::SetText(self, "dateLabel", startDateTime + "--" + endDateTime);
    }
    updateView();
}

void TurnTableView::updateView() {
    const auto ticket = Ticket();
    // Without a ticket item the cost group keeps what it showed before.
    if (!ticket) return;
    Engine::GameObject* self = GetGameObject();
    if (ticket->count < 1) {
        RowView::SetSprite(self, "costGroup/costImage", kGoldImage);
        RowView::SetText(self, "costGroup/costLabel", Text(kGoldText) + std::to_string(Price()));
        RowView::SetText(self, "costGroup/countLabel",
                         Text(kGoldSpinsText) + std::to_string(GoldSpinsLeft()));
    } else {
        RowView::SetText(self, "costGroup/costLabel", Text(kTicketCostText));
        RowView::SetSprite(self, "costGroup/costImage", ticket->asset);
        RowView::SetText(self, "costGroup/countLabel",
                         ticket->name + Text(kTicketCountText) + std::to_string(ticket->count));
    }
}

void TurnTableView::Refuse(int message) {
    // Restores the idle state, so the player can click again after the message.
    isClick = true;
    RowView::SetShown(GetGameObject(), "costGroup", true);
    Sysmsg::SysmsgManager::Execute(message);
}

void TurnTableView::onTurnClick() {
    const auto ticket = Ticket();
    const OpenActModel* model = OpenActModel::instance;
    if (!ticket || !model || !isClick) return;
    // The order decides the message: first whether any spin is left, then whether gold covers it.
    // Gold matters only without a ticket, so one ticket is enough at a balance of 0.
    if (ticket->count + GoldSpinsLeft() < 1) return Refuse(kNoSpinMessage);
    if (ticket->count < 1 && model->ports.gold() < Price()) return Refuse(kNoGoldMessage);
    // Closed before the request goes out, so a second click before the answer sends nothing.
    isClick = false;
    RowView::SetShown(GetGameObject(), "costGroup", false);
    senServiceMsg(1);
}

void TurnTableView::onTurnTenClick() {
    const auto ticket = Ticket();
    if (!ticket || !isClick) return;
    const TenSpinPlan plan = PlanTenSpins(static_cast<int>(ticket->count), GoldSpinsLeft(), Price(),
                                          ticket->name, [](int id) { return Text(id); });
    if (plan.count < 1) return Refuse(kNoSpinMessage);
    Sysmsg::SysmsgManager::Execute(kTenSpinConfirm,
                                   [this](int) {
                                       // The gate closes here and not when the question is put, so
                                       // a dialog left unanswered does not block the buttons.
                                       isClick = false;
                                       senServiceMsg(10);
                                   },
                                   {Utils::FormatArg(plan.count), Utils::FormatArg(plan.cost)});
}

void TurnTableView::senServiceMsg(int count) {
    RowView::SetShown(GetGameObject(), "highlight", false);
    if (OpenActModel* model = OpenActModel::instance) model->on_CS_TurntableStart(count);
}

void TurnTableView::updateData() {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    updateView();
    // Slot 3 gives -1512, which is four full turns (-1440) and then -72.
    zRotate = TurnTableAngle(model->turnTableVO().id);
    Engine::GameObject* wheel = RowView::Find(GetGameObject(), "wheel");
    // Without a wheel there is nothing to animate, but the rewards are still shown.
    if (!wheel) return onTweenRightFinish();
    // Each turn starts from where the wheel rests, so every draw spins its four turns.
    const float rest = std::fmod(wheel->LocalEulerAngles().z, kFullTurn);
    // A wheel left at -1512 is set to -72, which looks the same. Otherwise drawing slot 3 twice
    // would start at its own target and not move.
    wheel->SetLocalEulerAngles({0.f, 0.f, rest});
    Engine::TweenRotation* turn =
        Engine::TweenRotation::Begin(wheel, kTurnSeconds, {0.f, 0.f, static_cast<float>(zRotate)});
    turn->from = {0.f, 0.f, rest};
    turn->method = Engine::Ease::CircOut;
    // If Begin hands back the tweener of an earlier spin, its old callback is still listed;
    // clearing keeps the finish to one call per turn.
    turn->onFinished.clear();
    turn->onFinished.push_back({[this] { onTweenRightFinish(); }, this, "onTweenRightFinish"});
}

void TurnTableView::onTweenRightFinish() {
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "costGroup", true);
    RowView::SetShown(self, "highlight", true);
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    // The draw is read again when the wheel stops, so the rewards shown are those the model holds
    // at that moment.
    const TurnTableVO& drawn = model->turnTableVO();
    model->getItemsView(drawn.items, drawn.inst, drawn.heroes, kRewardKind);
}

} // namespace Vek::Module::Activity
