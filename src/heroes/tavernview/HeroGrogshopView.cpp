/*
 * Draws the tavern window from the tavern model and turns its clicks into recruit requests through
 * the window ports. Awake wires the buttons, Init ties the redraws to showing, and Start creates
 * the mediator, whose listeners then call SetTavernData, SetGoldTimeleft and play. A recruit click
 * passes its checks, ends in OnClickLuck and leaves through the recruit port; the result comes
 * back as a call of play. Kind 0 is the common recruit and kind 1 the gold one. Ports, model and
 * child objects may be missing, so they are tested before use.
 */
#include "heroes/tavernview/HeroGrogshopView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/TavernCards.h"
#include "heroes/tavernview/TavernNotices.h"
#include "heroes/tavernview/TavernRules.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/controls/PressControls.h"
#include "widgets/icons/ItemCost.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Hero {

namespace {
TavernWindowPorts* Ports() { return TavernWindowPorts::current; }

// A cost cell of the window; its parts are its children "icon" (a texture), "countLabel"
// and "hintLabel", taken on first use.
CommonUI::ItemCostCell* CostCell(Engine::GameObject* root, const std::string& path) {
    auto* cell = root->GetComponentAt<CommonUI::ItemCostCell>(path);
    // countLabel doubles as the mark of a cell whose parts are already taken, so a cell without
    // that child is searched again on every call.
    if (!cell || cell->countLabel) return cell;
    Engine::GameObject* node = cell->GetGameObject();
    cell->icon = node->GetComponentAt<Engine::UITexture>("icon");
    cell->countLabel = node->GetComponentAt<Engine::UILabel>("countLabel");
    cell->hintLabel = node->GetComponentAt<Engine::UILabel>("hintLabel");
    return cell;
}

// Runs `draw` on the cell of the main screen and on its twin of the card screen.
template <class Draw>
void OnCellAndTwin(Engine::GameObject* root, const std::string& cell, Draw draw) {
    for (const std::string& path : {cell, cell + "_card"})
        if (CommonUI::ItemCostCell* found = CostCell(root, path)) draw(*found);
}

// The same item again (the pack's own stack) is redrawn: its count may have changed.
void ShowCostTwice(Engine::GameObject* root, const std::string& cell,
                   const std::shared_ptr<CommonUI::Item>& item) {
    // With no item the cells keep what they showed before; they are not cleared.
    if (!item) return;
    OnCellAndTwin(root, cell, [&item](CommonUI::ItemCostCell& found) {
        if (found.MItem() == item)
            found.UpdateView();
        else
            found.MItem(item);
    });
}

void HintTwice(Engine::GameObject* root, const std::string& cell, int text) {
    OnCellAndTwin(root, cell, [text](CommonUI::ItemCostCell& found) {
        if (found.hintLabel) found.hintLabel->text(Text(text));
    });
}
} // namespace

void HeroGrogshopView::Awake() {
    Engine::GameObject* root = GetGameObject();
    OnClick(
        this, root, "closeButton", [this] { Hide(); }, "Close");
    OnClick(
        this, root, "normal_one_btn", [this] { OnClickCommonOnce(); }, "OnClickCommonOnce");
    OnClick(
        this, root, "normal_auto_btn", [this] { OnClickAuto(); }, "OnClickAuto");
    OnClick(
        this, root, "gold_one_btn", [this] { OnClickGoldOnce(); }, "OnClickGoldOnce");
    OnClick(
        this, root, "gold_ten_btn", [this] { OnClickGoldTen(); }, "OnClickGoldTen");
    OnClick(
        this, root, "dirBtn", [this] { OpenHeroDir(); }, "OpenHeroDir");
    Window::Awake();
}

void HeroGrogshopView::Init() {
    Window::Init();
    OnShow.Add([this] {
        // Asks for fresh state first, then draws what the model holds now; a reply that arrives
        // afterwards redraws through the mediator's infoSignal listener.
        if (TavernWindowPorts* ports = Ports(); ports && ports->askState) ports->askState();
        SetDataOnce();
        SetTavernData();
    });
    OnDeferShow.Add([this] { SetDataOnce(); });
}

void HeroGrogshopView::Start() {
    Window::Start();
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "labelGoldFreeCount", false);
    ShowChild(root, "tipView", false);
    if (Engine::GameObject* tip = root->FindChild("tipBtn")) {
        auto* pressed = tip->GetComponent<Widgets::LongPressedHandler>();
        if (!pressed) pressed = tip->AddComponent<Widgets::LongPressedHandler>();
        pressed->OnLongPressHandler = [root] { ShowChild(root, "tipView", true); };
        pressed->OnPressUpHandler = [root] { ShowChild(root, "tipView", false); };
    }
    HeroGrogshopModel* model = TavernModel();
    const bool soulGems = model && model->CURRENCY == HeroGrogshopModel::kSoulGemCurrency;
    ShowChild(root, "moneyItemView", soulGems);
    ShowChild(root, "moneyItemView_Gold", !soulGems);
    UpdateAutoBtn();
    if (model) mediator_ = std::make_unique<HeroGrogshopMediator>(*this, *model);
}

void HeroGrogshopView::OnDestroy() {
    Clean();
    Window::OnDestroy();
}

void HeroGrogshopView::Clean() {
    // The listeners go before the countdown is cleaned, so nothing the model raises from here on
    // can redraw a window that is being destroyed.
    mediator_.reset();
    if (HeroGrogshopModel* model = TavernModel()) model->CleanTime();
}

void HeroGrogshopView::SetDataOnce() {
    Engine::GameObject* root = GetGameObject();
    HintTwice(root, "itemCommonOnceCost", kCommonCostText);
    HintTwice(root, "itemCommonOnceCount", kCommonCountText);
    if (HeroGrogshopModel* model = TavernModel()) {
        ShowCostTwice(root, "itemCommonOnceCost", model->CommonCostItem());
        ShowCostTwice(root, "itemGoldOnceCost", model->GoldCostItemForOnce());
        ShowCostTwice(root, "itemGoldTenCost", model->GoldCostItemForTen());
    }
    setLeftBtnCircle();
}

void HeroGrogshopView::SetTavernData() {
    HeroGrogshopModel* model = TavernModel();
    if (!model) return;
    SetGoldNum(model->GetGoldSpecialNum(model->goldSummonCount), model->goldSummonCount);
    SetGoldTimeleft(model->leftTime());
    ShowCostTwice(GetGameObject(), "itemCommonOnceCount", model->CommonItem());
    setLeftBtnCircle();
}

void HeroGrogshopView::SetGoldNum(int num, int count) {
    for (const char* notice : {"getReward", "getReward_once", "getReward_ten"})
        if (auto* reward = GetGameObject()->GetComponentAt<HeroGrogshopGetReward>(notice))
            reward->SetGoldNum(num, count);
    SetLabel(GetGameObject(), "countLabel", std::to_string(count));
}

// Called on every timeChange as well as on a full redraw. Zero or less counts as free: at 1 the
// clock and the price still show, at 0 both are hidden and the caption changes to the free one.
// The isFree_ set here is what later lets BuyGold pass a single recruit without enough money.
void HeroGrogshopView::SetGoldTimeleft(int seconds) {
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "labelTimeleft", Clock(seconds));
    isFree_ = seconds < 1;
    ShowChild(root, "labelTimeleft", !isFree_);
    if (!isFree_) ShowChild(root, "labelGoldFreeCount", false);
    const std::string caption = Text(isFree_ ? kFreeCaptionText : kGoldCaptionText);
    // The caption is written only when it differs, since this runs on each timer signal and the
    // text depends on isFree_.
    if (LabelText(root, "labelGoldOnceButtonLabel") != caption)
        SetLabel(root, "labelGoldOnceButtonLabel", caption);
    ShowChild(root, "itemGoldOnceCost", !isFree_);
}

std::int64_t HeroGrogshopView::Tokens() const {
    HeroGrogshopModel* model = TavernModel();
    const auto stack = model ? model->CommonItem() : nullptr;
    return stack ? stack->Count() : 0;
}

void HeroGrogshopView::setLeftBtnCircle() {
    const std::int64_t tokens = Tokens();
    ShowChild(GetGameObject(), "leftBtnCircle", tokens >= 1);
    // At zero the text is left as it was, because the badge around it is hidden.
    if (tokens >= 1) SetLabel(GetGameObject(), "leftBtnCircle/leftgetRewardNum", std::to_string(tokens));
}

bool HeroGrogshopView::isCanAuto() const {
    TavernWindowPorts* ports = Ports();
    return CommonButtonsOf(ports && ports->accountLevel ? ports->accountLevel() : 0, Tokens()).showAuto;
}

void HeroGrogshopView::UpdateAutoBtn() {
    TavernWindowPorts* ports = Ports();
    const CommonButtons buttons =
        CommonButtonsOf(ports && ports->accountLevel ? ports->accountLevel() : 0, Tokens());
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "normal_auto_btn", buttons.showAuto);
    if (Engine::GameObject* autoButton = root->FindChild("normal_auto_btn"))
        autoButton->SetLocalPosition(buttons.autoAt);
    if (Engine::GameObject* one = root->FindChild("normal_one_btn")) one->SetLocalPosition(buttons.one);
}

// Every recruit goes through here, including one confirmed in the soul gem dialog, so all the
// recruit buttons share one click gate. A click the gate refuses is dropped, not queued.
void HeroGrogshopView::OnClickLuck(int kind, int count) {
    TavernWindowPorts* ports = Ports();
    if (!clicks_.Accept(ports && ports->realTime ? ports->realTime() : 0.f)) return;
    if (ports && ports->recruit) ports->recruit(kind, count);
}

// Guards the gold recruits only; the common buttons go straight to OnClickLuck. Without the
// dungeon port the answer is no, and the message is shown if its port is set.
bool HeroGrogshopView::check() const {
    TavernWindowPorts* ports = Ports();
    if (ports && ports->dungeonLevelPassed && ports->dungeonLevelPassed(dungeonPass)) return true;
    if (ports && ports->showMessage) ports->showMessage(kDungeonMessage, {}, nullptr);
    return false;
}

std::int64_t HeroGrogshopView::Balance() const {
    TavernWindowPorts* ports = Ports();
    HeroGrogshopModel* model = TavernModel();
    if (!ports) return 0;
    const bool soulGems = model && model->CURRENCY == HeroGrogshopModel::kSoulGemCurrency;
    // The same currency test as in Start picks the purse, so the board shown and the balance
    // checked agree while CURRENCY stays the same; no model means gold.
    const auto& read = soulGems ? ports->soulGems : ports->gold;
    return read ? read() : 0;
}

// A shortfall in gold is refused; one in soul gems asks to go on, and the server decides.
void HeroGrogshopView::BuyGold(int count, int price) {
    // A negative rc carries the amount missing: at -30 the soul gem dialog below gets 30 for both
    // of its arguments. Zero passes.
    const std::int64_t rc = CheckCurrency(Balance(), price);
    // The free recruit covers a single one only, so ten need the full price even when the
    // countdown has run out.
    if (rc >= 0 || (count == 1 && isFree_)) {
        OnClickLuck(1, count);
        return;
    }
    TavernWindowPorts* ports = Ports();
    HeroGrogshopModel* model = TavernModel();
    if (!ports || !ports->showMessage) return;
    if (!model || model->CURRENCY != HeroGrogshopModel::kSoulGemCurrency) {
        ports->showMessage(kNoGoldMessage, {}, nullptr);
        return;
    }
    const std::string shortfall = std::to_string(-rc);
    ports->showMessage(kSoulGemMessage, {shortfall, shortfall}, [this, count] { OnClickLuck(1, count); });
}

void HeroGrogshopView::OnClickGoldOnce() {
    if (!check()) return;
    HeroGrogshopModel* model = TavernModel();
    BuyGold(1, model ? model->goldCost : 0);
}

void HeroGrogshopView::OnClickGoldTen() {
    HeroGrogshopModel* model = TavernModel();
    // Despite its name the flag blocks when true: a card's Look sets it and onFlyEndState clears
    // it, so ten more cannot be bought while a card is held up for a look.
    if (model && model->isCanClickBtn) return;
    if (!check()) return;
    BuyGold(10, model ? model->tenGetPrice : 0);
}

void HeroGrogshopView::OpenHeroDir() {
    if (TavernWindowPorts* ports = Ports(); ports && ports->openMenu) ports->openMenu(kDirectoryMenu);
}

void HeroGrogshopView::play(int kind, const std::vector<HeroPtr>& heroes) {
    if (TavernWindowPorts* ports = Ports(); ports && ports->playSound)
        ports->playSound("audio_HeroGrogshop_button");
    // The sound and the auto button come first because they apply to every result, including kinds
    // above 1 and results without heroes, which end early.
    UpdateAutoBtn();
    if (kind > 1) return;
    if (heroes.empty() || !heroes.front()) {
        // A success without heroes: nothing to deal.
        Core::Debugger::LogWarning("HeroGrogshopView: a recruit result of kind " + std::to_string(kind) +
                                   " without heroes");
        return;
    }
    // Kind 0 deals heroes[0] alone, whatever else the list holds. For kind 1 the size decides: one
    // hero goes to Once_right, ten go to Ten_right.
    if (kind == 0)
        playCardOnceLeft(heroes[0]);
    else if (heroes.size() == 1)
        playCardOnceRight(heroes[0]);
    else
        playCardTenRight(heroes);
}

void HeroGrogshopView::playCardOnceLeft(const HeroPtr& hero) {
    if (auto* effect = GetGameObject()->GetComponentAt<HeroGroshopEffect>("Once_left"))
        effect->PlayCardOnceLeft(hero);
}

void HeroGrogshopView::playCardOnceRight(const HeroPtr& hero) {
    if (auto* effect = GetGameObject()->GetComponentAt<HeroGroshopEffect>("Once_right"))
        effect->PlayCardOnceRight(hero);
}

void HeroGrogshopView::playCardTenRight(const std::vector<HeroPtr>& heroes) {
    if (auto* effect = GetGameObject()->GetComponentAt<HeroGroshopEffect>("Ten_right"))
        effect->PlayCardTenRight(heroes);
}

} // namespace Vek::Module::Hero
