/*
 * Drives four small activity bodies, each a component on a template node. The data-driven views
 * keep the record handed to setData, while the VIP gift reads its levels and configuration from
 * the model once in Start and then repaints on the time manager's counter. Listeners capture the
 * view itself, so their ids are kept in optionals: a filled one blocks a second registration, and
 * OnDestroy uses it to unhook the view before it goes away.
 */
#include "activities/timed/views/SmallActViews.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/OpenActItem.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "ui/util/RuleManager.h"

namespace Vek::Module::Activity {
namespace {

constexpr std::uint32_t DAY_SECONDS = 86400;
constexpr int kQuestionnaireSerial = 1;

using Utils::Text;

} // namespace

// ---- questionnaire ----

void QuestionnaireView::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClick(); }, this, "OnClick");
}

void QuestionnaireView::Start() {
    // The click only asks for the reward; the page opens later, when this signal fires. The guard
    // keeps one listener per view, so one answer opens the page once.
    if (!listener_) listener_ = OpenActSignal::QuestionnaireSignal.AddListener([this] { OpenURL(); });
}

void QuestionnaireView::OnDestroy() {
    if (listener_) OpenActSignal::QuestionnaireSignal.RemoveListener(*listener_);
    listener_.reset();
}

void QuestionnaireView::setData(OpenActPtr act, bool) {
    // A null record, or a view without its object, leaves the earlier record and text in place. A
    // record without a config is accepted and blanks the label.
    if (!act || !GetGameObject()) return;
    actVO = std::move(act);
    RowView::SetText(GetGameObject(), "contentLabel",
                     actVO->config ? actVO->config->text_content : std::string());
}

void QuestionnaireView::OnClick() {
    // The reward id is the activity id times 100 plus the serial, so activity 12 asks for reward
    // 1201.
    if (OpenActModel* model = OpenActModel::instance; model && actVO)
        model->GetQuestionnaireReward_0x1072(
            static_cast<std::uint32_t>(actVO->id * 100 + kQuestionnaireSerial));
}

void QuestionnaireView::OpenURL() {
    // The address comes from the record held when the signal fires, which may be newer than the
    // one that was clicked.
    if (OpenActModel* model = OpenActModel::instance; model && actVO && actVO->config)
        model->ports.openUrl(actVO->config->condition_content);
}

// ---- VIP gift ----

int VipGiftKey(int vipLevel, int lordLevel, const std::vector<int>& thresholds) {
    // The first match in list order wins, so the thresholds must be ascending. With 30, 50 and 70,
    // VIP 3 at lord level 45 or 50 gives 3050, and level 71 gives 3000. Thresholds must stay below
    // 1000, or the keys of neighbouring VIP levels would collide.
    for (const int threshold : thresholds)
        if (threshold >= lordLevel) return vipLevel * VipGiftView::BASE_NUM + threshold;
    return vipLevel * VipGiftView::BASE_NUM;
}

std::optional<std::string> VipGiftCountdown(std::uint32_t endTime, std::uint32_t now) {
    // This test must come before the subtraction: the times are unsigned, and an end already past
    // would wrap to a huge remainder.
    if (now >= endTime) return std::nullopt;
    const std::uint32_t left = endTime - now;
    return left < DAY_SECONDS ? Utils::TimeToString::ToHHMMSS(left) : Utils::TimeToString::TODH(left);
}

void VipGiftView::Start() {
    OpenActModel* model = OpenActModel::instance;
    OpenActConfigManager* configs = model ? model->configs : nullptr;
    if (!model || !configs) return;
    const int vip = model->ports.vipLevel();
    // The key is worked out once, so a level gained while the view is open does not change the
    // box.
    _key = VipGiftKey(vip, model->ports.lordLevel(), configs->VipGiftLvs());
    config = configs->GetWonderVipConfig(_key);
    // Leaving here also skips the counter, so a view without a config never ticks.
    if (!config) {
        Core::Debugger::LogError("WonderVipConfig == null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "boxName", config->boxName());
    Engine::GameObject* goods = RowView::Find(self, "goods");
    Engine::GameObject* icon = RowView::Find(self, "IconTemplate");
    if (goods && icon) {
        // All children of "goods" go, so the icon template must not sit among them: it is copied
        // just below.
        for (Engine::GameObject* child : goods->Children()) Engine::Object::DestroyImmediate(child);
        for (std::size_t i = 0; i < config->items.size(); ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*icon, goods);
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            // The goods run to the right from -185 in steps of 85: -185, -100, -15 and so on.
            copy->SetLocalPosition({kGoodX + kGoodStep * static_cast<float>(i), 0.f, 0.f});
            copy->SetLocalScale({kGoodScale, kGoodScale, kGoodScale});
            if (auto* cell = copy->GetComponent<ItemIconNum>())
                cell->SetData(Inventory::ItemNum::Create(config->items[i].id(), config->items[i].num()));
        }
    }
    // Paints the countdown at once instead of waiting for the first tick; the argument is not
    // used.
    UpdateTime(0);
    RowView::SetText(self, "vipLabel", std::to_string(vip));
    if (model->timeManager && !counter_)
        counter_ = model->timeManager->OnCounter.AddListener([this](std::uint32_t n) { UpdateTime(n); });
}

void VipGiftView::OnDestroy() {
    OpenActModel* model = OpenActModel::instance;
    if (counter_ && model && model->timeManager) model->timeManager->OnCounter.RemoveListener(*counter_);
    counter_.reset();
}

void VipGiftView::UpdateTime(std::uint32_t) {
    OpenActModel* model = OpenActModel::instance;
    if (!config || !model) return;
    // The end is read again on each tick, so a changed gift time shows at the next one, and a
    // closed box opens again if the end moves into the future.
    endTime = model->vipGiftTime;
    curTime = model->ports.serverNow();
    const std::optional<std::string> left = VipGiftCountdown(endTime, curTime);
    Engine::GameObject* self = GetGameObject();
    const std::string icon = std::to_string(config->iconId());
    if (left) {
        str = *left;
        RowView::SetText(self, "timeLabel",
                         Utils::StringUtils::AddColor(Text(kLeftText), "ffe11a") +
                             Utils::StringUtils::AddColor(str, "11d311") +
                             Utils::StringUtils::AddColor(Text(kAfterText), "ffe11a"));
        RowView::SetSprite(self, "box", "T_OpenAct_Open" + icon);
    } else {
        RowView::SetSprite(self, "box", "T_OpenAct_Close" + icon);
        RowView::SetText(self, "timeLabel", Utils::StringUtils::AddColor(Text(kOverText), "ffe11a"));
    }
}

// ---- warm-up ----

void WarmUpView::Awake() {
    RowView::OnClick(
        GetGameObject(), "ruleBtn", [this] { OnClickRule(); }, this, "OnClickRule");
}

void WarmUpView::OnClickRule() { Rule::RuleManager::OpenRule(kRule); }

// ---- share ----

void ShareView::setData(OpenActPtr act, bool isCreate) {
    if (!act || !GetGameObject()) return;
    // The listener is added with the first usable record, not in Start, and later calls keep it.
    if (!listener_)
        listener_ =
            OpenActSignal::playReceiveSignal.AddListener([this](OpenActPtr pushed) { onReceive(pushed); });
    actVO = std::move(act);
    // Without isCreate only the record is swapped; the drawn rows stay until the next push.
    if (isCreate) Rebuild();
}

void ShareView::onReceive(OpenActPtr act) {
    if (!act) return;
    actVO = std::move(act);
    Rebuild();
}

void ShareView::OnDestroy() {
    if (listener_) OpenActSignal::playReceiveSignal.RemoveListener(*listener_);
    listener_.reset();
}

void ShareView::Rebuild() {
    Engine::GameObject* grid = RowView::Find(GetGameObject(), "Grid");
    Engine::GameObject* row = RowView::Find(GetGameObject(), "CellTemplate");
    // Rows are reused, never destroyed. Hiding them all first means that going from five cells to
    // three leaves rows 3 and 4 hidden.
    for (OpenActItem* item : rows_) item->GetGameObject()->SetActive(false);
    if (!grid || !row || !actVO) return;
    for (std::size_t i = 0; i < actVO->cellList.size(); ++i) {
        // Rows are added in index order, so a new one lands exactly at i and the lookup below is
        // valid.
        if (i >= rows_.size()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*row, grid);
            copy->SetName(std::to_string(i));
            auto* item = copy->GetComponent<OpenActItem>();
            rows_.push_back(item ? item : copy->AddComponent<OpenActItem>());
        }
        OpenActItem* item = rows_[i];
        const OpenActCellPtr& cell = actVO->cellList[i];
        item->cellVO = cell;
        item->setData(cell->configVO, cell->state);
        item->GetGameObject()->SetActive(true);
        // Rows go down from 70 in steps of 138: 70, -68, -206.
        item->GetGameObject()->SetLocalPosition({kRowX, kRowTop - kRowStep * static_cast<float>(i), 1.f});
    }
}

} // namespace Vek::Module::Activity
