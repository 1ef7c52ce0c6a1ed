/*
 * Fills the bodies of three kinds of reward packs and sends the player's purchase or claim to
 * OpenActModel. A view's setData takes the activity, makes or finds its row components and hands
 * them a config row, with a state for the daily gifts and first-fight rows; the treasure boxes
 * work out theirs from the model's progress words. A press on a treasure box only opens the
 * purchase window, and that window sends the request. The festival signal then closes the window
 * and redraws the matching box. The treasure and daily-gift views hold a listener on a signal that
 * captures the view, so it has to be removed before the view goes.
 */
#include "activities/timed/views/PackViews.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/RewardIcons.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"

namespace Vek::Module::Activity {
namespace {

// The white is only a fallback for a caption whose palette colour cannot be parsed; the grey tints
// the button of a row that cannot be claimed.
constexpr Engine::Color kNormalColour{1.f, 1.f, 1.f, 1.f}, kGreyColour{0.43f, 0.43f, 0.43f, 1.f};
constexpr int kCaptionColourId = 0, kGreyCaptionColourId = 8;

using Utils::Text;

// The row's price: the last entry of its exchange items (amount, currency picture).
void ShowPrice(Engine::GameObject* root, const OpenActConfigVO& row, bool zeroAsFree) {
    // Without a table row the label and picture keep what they showed before.
    if (!row.row) return;
    for (const auto& price : row.row->exchangeItems) {
        // A price of 0 reads as the localized text only when the caller asks for it: the boxes do,
        // the purchase window shows a plain "0".
        RowView::SetText(root, "priceLabel",
                         price.num() == 0 && zeroAsFree ? Utils::Localized::Instance().Replace("activity5")
                                                        : std::to_string(price.num()));
        RowView::SetSprite(root, "moneyImage", AssetOf(price.id()));
    }
}

} // namespace

// Boxes 0 and 1 stand at x 0 and 180. From j = 2 the lower row starts at 150 * 2 - 365 = -65, then
// 85, 235 and so on.
Engine::Vector3 TreasureBoxPlace(int j) {
    return j < 2 ? Engine::Vector3{180.f * static_cast<float>(j), -8.f, 1.f}
                 : Engine::Vector3{150.f * static_cast<float>(j) - 365.f, -200.f, 1.f};
}

// A progress word holds the pack's serial in its low byte and the count above it. With words
// 0x0203 and 0x0104, serial 3 gives 2 and serial 4 gives 1. A lone word skips the serial check, so
// 0x0104 by itself gives 1 for whatever serial is asked. An empty list, or a serial not found,
// gives 0; if a serial is repeated, its last word wins.
int BoughtCount(const std::vector<std::uint32_t>& progress, int serial) {
    if (progress.size() == 1) return static_cast<int>(progress.front() >> 8);
    int count = 0;
    for (const std::uint32_t word : progress)
        if (static_cast<int>(word & 0xFF) == serial) count = static_cast<int>(word >> 8);
    return count;
}

// ---- treasure boxes ----

void GodTreasureCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "", [this] { OnClickBtn(); }, this, "OnClickBtn");
}

// Redraw reads configVO without a check, so it may run only once a row has been stored here. A
// null row leaves the box as it was.
void GodTreasureCell::setData(OpenActConfigPtr vo) {
    if (!vo) return;
    configVO = std::move(vo);
    actId = configVO->id;
    serialId = configVO->RewardSerial();
    Redraw();
}

void GodTreasureCell::Redraw() {
    OpenActModel* model = OpenActModel::instance;
    std::vector<std::uint32_t> progress;
    // With no model, or no entry for this activity, the list stays empty and the box counts as not
    // bought.
    if (model)
        if (const auto it = model->actDic.find(actId); it != model->actDic.end())
            progress = it->second->progressList;
    isBuyed = BoughtCount(progress, serialId) > 0;
    Engine::GameObject* self = GetGameObject();
    // The picture is numbered by the config's serialId, while the bought check above uses the
    // RewardSerial() value kept in this cell's serialId.
    RowView::SetSprite(self, "box",
                       (isBuyed ? "T_OpenAct_Close" : "T_OpenAct_Open") + std::to_string(configVO->serialId));
    ShowPrice(self, *configVO, true);
}

// The view passes a serial to all its boxes, and only the box that holds it redraws.
void GodTreasureCell::updateItem(int serial) {
    if (!GetGameObject() || !configVO || serial != serialId) return;
    Redraw();
}

void GodTreasureCell::OnClickBtn() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    // The state and the row are copied so that the callback owns what it needs and does not touch
    // this cell when the window opens.
    const bool bought = isBuyed;
    const OpenActConfigPtr row = configVO;
    model->ports.openWindow(GodTreasureView::kBuyMenu, [bought, row](UI::Window& window) {
        if (auto* buy = dynamic_cast<GodTreasureBuyView*>(&window)) buy->SetVO(bought, row);
    });
}

void GodTreasureView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    // setData may run many times on one view; the check keeps a single subscription, which
    // OnDestroy removes.
    if (!listener_)
        listener_ = OpenActSignal::festivalSignal.AddListener([this](int serial) { updateCell(serial); });
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    if (isCreate) {
        Engine::GameObject* parent = RowView::Find(self, "boxParent");
        Engine::GameObject* box = RowView::Find(self, "boxTemplate");
        // Both lists are emptied and refilled together, so boxes_[i] belongs to rows_[i]. They are
        // cleared before the old children are destroyed, so that no pointer to a dead box stays
        // behind.
        boxes_.clear();
        rows_.clear();
        if (parent && box) {
            for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
            int j = 0;
            // Cells are walked from last to first, and j grows only for cells with a config, so a
            // skipped cell leaves no gap. Cells A, B, C put C at place 0, B at 1 and A at 2.
            for (auto cell = actVO->cellList.rbegin(); cell != actVO->cellList.rend(); ++cell) {
                if (!(*cell)->configVO) continue;
                Engine::GameObject* copy = Engine::Object::Instantiate(*box, parent);
                copy->SetName(std::to_string(j));
                copy->SetActive(true);
                copy->SetLocalPosition(TreasureBoxPlace(j++));
                copy->SetLocalScale({1, 1, 1});
                auto* item = copy->GetComponent<GodTreasureCell>();
                if (!item) item = copy->AddComponent<GodTreasureCell>();
                boxes_.push_back(item);
                rows_.push_back((*cell)->configVO);
            }
        }
    }
    // Runs on a plain refresh too: the boxes are then redrawn from the rows kept at creation, with
    // the bought state read anew from the model.
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setData(rows_[i]);
    if (actVO->config)
        RowView::SetSprite(self, "titleImage", "T_Act_Title" + std::to_string(actVO->config->writingId));
    RowView::SetText(self, "timeLabel",
                     ActDateRange(actVO->startTime, actVO->endTime, Text(kDatePattern), Text(kDateJoin)));
}

// The purchase window closes on the signal whatever serial it carries; the serial decides only
// which box is redrawn.
void GodTreasureView::updateCell(int serial) {
    if (OpenActModel* model = OpenActModel::instance) model->ports.closeMenu(kBuyMenu);
    for (GodTreasureCell* box : boxes_) box->updateItem(serial);
}

void GodTreasureView::OnDestroy() {
    if (listener_) OpenActSignal::festivalSignal.RemoveListener(*listener_);
    listener_.reset();
}

void GodTreasureBuyView::Awake() {
    RowView::OnClick(
        GetGameObject(), "buyBlock/btn", [this] { OnClickBtn(); }, this, "OnClickBtn");
    // The override replaces the window's own Awake, so that one has to be called explicitly.
    Window::Awake();
}

// The bought state is the one the box had when pressed; it chooses between the buy block and the
// bought mark, which are never shown together.
void GodTreasureBuyView::SetVO(bool isBuyed, OpenActConfigPtr vo) {
    if (!vo) return;
    configVO = std::move(vo);
    Engine::GameObject* self = GetGameObject();
    ShowPrice(self, *configVO, false);
    ShowRewards(RowView::Find(self, "scrollView"), RowView::Find(self, "IconTemplate"), *configVO, -200.f,
                112.f, -25.f, 1.3f);
    RowView::SetShown(self, "buyBlock", !isBuyed);
    RowView::SetShown(self, "bought", isBuyed);
}

void GodTreasureBuyView::OnClickBtn() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    // Activity and serial travel as one number: id 12 with serial 3 gives 1203. The pairs stay
    // distinct while serials are below 100. The window stays open here;
    // GodTreasureView::updateCell closes it.
    model->getFestivalGift(static_cast<std::uint32_t>(configVO->id * 100 + configVO->RewardSerial()), 0, 1);
}

// ---- daily gifts ----

void LimitGiftCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "buyBtn", [this] { buyBtn(); }, this, "buyBtn");
}

void LimitGiftCell::setData(OpenActConfigPtr vo, int state) {
    if (!vo) return;
    configVO = std::move(vo);
    Engine::GameObject* self = GetGameObject();
    // Every state other than claimed shows the buy button.
    RowView::SetShown(self, "bought", state == kClaimed);
    RowView::SetShown(self, "buyBtn", state != kClaimed);
    RowView::SetShown(self, "vipLabel", configVO->need_vip != 0);
    RowView::SetText(self, "vipLabel", "VIP" + std::to_string(configVO->need_vip));
    RowView::SetText(self, "numLabel", std::to_string(configVO->get_condition));
    RowView::SetText(self, "titleLabel", configVO->text_content);
    RowView::SetText(self, "moneyLabel", configVO->condition_content);
    RowView::SetSprite(self, "box", configVO->serialId % 2 == 1 ? "T_OpenAct_Gift1" : "T_OpenAct_Gift2");
    if (!configVO->row) return;
    // The icons are fixed objects of the cell, matched by index. A good with no icon object, or
    // one that EntryOf cannot read, is skipped.
    for (std::size_t i = 0; i < configVO->row->goods_info.size(); ++i) {
        Engine::GameObject* icon = RowView::Find(self, "icons/" + std::to_string(i));
        const auto entry = EntryOf(configVO->row->goods_info[i]);
        if (auto* cell = icon ? icon->GetComponent<ItemIconNum>() : nullptr; cell && entry)
            cell->SetData(*entry);
    }
}

void LimitGiftCell::buyBtn() {
    // The same packing as for the boxes, but with the config's own serialId: id 7 and serial 2
    // give 702.
    if (OpenActModel* model = OpenActModel::instance; model && configVO)
        model->WonderActivityGetAward(configVO->serialId + configVO->id * 100);
}

void LimitGiftView::setData(OpenActPtr act, bool isCreate) {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !act) return;
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    // Written at once from the model's remaining time, so the label does not wait for the next
    // second's signal.
    RowView::SetText(self, "timeLabel", Text(kLeftText) + Utils::TimeToString::ToHHMMSS(model->lave_time));
    // Subscribes on the first call, and again after updateTime has dropped the listener at zero.
    if (!listener_)
        listener_ =
            OpenActSignal::onCitySecond.AddListener([this](std::uint32_t seconds) { updateTime(seconds); });
    if (isCreate) {
        Engine::GameObject* parent = RowView::Find(self, "cellParent");
        Engine::GameObject* cell = RowView::Find(self, "cellTemplate");
        cells_.clear();
        if (parent && cell) {
            for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
            // The two x positions fix the number of cells at two, named "0" and "1" by the list's
            // size before each is added.
            for (const float x : {34.f, 284.f}) {
                Engine::GameObject* copy = Engine::Object::Instantiate(*cell, parent);
                copy->SetName(std::to_string(cells_.size()));
                copy->SetActive(true);
                copy->SetLocalPosition({x, -56.f, 0.f});
                auto* item = copy->GetComponent<LimitGiftCell>();
                cells_.push_back(item ? item : copy->AddComponent<LimitGiftCell>());
            }
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Day 1 shows activity cells 0 and 1, day 3 shows 4 and 5. An index outside the list is
        // skipped, so that cell is not updated.
        const int index = LimitGiftCellIndex(static_cast<int>(i), actVO->day);
        if (index < 0 || index >= static_cast<int>(actVO->cellList.size())) continue;
        const OpenActCellPtr& cell = actVO->cellList[static_cast<std::size_t>(index)];
        cells_[i]->setData(cell->configVO, cell->state);
    }
}

void LimitGiftView::updateTime(std::uint32_t seconds) {
    // Zero ends the countdown: the label keeps its last text and no more seconds are followed
    // until setData runs again.
    if (seconds == 0) {
        StopFollowing();
        return;
    }
    RowView::SetText(GetGameObject(), "timeLabel", Text(kLeftText) + Utils::TimeToString::ToHHMMSS(seconds));
}

// The reset makes a second call do nothing, as when OnDestroy comes after the countdown has
// already ended.
void LimitGiftView::StopFollowing() {
    if (listener_) OpenActSignal::onCitySecond.RemoveListener(*listener_);
    listener_.reset();
}

void LimitGiftView::OnDestroy() { StopFollowing(); }

// ---- first fight ----

void FirstFightItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClickBtn(); }, this, "OnClickBtn");
}

void FirstFightItem::setData(OpenActConfigPtr vo, int cellState) {
    if (!vo) return;
    configVO = std::move(vo);
    state = cellState;
    Engine::GameObject* self = GetGameObject();
    ShowRewards(RowView::Find(self, "rewards"), RowView::Find(self, "IconTemplate"), *configVO, -110.f, 80.f,
                -4.f, 1.f);
    // Greyed in colour only: the button stays pressable. A claimable row keeps the button's
    // own colour, and its caption the light colour id 0; the others take colour id 8.
    if (Engine::GameObject* button = RowView::Find(self, "btn")) {
        const bool claimable = state == kClaimable;
        if (auto* sprite = button->GetComponent<Engine::UISprite>()) {
            // The template colour is saved on the first call, before the button is ever greyed.
            // Saved later, it could be the grey itself, and a claimable row would never get its
            // colour back.
            if (!buttonColour_) buttonColour_ = sprite->color;
            sprite->color = claimable ? *buttonColour_ : kGreyColour;
        }
        if (auto* label = button->GetComponentAt<Engine::UILabel>("Label"))
            label->color = Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(
                                                       claimable ? kCaptionColourId : kGreyCaptionColourId))
                               .value_or(kNormalColour);
    }
    // The button serves the claimable and not-reached states, the received mark the claimed one;
    // another state would show neither.
    RowView::SetShown(self, "btn", state == kClaimable || state == kNotReached);
    RowView::SetShown(self, "received", state == kClaimed);
}

// No state is checked, so a press on a greyed button sends the request as well.
void FirstFightItem::OnClickBtn() {
    if (OpenActModel* model = OpenActModel::instance; model && configVO)
        model->WonderActivityGetAward(configVO->serialId + configVO->id * 100);
}

void FirstFightView::setData(OpenActPtr act) {
    if (!act || !GetGameObject()) return;
    // Nothing is cloned here: activity cell i fills the ready object "rows/i", and cells without
    // such a row or without a config are passed over.
    for (std::size_t i = 0; i < act->cellList.size(); ++i) {
        Engine::GameObject* row = RowView::Find(GetGameObject(), "rows/" + std::to_string(i));
        auto* item = row ? row->GetComponent<FirstFightItem>() : nullptr;
        if (item && act->cellList[i]->configVO)
            item->setData(act->cellList[i]->configVO, act->cellList[i]->state);
    }
}

} // namespace Vek::Module::Activity
