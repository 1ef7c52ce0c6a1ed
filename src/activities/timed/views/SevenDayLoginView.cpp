#include "activities/timed/views/SevenDayLoginView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActConfigManager.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/OpenActItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Activity {
namespace {

constexpr int kLastDay = 7;
constexpr int kButtonWidth = 108, kLastButtonWidth = 220;
constexpr float kRowX = -160.f, kRowTop = 13.f, kRowStep = 142.f;

const std::map<int, OpenActConfigPtr>& SevenDayDic() {
    static const std::map<int, OpenActConfigPtr> none;
    return OpenActConfigManager::instance ? OpenActConfigManager::instance->sevenDayDic : none;
}

void SetWidth(Engine::GameObject* root, const char* path, int width) {
    Engine::GameObject* object = RowView::Find(root, path);
    if (auto* sprite = object ? object->GetComponent<Engine::UISprite>() : nullptr) sprite->width(width);
}

} // namespace

SevenDayRows SevenDayRowsOf(const std::map<int, OpenActConfigPtr>& sevenDayDic, int day,
                            const OpenActVO& record) {
    SevenDayRows rows;
    for (const auto& [key, row] : sevenDayDic) {
        if (!row) continue;
        const int rowDay = row->serialId / 10;
        if (rowDay == day) {
            auto cell = std::make_shared<OpenActCellVO>();
            cell->configVO = row;
            rows.cells.push_back(std::move(cell));
        } else if (rowDay < day) {
            ++rows.count;
        }
    }
    for (std::size_t i = 0; i < rows.cells.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(rows.count) + i;
        if (at < record.cellList.size()) rows.cells[i]->state = record.cellList[at]->state;
    }
    return rows;
}

// ---- day button ----

void SenvenDayLoginBtnCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "", [this] { onClickHandler(); }, this, "onClickHandler");
}

void SenvenDayLoginBtnCell::setData(int value, OpenActPtr act) {
    index = value;
    vo = std::move(act);
    if (!vo) return;
    if (vo->typeId == kOwnRowsType) {
        const SevenDayRows rows = SevenDayRowsOf(SevenDayDic(), index + 1, *vo);
        cellList = rows.cells;
        count = rows.count;
    }
    Engine::GameObject* self = GetGameObject();
    const bool last = index + 1 == kLastDay;
    for (const char* sprite : {"yellow", "red"})
        SetWidth(self, sprite, last ? kLastButtonWidth : kButtonWidth);
    if (Engine::GameObject* label = RowView::Find(self, "Label"))
        label->SetLocalPosition({last ? -55.f : 0.f, 0, 0});
    if (Engine::GameObject* point = RowView::Find(self, "redPoint"))
        point->SetLocalPosition({last ? 95.f : 46.f, 32.f, 0});
    RowView::SetSprite(self, "daySprite", "T_Act_" + std::to_string(index + 1));
    setVisible(index + 1 == vo->day);
    updateData();
}

void SenvenDayLoginBtnCell::VO(OpenActPtr act) {
    vo = std::move(act);
    updateData();
}

void SenvenDayLoginBtnCell::updateData() {
    redList.clear();
    for (std::size_t i = 0; vo && i < cellList.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(count) + i;
        if (at < vo->cellList.size()) cellList[i]->state = vo->cellList[at]->state;
        if (cellList[i]->state == kClaimable) redList.push_back(cellList[i]);
    }
    RowView::SetShown(GetGameObject(), "redPoint", !redList.empty());
}

void SenvenDayLoginBtnCell::setVisible(bool selected) {
    RowView::SetShown(GetGameObject(), "yellow", selected);
    RowView::SetShown(GetGameObject(), "red", !selected);
    isClick = !selected;
}

void SenvenDayLoginBtnCell::onClickHandler() {
    if (vo && vo->typeId == kOwnRowsType && isClick) OpenActSignal::SevenDayLoginBtnClick.Dispatch(index);
}

// ---- view ----

void SevenDayLoginView::Start() {
    if (!clickListener_)
        clickListener_ =
            OpenActSignal::SevenDayLoginBtnClick.AddListener([this](int index) { onBtnClick(index); });
}

void SevenDayLoginView::OnDestroy() {
    if (clickListener_) OpenActSignal::SevenDayLoginBtnClick.RemoveListener(*clickListener_);
    clickListener_.reset();
}

void SevenDayLoginView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    vo = std::move(act);
    Start();
    Engine::GameObject* self = GetGameObject();
    if (vo->config) {
        RowView::SetSpriteAtNaturalSize(self, "heroImage", "T_Act_Hero" + vo->config->get_condition2);
        RowView::SetSpriteAtNaturalSize(self, "titleImage",
                                        "T_Act_Hero_Title" + std::to_string(vo->config->writingId));
        RowView::SetSprite(self, "heroBg", "T_SevenDay_Hero" + vo->config->get_condition2);
    }
    const bool ownRows = vo->typeId == SenvenDayLoginBtnCell::kOwnRowsType;
    if (isCreate) {
        clickIndex = vo->day - 1;
        createButtons();
        createRows();
    } else if (ownRows) {
        updateBtn();
    }
    if (ownRows)
        updateItem();
    else
        updateList();
}

void SevenDayLoginView::createButtons() {
    Engine::GameObject* parent = RowView::Find(GetGameObject(), "btnParent");
    Engine::GameObject* button = RowView::Find(GetGameObject(), "btnTemplate");
    if (!parent || !button) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    btnList_.clear();
    if (!OpenActModel::instance) return;
    for (int i = 0; i < kDays; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*button, parent);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        // Four days on the first line, days 5 to 7 on the second.
        const float y = 133.f - 75.f * static_cast<float>(i / 4);
        copy->SetLocalPosition({i == kDays - 1 ? 271.f : 112.f * static_cast<float>(i % 4) - 9.f, y, 0.f});
        auto* cell = copy->GetComponent<SenvenDayLoginBtnCell>();
        if (!cell) cell = copy->AddComponent<SenvenDayLoginBtnCell>();
        cell->setData(i, vo);
        btnList_.push_back(cell);
    }
}

void SevenDayLoginView::createRows() {
    Engine::GameObject* list = RowView::Find(GetGameObject(), "list");
    Engine::GameObject* row = RowView::Find(GetGameObject(), "rowTemplate");
    if (!list || !row) return;
    for (Engine::GameObject* child : list->Children()) Engine::Object::DestroyImmediate(child);
    itemList_.clear();
    for (int i = 0; i < kRows; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*row, list);
        copy->SetName(std::to_string(i));
        copy->SetActive(false);
        copy->SetLocalPosition({kRowX, kRowTop - kRowStep * static_cast<float>(i), 0.f});
        auto* item = copy->GetComponent<OpenActItem>();
        itemList_.push_back(item ? item : copy->AddComponent<OpenActItem>());
    }
}

void SevenDayLoginView::onBtnClick(int index) {
    if (!vo || vo->day < index + 1) return;
    for (SenvenDayLoginBtnCell* button : btnList_) button->setVisible(button->index == index);
    clickIndex = index;
    updateItem();
}

void SevenDayLoginView::updateItem() {
    if (clickIndex < 0 || clickIndex >= static_cast<int>(btnList_.size())) return;
    ShowRows(btnList_[static_cast<std::size_t>(clickIndex)]->cellList);
}

void SevenDayLoginView::updateList() { ShowRows(vo->cellList); }

void SevenDayLoginView::ShowRows(const std::vector<OpenActCellPtr>& cells) {
    itemCelllist = cells;
    for (std::size_t i = 0; i < itemList_.size(); ++i) {
        const bool shown = i < itemCelllist.size();
        itemList_[i]->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        itemList_[i]->cellVO = itemCelllist[i];
        itemList_[i]->setData(itemCelllist[i]->configVO, itemCelllist[i]->state);
    }
}

void SevenDayLoginView::updateBtn() {
    const int index = (vo->gid % 100) / 10 - 1;
    for (SenvenDayLoginBtnCell* button : btnList_)
        if (button->index == index) button->VO(vo);
}

} // namespace Vek::Module::Activity
