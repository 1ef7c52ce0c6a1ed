#include "activities/timed/views/RegressView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/ActDates.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

constexpr std::uint32_t kPastLastTier = 1000;

// A text of the table with its "{0}" filled.
std::string Formatted(const char* key, const std::string& value) {
    std::string text = Utils::Localized::Instance().Replace(key);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace

float RegressFraction(const std::vector<std::optional<std::uint32_t>>& conditions, std::uint32_t value,
                      const std::array<float, 6>& points) {
    const std::size_t n = std::min(conditions.size(), points.size() - 1);
    std::optional<std::uint32_t> last;
    for (std::size_t i = 0; i < n; ++i)
        if (conditions[i]) last = conditions[i];
    const std::uint32_t top = (last ? *last : 0) + kPastLastTier;
    if (value >= top) return 1.f;
    std::uint32_t previousCondition = 0;
    float previousPoint = 0.f;
    for (std::size_t i = 0; i <= n; ++i) {
        const std::optional<std::uint32_t> condition =
            i < n ? conditions[i] : std::optional<std::uint32_t>(top);
        if (!condition) {
            Core::Debugger::LogWarning("configVO == null");
            continue;
        }
        if (*condition < value) {
            previousCondition = *condition;
            previousPoint = points[i];
            continue;
        }
        // Two tiers at one threshold leave no span to divide by: the value has reached it.
        if (*condition == previousCondition) return std::min(points[i], 1.f);
        const float fraction = previousPoint + (points[i] - previousPoint) /
                                                   static_cast<float>(*condition - previousCondition) *
                                                   static_cast<float>(value - previousCondition);
        return std::min(fraction, 1.f);
    }
    return 1.f;
}

void RegressItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "getBtn", [this] { OnClickGet(); }, this, "OnClickGet");
}

void RegressItem::setData(OpenActConfigPtr vo, int cellState) {
    if (!vo) return;
    configVO = std::move(vo);
    state = cellState;
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "received", state == kClaimed);
    RowView::SetSprite(self, "icon", "cz000" + std::to_string(configVO->serialId + 1));
    RowView::SetText(self, "priceLabel", Formatted("actregress3", configVO->get_condition2));
}

void RegressItem::OnClickGet() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO || state >= kClaimed) return;
    model->WonderActivityGetAward(configVO->id * 100 + configVO->serialId);
}

void RegressView::Start() {
    const std::string pattern = Utils::Localized::Instance().Replace(kDatePattern);
    RowView::SetText(GetGameObject(), "dateLabel",
                     actVO ? ActDateRange(actVO->startTime, actVO->endTime, pattern,
                                          Utils::Localized::Instance().Replace(kDateJoin))
                           : std::string());
    UpdateInfo();
}

void RegressView::setData(OpenActPtr act, bool isCreate) {
    if (!act || !GetGameObject()) return;
    actVO = std::move(act);
    if (isCreate) {
        createTiers();
        return;
    }
    updateList();
    UpdateInfo();
}

void RegressView::createTiers() {
    Engine::GameObject* self = GetGameObject();
    const struct {
        const char* parent;
        const char* cell;
        float x, y;
    } lists[] = {{"tierParent", "tierTemplate", kTierX, kTierY},
                 {"numParent", "numTemplate", kNumberX, kNumberY}};
    itemList_.clear();
    for (const auto& list : lists) {
        Engine::GameObject* parent = RowView::Find(self, list.parent);
        Engine::GameObject* cellTemplate = RowView::Find(self, list.cell);
        if (!parent || !cellTemplate) continue;
        for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
        for (std::size_t i = 0; i < actVO->cellList.size(); ++i) {
            const OpenActCellPtr& cell = actVO->cellList[i];
            if (!cell->configVO) continue;
            Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, parent);
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            copy->SetLocalScale({1, 1, 1});
            copy->SetLocalPosition({list.x + kStep * static_cast<float>(i), list.y, 0.f});
            if (auto* tier = copy->GetComponent<RegressItem>()) {
                tier->setData(cell->configVO, cell->state);
                itemList_.push_back(tier);
            } else {
                RowView::SetText(copy, "",
                                 Formatted("actregress1", std::to_string(cell->configVO->get_condition)));
            }
        }
    }
}

void RegressView::updateList() {
    std::size_t shown = 0;
    for (const OpenActCellPtr& cell : actVO->cellList)
        if (cell->configVO && shown < itemList_.size())
            itemList_[shown++]->setData(cell->configVO, cell->state);
}

void RegressView::UpdateInfo() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !actVO) return;
    std::uint32_t value = 0;
    const int id = actVO->config ? actVO->config->id : actVO->id;
    if (const auto it = model->actDic.find(id);
        it != model->actDic.end() && !it->second->progressList.empty())
        value = it->second->progressList.front() >> 8;
    RowView::SetText(GetGameObject(), "tipLabel", Formatted("actregress2", std::to_string(value)));
    TransferValue(value);
}

void RegressView::TransferValue(std::uint32_t value) {
    std::vector<std::optional<std::uint32_t>> conditions;
    for (const OpenActCellPtr& cell : actVO ? actVO->cellList : std::vector<OpenActCellPtr>{})
        conditions.push_back(cell->configVO ? std::optional<std::uint32_t>(cell->configVO->get_condition)
                                            : std::nullopt);
    shownFraction = RegressFraction(conditions, value, progArr);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* front = RowView::Find(self, "bar/front");
    if (auto* sprite = front ? front->GetComponent<Engine::UISprite>() : nullptr)
        sprite->fillAmount = shownFraction;
    Engine::GameObject* bar = RowView::Find(self, "bar");
    const auto* widget = bar ? bar->GetComponent<Engine::UIWidget>() : nullptr;
    if (Engine::GameObject* light = RowView::Find(self, "bar/light")) {
        light->SetActive(shownFraction < 1.f);
        light->SetLocalPosition(
            {shownFraction * static_cast<float>(widget ? widget->width() : 0), -0.31f, 0.f});
    }
}

} // namespace Vek::Module::Activity
