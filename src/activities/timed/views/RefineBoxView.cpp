/*
 * Draws the refine box of an activity and sends its info, refine and take requests through
 * OpenActModel. The model owns the box state; setData subscribes to its signals and asks for fresh
 * data, and updateCards redraws everything from that state. A refine press goes through an
 * optional confirmation to Refine, while a box press opens the tips panel, whose open button leads
 * to the take request. The goods taken come back through RefineBoxTakeSignal and are shown as a
 * reward list. Two fields link these steps: isPlayerEffect asks the next redraw to play the
 * effect, and timeStamp carries the cooldown's seconds from updateCards to the second tick.
 */
#include "activities/timed/views/RefineBoxView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/RewardIcons.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemNum.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "ui/util/RuleManager.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

// TakeRewardWords lists goods of these two kinds one by one; the others stay as one stack.
constexpr int kEquipmentRough = 3, kJewelRough = 5;
constexpr const char* kRefineCountText = "精炼次数：";
constexpr const char* kBoxesLeftText = "剩余宝箱:";
// The look of a good not yet obtained, applied by RefineBoxCell::CreateItem.
constexpr float kDimBrightness = 0.8f, kDimSaturation = 0.3f, kDimContrast = 1.f;

// A good is packed in one word: the low 16 bits are the item id, the bits above them the count.
// 0x303E9 is item 1001 (0x3E9) with a count of 3.
int ItemIdOf(std::uint64_t word) { return static_cast<int>(word & 0xFFFF); }
std::uint64_t CountOf(std::uint64_t word) { return word >> 16; }
// The shift binds tighter than the OR, so no brackets are needed. The id must fit in 16 bits, or
// it would run into the count.
std::uint64_t Word(int id, std::uint64_t count) { return static_cast<std::uint64_t>(id) | count << 16; }

OpenActConfigManager* Configs() { return OpenActConfigManager::instance; }

void ShowItem(Engine::GameObject* icon, std::uint64_t word) {
    // The count can take 48 bits but is handed on as an int, so it is capped first; a plain cast
    // could turn a huge count negative.
    if (auto* cell = icon ? icon->GetComponent<ItemIconNum>() : nullptr)
        cell->SetData(Inventory::ItemNum::Create(
            ItemIdOf(word), static_cast<int>(std::min<std::uint64_t>(CountOf(word), INT32_MAX))));
}

} // namespace

// Splits stacks of the two listed kinds into single goods for the reward list and keeps the input
// order. Item 1001 with count 3 becomes three words of count 1. A count of 0 of such a kind adds
// nothing, while other kinds pass through unchanged, even at 0.
std::vector<std::uint64_t> TakeRewardWords(const std::vector<std::uint64_t>& items,
                                           const std::function<std::optional<int>(int itemId)>& rough) {
    std::vector<std::uint64_t> list;
    for (const std::uint64_t word : items) {
        const int id = ItemIdOf(word);
        const std::uint64_t count = CountOf(word);
        const std::optional<int> kind = rough(id);
        // An empty optional differs from both numbers, so an item of unknown kind is kept as one
        // stack.
        if (kind != kEquipmentRough && kind != kJewelRough) {
            list.push_back(word);
            continue;
        }
        // The cap keeps a huge count from filling the list with entries.
        const std::uint64_t singles = std::min<std::uint64_t>(count, kMaxUnitEntries);
        for (std::uint64_t n = 0; n < singles; ++n) list.push_back(Word(id, 1));
        // What exceeds the cap goes into one last word, so the total count is preserved.
        if (count > singles) list.push_back(Word(id, count - singles));
    }
    return list;
}

// The difference is taken unsigned and then read as signed, so a cooldown already over comes out
// negative instead of huge. With rbTime 60 and rbTimeStamp 1000, now 1030 gives 30 and now 1070
// gives -10.
int RefineCooldownLeft(const RefineBoxVO& box, std::uint32_t now) {
    return static_cast<std::int32_t>(box.rbTime + box.rbTimeStamp - now);
}

// ---- a good ----

void RefineBoxCell::CreateItem(bool ig) {
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "countLabel",
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(CountOf(vo.uItem))));
    RowView::SetSprite(self, "image", AssetOf(ItemIdOf(vo.uItem)));
    // The mark needs both the box taken (ig) and this good obtained; the backgrounds below follow
    // the good alone.
    RowView::SetShown(self, "got", ig && vo.isGet);
    RowView::SetShown(self, "bg1", !vo.isGet);
    RowView::SetShown(self, "bg2", vo.isGet);
    Engine::GameObject* image = RowView::Find(self, "image");
    if (!image) return;
    image->SetActive(true);
    auto* effect = image->GetComponent<Widgets::ColorEffect>();
    if (!effect) effect = image->AddComponent<Widgets::ColorEffect>();
    // Both branches are needed because the cell is reused: a good dimmed in one redraw must get
    // its normal colours back once obtained.
    if (vo.isGet)
        effect->ToNormal(false);
    else
        effect->ToHSL(false, kDimBrightness, kDimSaturation, kDimContrast);
}

// ---- the open-box panel ----

void RFBItemIcon::SetCount(std::int64_t count) {
    RowView::SetText(GetGameObject(), "jwLabel", Utils::StringUtils::NumToString(count));
}

void RefineBoxTips::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "openBtn", [this] { OnClickOpen(); }, this, "OnClickOpen");
    RowView::OnClick(
        self, "closeBtn",
        [this] {
            // The action is looked up at the press, not when the handler is registered, so the
            // view can set it later, in its Start.
            if (actionClose) actionClose();
        },
        this, "OnClickClose");
}

// Lists only the obtained goods and keeps the confirmation rule for OnClickOpen. The rule is
// stored even when the list or its template is not found.
void RefineBoxTips::setData(const RefineBoxVO& vo, const std::string& line, std::vector<int> mstr) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* list = RowView::Find(self, "list");
    Engine::GameObject* icon = RowView::Find(self, "iconTemplate");
    ask = std::move(mstr);
    if (list && icon) {
        for (Engine::GameObject* child : list->Children()) Engine::Object::DestroyImmediate(child);
        // Counted before the loop because each icon's place depends on how many there will be in
        // total.
        const int lit = static_cast<int>(std::count_if(vo.items.begin(), vo.items.end(),
                                                       [](const RefineBoxVOVO& good) { return good.isGet; }));
        int b = 0;
        for (const RefineBoxVOVO& good : vo.items) {
            if (!good.isGet) continue;
            Engine::GameObject* copy = Engine::Object::Instantiate(*icon, list);
            copy->SetName(std::to_string(b));
            copy->SetActive(true);
            // The index moves on only for icons really placed, so goods that were not obtained
            // leave no holes in the row.
            copy->SetLocalPosition({RefineTipX(b++, lit), 0.f, 0.f});
            ShowItem(copy, good.uItem);
            if (auto* item = copy->GetComponent<RFBItemIcon>())
                item->SetCount(static_cast<std::int64_t>(CountOf(good.uItem)));
        }
    }
    RowView::SetText(self, "lineLabel", "*" + line);
}

void RefineBoxTips::OnClickOpen() {
    const auto open = [this] {
        if (actionOpen) actionOpen();
    };
    // The first number switches the question on and the second is the message to ask: {1, 20} asks
    // message 20 first, while {0, 20}, {1} and an empty list open at once. The size check comes
    // first so that ask[1] exists.
    if (ask.size() >= 2 && ask[0] != 0)
        Sysmsg::SysmsgManager::Execute(ask[1], [open](int) { open(); });
    else
        open();
}

// ---- the view ----

void RefineBoxView::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "refineBtn", [this] { OnClickRefine(); }, this, "OnClickRefine");
    RowView::OnClick(
        self, "box", [this] { OnClickBox(); }, this, "OnClickBox");
    RowView::OnClick(
        self, "toggle", [this] { OnClickToggle(); }, this, "OnClickToggle");
    RowView::OnClick(
        self, "ruleBtn", [] { Rule::RuleManager::OpenRule(kRuleId); }, this, "OnClickRule");
}

void RefineBoxView::Start() {
    const OpenActModel* model = OpenActModel::instance;
    // The tick_ check keeps a single second listener; OnDestroy removes it.
    if (model && model->timeManager && !tick_)
        tick_ = model->timeManager->OnSecond.AddListener([this] { OnCountDown(); });
    if (Engine::GameObject* panel = RowView::Find(GetGameObject(), "tips"))
        if (auto* tips = panel->GetComponent<RefineBoxTips>()) {
            // The panel knows nothing of the model: its two buttons call back into this view,
            // which hides it and sends the request.
            tips->actionOpen = [this] { OnTipOpen(); };
            tips->actionClose = [this] { OnTipClose(); };
        }
    RowView::SetShown(GetGameObject(), "tips", false);
    FollowPresses();
}

// The effect plays on activation, so left active it would start again when the view is next
// enabled.
void RefineBoxView::OnDisable() { RowView::SetShown(GetGameObject(), "effect", false); }

void RefineBoxView::FollowPresses() {
    Engine::GameObject* cells = RowView::Find(GetGameObject(), "cells");
    if (!cells) return;
    for (Engine::GameObject* object : cells->Children()) {
        auto* cell = object->GetComponent<RefineBoxCell>();
        if (!cell) continue;
        auto* press = object->GetComponent<Widgets::LongPressedHandler>();
        if (!press) press = object->AddComponent<Widgets::LongPressedHandler>();
        // Kept as a reference that can be tested later, since a cell may be destroyed before the
        // view.
        presses_.emplace_back(press);
        // The good is read from the cell at the time of the press, so the handler set once in
        // Start still shows the right item after updateCards has changed the cell. An id of 0
        // shows no tips.
        press->OnLongPressHandler = [cell] {
            const std::uint64_t word = cell->vo.uItem;
            if (OpenActModel* model = OpenActModel::instance; model && ItemIdOf(word) != 0)
                model->ports.showTips(ItemIdOf(word),
                                      static_cast<int>(std::min<std::uint64_t>(CountOf(word), INT32_MAX)),
                                      cell->GetGameObject(), 0);
        };
        press->OnPressUpHandler = [] {
            if (OpenActModel* model = OpenActModel::instance) model->ports.hideTips();
        };
    }
}

void RefineBoxView::UnfollowPresses() {
    // The cells may go before the view: only those still alive are told.
    for (const Engine::Ref<Widgets::LongPressedHandler>& ref : presses_)
        if (Widgets::LongPressedHandler* press = ref.Get()) {
            // The handlers are emptied but the components stay on their cells.
            press->OnLongPressHandler = nullptr;
            press->OnPressUpHandler = nullptr;
        }
    presses_.clear();
}

void RefineBoxView::OnTipOpen() {
    RowView::SetShown(GetGameObject(), "tips", false);
    // Only the request is sent here; the goods are shown when RefineBoxTakeSignal reaches
    // OnRBTake.
    if (OpenActModel* model = OpenActModel::instance) model->SendC_FineTreasure_Take_0xA52();
}

void RefineBoxView::OnTipClose() { RowView::SetShown(GetGameObject(), "tips", false); }

void RefineBoxView::setData(OpenActPtr vo) {
    OpenActModel* model = OpenActModel::instance;
    if (!vo || !model) return;
    actVO = std::move(vo);
    // The list is empty only before the first call, so calling setData again does not add second
    // listeners.
    if (listeners_.empty()) {
        listeners_.emplace_back(&OpenActSignal::RefineBoxSignal,
                                OpenActSignal::RefineBoxSignal.AddListener([this] { updateCards(); }));
        listeners_.emplace_back(&OpenActSignal::RefineBoxTakeSignal,
                                OpenActSignal::RefineBoxTakeSignal.AddListener(
                                    [this](const std::vector<std::uint64_t>& items) { OnRBTake(items); }));
    }
    RowView::SetShown(GetGameObject(), "tips", false);
    model->Send_FineTreasure_Info_0xA50();
    // Cleared before the draw, so that showing the view does not play the refine effect. This draw
    // uses what the model already holds, and RefineBoxSignal brings a later one.
    isPlayerEffect = false;
    updateCards();
}

bool RefineBoxView::SkipConfirm() const {
    const OpenActModel* model = OpenActModel::instance;
    return model && model->GetRFBSaveInt() != 0;
}

// Redraws the whole view from the model and may run at any time after setData. Without a config
// manager the limit and price are 0, and a limit of 0 counts as refined out.
void RefineBoxView::updateCards() {
    const OpenActModel* model = OpenActModel::instance;
    Engine::GameObject* self = GetGameObject();
    if (!model || !self) return;
    const RefineBoxVO& box = model->refineBoxVO();
    const OpenActConfigManager* configs = Configs();
    const int limit = configs ? configs->refineLimit() : 0;
    RowView::SetShown(self, "toggle/check", SkipConfirm());
    RowView::SetText(self, "refineBtn/Label", std::to_string(configs ? configs->refinePrice() : 0));
    RowView::SetText(self, "countLabel",
                     std::string(kRefineCountText) + std::to_string(box.count) + "/" + std::to_string(limit));
    RowView::SetText(self, "title1", actVO && actVO->config ? actVO->config->text_content : std::string());
    RowView::SetText(self, "title2", configs ? configs->refineTitle() : std::string());
    RowView::SetShown(self, "boxCountLabel", box.boxCount != 0);
    RowView::SetText(self, "boxCountLabel", std::string(kBoxesLeftText) + std::to_string(box.boxCount));
    const int remaining = RefineCooldownLeft(box, model->ports.serverNow());
    // The cooldown shows only after a box was taken and while more boxes remain; with none left
    // there is nothing to wait for.
    const bool cooling = remaining >= 1 && box.isBoxGet && box.boxCount != 0;
    // Seconds left, counted down by OnCountDown; 0 means no cooldown, and the box's collider below
    // depends on it.
    timeStamp = cooling ? remaining : 0;
    RowView::SetShown(self, "timeLabel", cooling);
    if (cooling)
        RowView::SetText(self, "timeLabel",
                         Utils::TimeToString::ToMMSS(static_cast<std::uint32_t>(remaining)));
    if (isPlayerEffect) {
        if (Engine::GameObject* effect = RowView::Find(self, "effect")) {
            // Switched off and on again so that an effect still active from the last refine starts
            // over.
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    // The flag serves one redraw; later ones stay without the effect until Refine sets it again.
    isPlayerEffect = false;
    for (std::size_t i = 0; i < box.items.size(); ++i) {
        Engine::GameObject* cellObject = RowView::Find(self, "cells/" + std::to_string(i));
        auto* cell = cellObject ? cellObject->GetComponent<RefineBoxCell>() : nullptr;
        if (!cell) continue;
        cell->vo = box.items[i];
        cell->CreateItem(box.isBoxGet);
    }
    RowView::SetSprite(self, "box", box.boxCount != 0 ? "T_RefineBox_CloseBox" : "T_RefineBox_OpenBox");
    // Refining ends when the box is taken or the limit is reached. With a limit of 10 and a count
    // of 10, an untaken box shows "refinedOut" and a taken one "opened"; the button is hidden in
    // both cases.
    const bool refineDone = box.isBoxGet || static_cast<int>(box.count) >= limit;
    RowView::SetShown(self, "refineBtn", !refineDone);
    RowView::SetShown(self, "opened", box.isBoxGet);
    RowView::SetShown(self, "refinedOut", refineDone && !box.isBoxGet);
    Engine::GameObject* boxObject = RowView::Find(self, "box");
    auto* pulse = boxObject ? boxObject->GetComponent<Engine::TweenScale>() : nullptr;
    auto* collider = boxObject ? boxObject->GetComponent<Engine::UICollider>() : nullptr;
    if (!pulse || !collider) return;
    // Starts from a still, pressable box, then the cases below change it. During the cooldown it
    // cannot be pressed. An untaken box pulses and can be pressed if boxes remain. A taken box
    // without a cooldown keeps this start, and isClick turns its presses away.
    pulse->SetEnabled(false);
    collider->SetEnabled(true);
    if (timeStamp > 0) {
        collider->SetEnabled(false);
    } else if (!box.isBoxGet) {
        pulse->SetEnabled(true);
        pulse->ResetToBeginning();
        collider->SetEnabled(box.boxCount != 0);
    }
}

// The common gate for refining and for opening the box: the box must not be taken and rbTime must
// be 0.
bool RefineBoxView::isClick() const {
    const OpenActModel* model = OpenActModel::instance;
    return model && !model->refineBoxVO().isBoxGet && model->refineBoxVO().rbTime == 0;
}

void RefineBoxView::Refine() {
    // Set before the request goes out, so that the redraw it leads to finds the flag.
    isPlayerEffect = true;
    if (OpenActModel* model = OpenActModel::instance) model->Send_FineTreasure_Refine_0xA51();
}

void RefineBoxView::OnClickRefine() {
    // Cleared first, so a press that is turned away or a question left unanswered does not leave
    // the effect waiting for an unrelated redraw.
    isPlayerEffect = false;
    if (!isClick()) return;
    if (SkipConfirm())
        Refine();
    else
        Sysmsg::SysmsgManager::Execute(kRefineConfirm, [this](int) { Refine(); });
}

void RefineBoxView::OnClickToggle() {
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    const bool on = !SkipConfirm();
    // The choice is saved through the model, where SkipConfirm reads it back; the check mark is
    // updated directly, without redrawing the view.
    model->SetRFBSaveInt(on ? 1 : 0);
    RowView::SetShown(GetGameObject(), "toggle/check", on);
}

// Takes nothing yet: it fills the panel with the goods obtained so far. Without configs the line
// and the ask list are empty, so the panel's open button then acts without a question.
void RefineBoxView::OnClickBox() {
    isPlayerEffect = false;
    const OpenActModel* model = OpenActModel::instance;
    if (!isClick() || !model) return;
    RowView::SetShown(GetGameObject(), "tips", true);
    if (Engine::GameObject* panel = RowView::Find(GetGameObject(), "tips"))
        if (auto* tips = panel->GetComponent<RefineBoxTips>()) {
            const OpenActConfigManager* configs = Configs();
            tips->setData(model->refineBoxVO(), configs ? configs->refineOpenLine() : std::string(),
                          configs ? configs->refineOpenAsk() : std::vector<int>{});
        }
}

void RefineBoxView::OnRBTake(const std::vector<std::uint64_t>& items) {
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    // An empty take still opens the list; its close redraws the box.
    model->ports.showRewardList(TakeRewardWords(items, model->ports.itemRough), {}, {},
                                [this] { updateCards(); });
}

// The text is written before the value is lowered: from a timeStamp of 3, successive ticks write
// 3, 2, 1 and then 0. A hidden label stops the count, and the box stays as drawn until the next
// updateCards.
void RefineBoxView::OnCountDown() {
    Engine::GameObject* label = RowView::Find(GetGameObject(), "timeLabel");
    if (!label || !label->ActiveSelf()) return;
    RowView::SetText(GetGameObject(), "timeLabel",
                     Utils::TimeToString::ToMMSS(static_cast<std::uint32_t>(std::max(timeStamp, 0))));
    timeStamp = std::max(timeStamp - 1, 0);
}

// The signals and the time manager can outlive this view, and their callbacks capture it, so all
// of them are removed here. tick_ is reset even if the model is already gone.
void RefineBoxView::OnDestroy() {
    UnfollowPresses();
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    const OpenActModel* model = OpenActModel::instance;
    if (tick_ && model && model->timeManager) model->timeManager->OnSecond.RemoveListener(*tick_);
    tick_.reset();
}

} // namespace Vek::Module::Activity
