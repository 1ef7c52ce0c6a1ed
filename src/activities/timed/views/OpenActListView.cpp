/*
 * Builds and refreshes the list of reward cells, and sends the gift code typed into a second kind
 * of body. The list copies its template once per record when created and afterwards matches cells
 * to records by index, so a refresh relies on the records keeping their order. Drawing and
 * claiming are left to each OpenActItem.
 */
#include "activities/timed/views/OpenActListView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/ActScroll.h"
#include "activities/timed/views/OpenActItem.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"

namespace Vek::Module::Activity {

void OpenActListView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parentPanel = RowView::Find(self, "Grid");
    Engine::GameObject* cell = RowView::Find(self, "CellTemplate");
    if (!parentPanel || !cell) return;
    if (isCreate) {
        for (Engine::GameObject* child : parentPanel->Children()) Engine::Object::DestroyImmediate(child);
        // The list holds plain pointers to components of the children just destroyed, so it is
        // emptied along with them.
        cellList_.clear();
        for (std::size_t n = 0; n < actVO->cellList.size(); ++n) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cell, parentPanel);
            copy->SetName(std::to_string(n));
            copy->SetActive(true);
            // Rows run downwards: y is 70, then -68, then -206.
            copy->SetLocalPosition({kCellX, kCellTop - kCellStep * static_cast<float>(n), 0.f});
            auto* item = copy->GetComponent<OpenActItem>();
            cellList_.push_back(item ? item : copy->AddComponent<OpenActItem>());
        }
    }
    // A refresh whose record holds fewer cells updates only those it still has.
    const std::size_t count = std::min(cellList_.size(), actVO->cellList.size());
    for (std::size_t n = 0; n < count; ++n) {
        const OpenActCellPtr& record = actVO->cellList[n];
        // setData does not fill cellVO, which a later claim stores in the model as the last cell
        // pressed.
        cellList_[n]->cellVO = record;
        cellList_[n]->setData(record->configVO, record->state);
    }
    // Only a rebuild resets the scroll, so a refresh keeps the player's place.
    if (isCreate) ResetScrollOf(parentPanel);
}

void ActSpecialView::Awake() {
    RowView::OnClick(
        GetGameObject(), "Exchange/Send", [this] { sendExchenge(); }, this, "sendExchenge");
}

void ActSpecialView::setData(const OpenActConfigVO& configVO) {
    RowView::SetShown(GetGameObject(), "Exchange", configVO.typeId != kNoExchangeLogic);
}

// An empty field sends nothing, and clearing it after sending keeps a second press from sending
// the same code again.
void ActSpecialView::sendExchenge() {
    Engine::GameObject* input = RowView::Find(GetGameObject(), "Exchange/Input");
    auto* field = input ? input->GetComponent<Engine::UIInput>() : nullptr;
    if (!field || field->value().empty() || !OpenActModel::instance) return;
    OpenActModel::instance->on_CS_PlayerGiftCode(field->value());
    field->value("");
}

} // namespace Vek::Module::Activity
