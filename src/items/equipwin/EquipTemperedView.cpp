/*
 * Drives one tempering session of a piece of equipment, from the opening parameters to the
 * server's answers. DeferShow unpacks the piece and InitView builds the current rows, then
 * UpdateView draws whatever depends on a pending result and is run again after each successful
 * temper. OnTemper and SendConfirm do no more than send requests; the screen changes when the item
 * signals reach TemperComplete or ReplaceComplete. The lock count feeds the gold price, while the
 * mask sent with a temper is read from the rows themselves. A successful replacement blocks the
 * temper and replace buttons through lockBtn_, and its last timer calls InitView again.
 */
#include "items/equipwin/EquipTemperedView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/equipwin/EffectOnce.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipRules.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/QualityName.h"
#include "items/equipwin/TemperRules.h"
#include "items/equipwin/WidgetRefs.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "proto/C_Item_RefConfirm_0x3F.h"
#include "proto/C_Item_Refine_0x3E.h"
#include "ui/framework/MenuManager.h"
#include "ui/util/RuleManager.h"
#include "widgets/effects/TextPopup.h"

#include <any>

namespace Vek::Module::Inventory {

namespace {
constexpr int kRefineReply = 0x3E, kConfirmReply = 0x3F;
constexpr const char* kCurrent = "Current";
constexpr const char* kPending = "Pending";
constexpr const char* kRowTemplate = "RowTemplate";

// A missing entry reads as 0, so an absent or short constant list gives material id 0 and an
// amount of 0 instead of reading past the end.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

} // namespace

EquipTemperedView::EquipTemperedView() = default;
// Only the base part is copied. The row lists hold raw pointers into the original's panels and the
// listener ids belong to the original's subscriptions, so a copy starts with empty fields and
// finds its own parts in Awake.
EquipTemperedView::EquipTemperedView(const EquipTemperedView& other) : CloneableComponent(other) {}
EquipTemperedView::~EquipTemperedView() = default;

// The list is emptied before the container is looked at: its raw pointers must not outlive the
// rows, and a caller without a container still gets an empty list.
void EquipTemperedView::ClearPropPanel(TemperRows& rows, Engine::GameObject* container) {
    rows.clear();
    if (!container) return;
    // Rows die at the end of the frame; they leave the container at once so that rows
    // made in the same frame are laid out alone.
    const std::vector<Engine::GameObject*> children = container->Children();
    // The loop runs over a copy of the child list because detaching a child changes the
    // container's own list.
    for (Engine::GameObject* child : children) {
        child->SetParent(nullptr);
        Engine::Object::Destroy(child);
    }
}

// The piece keeps its attributes in one flat list, propMaxNum places to a group: group 0 is the
// current set and group 1 the pending one. With propMaxNum 5, group 1 starts at index 5 and ends
// before 10, or earlier if the list is shorter. The old rows go first, so a group outside the list
// leaves an empty panel.
void EquipTemperedView::UpdatePropPanel(TemperRows& rows, EquipmentItem& equipment, int group, bool lockable,
                                        Engine::GameObject* container, Engine::GameObject* rowTemplate,
                                        bool emerge, bool showMax) {
    ClearPropPanel(rows, container);
    if (!container || !rowTemplate) return;
    const int first = group * equipment.propMaxNum;
    const int count = static_cast<int>(equipment.props.size());
    if (group < 0 || first >= count) return;
    int made = 0;
    for (int i = first; i < first + equipment.propMaxNum && i < count; ++i) {
        const PropPtr& prop = equipment.props[static_cast<std::size_t>(i)];
        // An empty place does not raise the row counter, so names and fade delays stay without
        // gaps.
        if (!prop || prop->Null) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*rowTemplate, container);
        copy->SetName("Row" + std::to_string(made));
        copy->SetActive(true);
        auto* row = copy->GetComponent<EquipTemperedProp>();
        if (!row) continue;
        // The refine configs run parallel to the attributes and share their index. A place beyond
        // the config list, or with a null config, is drawn with colour 0 and without the top-value
        // mark.
        const auto refine = static_cast<std::size_t>(i);
        const EquipRefineConfig* config =
            refine < equipment.refinepropConfig.size() ? equipment.refinepropConfig[refine] : nullptr;
        row->prop = prop;
        row->color = config ? config->color() : 0;
        row->max = config && config->isMax() != 0;
        row->lockAble = lockable;
        row->showMax = showMax;
        // The delay grows by 0.3 with each row made: the first starts at 0, the third at 2 * 0.3 =
        // 0.6. The row's fields are filled before this call.
        row->UpdateView(emerge, emerge ? static_cast<float>(made) * EquipTemperedProp::kEmergeStep : 0.f);
        rows.push_back(row);
        ++made;
    }
    // Placing waits until the last row exists, so one pass lays out the whole group.
    if (auto* grid = container->GetComponent<Engine::UIGrid>()) grid->Reposition();
}

void EquipTemperedView::Awake() {
    Engine::GameObject* self = GetGameObject();
    consumeLabel_ = self->GetComponentAt<Engine::UILabel>("ConsumeLabel");
    lockConsumeLabel_ = self->GetComponentAt<Engine::UILabel>("LockConsumeLabel");
    ingredientLabel_ = self->GetComponentAt<Engine::UILabel>("IngredientLabel");
    battlePoint_ = self->GetComponentAt<Engine::UILabel>("BattlePoint");
    battlePointGetWidth_ = self->GetComponentAt<Engine::UILabel>("BattlePointGetWidth");
    temperBtn_ = self->FindChild("BtnTemper");
    replaceBtn_ = self->FindChild("BtnReplace");
    successSprite_ = self->FindChild("SuccessSprite");
    containerProp_ = self->FindChild(kCurrent);
    containPropTemp_ = self->FindChild(kPending);
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"BtnClose", [this] { Hide(); }},
                                         {"BtnTemper", [this] { OnTemper(); }},
                                         {"BtnReplace", [this] { OnReplace(); }},
                                         {"BtnRule", [this] { OnRuleBtnDown(); }}});
    // The template itself stays hidden; UpdatePropPanel switches on each copy it makes.
    ShowChild(kRowTemplate, false);
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

// The handlers hold a Ref in place of a bare pointer, so a signal that arrives after the window is
// gone finds nothing and does nothing. The ids are kept for RemoveListener.
void EquipTemperedView::AddListener() {
    const EquipServices* services = EquipServices::current;
    if (!services || !services->items) return;
    const Engine::Ref<EquipTemperedView> ref(this);
    if (services->items->equipRefine)
        temperId_ = services->items->equipRefine->AddListener([ref](bool success) {
            if (EquipTemperedView* view = ref.Get()) view->TemperComplete(success);
        });
    if (services->items->equipRefineConfirm)
        replaceId_ = services->items->equipRefineConfirm->AddListener([ref](bool success) {
            if (EquipTemperedView* view = ref.Get()) view->ReplaceComplete(success);
        });
}

// An id of 0 means no subscription. Both are reset after removal, so a second call removes
// nothing.
void EquipTemperedView::RemoveListener() {
    const EquipServices* services = EquipServices::current;
    if (!services || !services->items) return;
    if (temperId_ && services->items->equipRefine) services->items->equipRefine->RemoveListener(temperId_);
    if (replaceId_ && services->items->equipRefineConfirm)
        services->items->equipRefineConfirm->RemoveListener(replaceId_);
    temperId_ = replaceId_ = 0;
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches the
// stored type exactly, so the opener must pass an ItemPtr even when it holds a more derived
// pointer; the cast to equipment follows here.
void EquipTemperedView::DeferShow() {
    const auto* item =
        parameters && !parameters->empty() ? std::any_cast<ItemPtr>(&parameters->front()) : nullptr;
    auto equipment = item ? std::dynamic_pointer_cast<EquipmentItem>(*item) : nullptr;
    if (!equipment) {
        Core::Debugger::LogWarning("EquipTemperedView: opened without a piece of equipment");
        return;
    }
    InitView(std::move(equipment));
}

// The piece is taken by value, which lets the restart after a replacement pass in equip_ itself:
// the argument is a separate copy by the time it is moved back.
void EquipTemperedView::InitView(std::shared_ptr<EquipmentItem> equipment) {
    equip_ = std::move(equipment);
    if (!equip_) return;
    // The current rows are made anew, none locked: the count of locks starts over with them.
    lockNum_ = 0;
    lockBtn_ = false;
    SetLabel("EquipName", QualityName(*equip_));
    ShowFullPicture(Child("EquipImage"), equip_->FullImage());
    ShowBattlePoint();
    UpdatePropPanel(oldProps_, *equip_, 0, true, containerProp_.Get(), Child(kRowTemplate), false, true);
    // Only the current rows get lock callbacks. They are set after UpdatePropPanel because it
    // makes new row objects on each call; rows rebuilt elsewhere would need them set again.
    for (EquipTemperedProp* row : oldProps_) {
        row->lockEvent = [this] { return LockProp(); };
        row->unlockEvent = [this] { UnLockProp(); };
    }
    ShowChild("TemperEffect", false);
    ShowChild("ReplaceEffect", false);
    // True keeps a pending result that was already there from fading in as if it had just arrived.
    UpdateView(true);
    Core::Debugger::Log("EquipTemperedView: item " + std::to_string(equip_->ItemId()) + " shows " +
                        std::to_string(oldProps_.size()) + " current and " +
                        std::to_string(newProps_.size()) + " pending attributes");
}

// Needs equip_ to be set. The number goes into two labels: one is shown, the other serves
// PlaceBattlePoint as a measure of the width.
void EquipTemperedView::ShowBattlePoint() {
    const int value = equip_->HasTempProps() ? equip_->RefineBattlePoint() : equip_->BattlePoint();
    SetText(battlePoint_, std::to_string(value));
    SetText(battlePointGetWidth_, std::to_string(value));
}

void EquipTemperedView::UpdateView(bool firstTime) {
    if (!equip_) return;
    const bool pending = equip_->HasTempProps();
    Engine::GameObject* button = temperBtn_.Get();
    // The temper button stands in the middle when alone and moves to the right when the replace
    // button joins it.
    if (Engine::GameObject* place = Child(pending ? "RightBtnPos" : "MidBtnPos"); place && button)
        button->SetLocalPosition(place->LocalPosition());
    if (replaceBtn_) replaceBtn_->SetActive(pending);
    if (pending) {
        UpdatePropPanel(newProps_, *equip_, 1, false, containPropTemp_.Get(), Child(kRowTemplate), !firstTime,
                        true);
        SetArrows();
    } else {
        ClearPropPanel(newProps_, containPropTemp_.Get());
    }
    ShowChild("NullLabel", !pending);
    // Relies on the measuring label already holding the new number, which ShowBattlePoint or
    // TemperComplete has written before.
    PlaceBattlePoint();
    const EquipServices* services = EquipServices::current;
    // Entry 0 of this constant is the material's item id, entry 1 the amount one temper uses.
    const auto material = services ? services->Constant(kMaterialConst) : std::vector<std::int32_t>{};
    SetText(lockConsumeLabel_, std::to_string(LockGold()));
    SetText(consumeLabel_, std::to_string(At(material, 1)));
    SetText(ingredientLabel_,
            std::to_string(services ? services->Held(static_cast<std::uint32_t>(At(material, 0))) : 0));
    SetLabel("GoldLabel", std::to_string(services ? services->Gold() : 0));
    if (successSprite_) successSprite_->SetActive(false);
}

// Rows are paired by position, up to the shorter list. A higher colour earns the up arrow whatever
// the value; at equal colour a greater value does, so 12 against 10 points up, while 10 against 10
// makes no call.
void EquipTemperedView::SetArrows() {
    for (std::size_t i = 0; i < oldProps_.size() && i < newProps_.size(); ++i) {
        const EquipTemperedProp& current = *oldProps_[i];
        EquipTemperedProp& next = *newProps_[i];
        if (next.color < current.color) next.ShowArrow(false);
        if (next.color > current.color || next.Value() > current.Value()) next.ShowArrow(true);
    }
}

// The width comes from the measuring label because the visible number is still counting up after a
// temper, and its own width would shift the pair. Only x is changed; the labels keep their height.
void EquipTemperedView::PlaceBattlePoint() {
    Engine::UILabel* number = battlePoint_.Get();
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointText");
    Engine::UILabel* width = battlePointGetWidth_.Get();
    if (!number || !caption || !width) return;
    const EquipRules::PairPlace place = EquipRules::CentredPair(0, caption->width(), width->width(), 8);
    auto move = [](Engine::UILabel* label, int x) {
        Engine::Vector3 at = label->GetGameObject()->LocalPosition();
        at.x = static_cast<float>(x);
        label->GetGameObject()->SetLocalPosition(at);
    };
    move(number, place.left);
    move(caption, place.right);
}

std::int32_t EquipTemperedView::LockGold() const {
    const EquipServices* services = EquipServices::current;
    return services ? TemperRules::TemperGold(services->Constant(kGoldConst), lockNum_) : 0;
}

// Called by a row that wants to lock; the result tells it whether it may. MayLock is given the
// count before this lock, and the count rises only on success. The price label follows the
// increment because LockGold reads lockNum_.
bool EquipTemperedView::LockProp() {
    const EquipServices* services = EquipServices::current;
    if (!equip_ || !services ||
        !TemperRules::MayLock(services->Constant(kLockConst), equip_->EquipGrade(), lockNum_))
        return false;
    ++lockNum_;
    SetText(lockConsumeLabel_, std::to_string(LockGold()));
    return true;
}

// The floor at 0 keeps a stray unlock from making the count, and with it the price, negative.
void EquipTemperedView::UnLockProp() {
    if (lockNum_ > 0) --lockNum_;
    SetText(lockConsumeLabel_, std::to_string(LockGold()));
}

// Built from the rows' own flags in row order, not from lockNum_; a null row counts as unlocked.
std::uint32_t EquipTemperedView::LockMask() const {
    std::vector<bool> locked;
    for (const EquipTemperedProp* row : oldProps_) locked.push_back(row && row->locked);
    return TemperRules::LockMask(locked);
}

void EquipTemperedView::OnTemper() {
    const EquipServices* services = EquipServices::current;
    // lockBtn_ is set while a finished replacement plays, when the rows on screen no longer match
    // the piece.
    if (lockBtn_ || !equip_ || !services) return;
    const auto material = services->Constant(kMaterialConst);
    const TemperRules::TemperStock stock{
        .tempersUsed = services->items ? services->items->EquipTemperTimes() : 0,
        .tempersMax = services->ConstantFirst(kTempersConst),
        .material = services->Held(static_cast<std::uint32_t>(At(material, 0))),
        .materialNeed = At(material, 1),
        .gold = services->Gold(),
        .goldNeed = LockGold(),
    };
    // The rules return the number of the message to show, or nothing when the temper may go ahead.
    // The gold need already includes the locks held now.
    if (const auto refusal = TemperRules::TemperRefusal(stock)) {
        services->Message(*refusal);
        return;
    }
    if (!services->packets) return;
    Core::PB::C_Item_Refine_0x3E request;
    request.uniqueId = equip_->UniqueId();
    request.lockmask(LockMask());
    // Nothing on screen changes here; the new pending rows are drawn when the refine signal calls
    // TemperComplete.
    services->packets->Session().Proto(request).Wait({kRefineReply}).Exec();
    Core::Debugger::Log("EquipTemperedView: temper of item " + std::to_string(equip_->ItemId()) +
                        " with lock mask " + std::to_string(LockMask()));
}

// A failed temper leaves the window as it was. On success the current rows are not rebuilt, so the
// player's locks and their price carry over to the next temper.
void EquipTemperedView::TemperComplete(bool success) {
    if (!success || !equip_) return;
    PlayOnce(Child("TemperEffect"), this);
    const int value = equip_->HasTempProps() ? equip_->RefineBattlePoint() : equip_->BattlePoint();
    SetText(battlePointGetWidth_, std::to_string(value));
    // The number counts up to the new battle point, then the counter goes again.
    if (Engine::UILabel* number = battlePoint_.Get()) {
        auto* popup = number->GetGameObject()->AddComponent<Effects::TextRandomPopup>();
        popup->lable = number;
        // The end callback is added before the number is handed over, and it holds a Ref so that a
        // counter already gone is not touched.
        popup->popupEnd.push_back([ref = Engine::Ref<Effects::TextRandomPopup>(popup)] {
            if (Effects::TextRandomPopup* done = ref.Get()) done->Destroy();
        });
        popup->text(std::to_string(value));
    }
    // False lets the new pending rows fade in one after another.
    UpdateView(false);
}

// One message serves both answers: with index 0 set the pending attributes replace the current
// ones, with index left unset they are discarded.
void EquipTemperedView::SendConfirm(bool replace) {
    const EquipServices* services = EquipServices::current;
    if (!equip_ || !services || !services->packets) return;
    Core::PB::C_Item_RefConfirm_0x3F request;
    request.itemid = equip_->UniqueId();
    if (replace) request.index(0);
    services->packets->Session().Proto(request).Wait({kConfirmReply}).Exec();
    Core::Debugger::Log(std::string("EquipTemperedView: pending attributes ") +
                        (replace ? "replace the current ones" : "discarded"));
}

void EquipTemperedView::OnReplace() {
    const EquipServices* services = EquipServices::current;
    if (lockBtn_ || !equip_ || !services) return;
    // Asks only if an unlocked current row has colour 7 or more. A locked row of colour 7 or an
    // unlocked one of colour 6 goes straight to the request.
    const bool costly = std::any_of(oldProps_.begin(), oldProps_.end(), [](const EquipTemperedProp* row) {
        return row && !row->locked && row->color >= kHighColour;
    });
    if (!costly) {
        SendConfirm(true);
        return;
    }
    // A confirmed question closes the window before sending, whereas the direct path above keeps
    // it open. HideThis is used because Hide would ask about the pending result.
    services->Ask(kAskReplaceMessage, [ref = Engine::Ref<EquipTemperedView>(this)] {
        if (EquipTemperedView* view = ref.Get()) {
            view->HideThis();
            view->SendConfirm(true);
        }
    });
}

// Three timers run in a chain, each started by the one before: the success picture shows at 1.5,
// the old rows go at 2.4 and InitView rebuilds the window at 3.4 after the answer. Each step looks
// the window up again through the Ref and ends the chain if it is gone. The buttons stay blocked
// until the rows are cleared.
void EquipTemperedView::ReplaceComplete(bool success) {
    if (!success) return;
    lockNum_ = 0;
    lockBtn_ = true;
    PlayOnce(Child("ReplaceEffect"), this);
    const Engine::Ref<EquipTemperedView> ref(this);
    Core::CallUtil::Instance().SetTimeOut(
        [ref] {
            EquipTemperedView* view = ref.Get();
            if (!view) return;
            if (view->successSprite_) view->successSprite_->SetActive(true);
            Core::CallUtil::Instance().SetTimeOut(
                [ref] {
                    EquipTemperedView* cleared = ref.Get();
                    if (!cleared) return;
                    ClearPropPanel(cleared->oldProps_, cleared->containerProp_.Get());
                    cleared->lockBtn_ = false;
                    Core::CallUtil::Instance().SetTimeOut(
                        [ref] {
                            // InitView draws the piece as it now stands, and its UpdateView hides
                            // the success picture again.
                            if (EquipTemperedView* restarted = ref.Get())
                                restarted->InitView(restarted->equip_);
                        },
                        kRestartDelay);
                },
                kClearDelay);
        },
        kSuccessDelay);
}

// Without a pending result the window closes at once. Otherwise it stays open until the player
// agrees, and the discard is sent after closing.
void EquipTemperedView::Hide() {
    if (!equip_ || !equip_->HasTempProps()) {
        HideThis();
        return;
    }
    const EquipServices* services = EquipServices::current;
    if (!services) return;
    services->Ask(kAskDiscardMessage, [ref = Engine::Ref<EquipTemperedView>(this)] {
        if (EquipTemperedView* view = ref.Get()) {
            view->HideThis();
            view->SendConfirm(false);
        }
    });
}

// Calls the base version by name; the override would put the question again.
void EquipTemperedView::HideThis() { Window::Hide(); }

void EquipTemperedView::OnRuleBtnDown() { Rule::RuleManager::OpenRule(kRuleType); }

// Gives null for a missing part, so callers test the result before use.
Engine::GameObject* EquipTemperedView::Child(const std::string& path) const {
    return GetGameObject()->FindChild(path);
}

// A missing label is skipped in silence, so a mistyped path shows up only as text that never
// changes.
void EquipTemperedView::SetLabel(const std::string& path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void EquipTemperedView::ShowChild(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = Child(path)) child->SetActive(shown);
}

} // namespace Vek::Module::Inventory
