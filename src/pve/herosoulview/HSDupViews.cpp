/*
 * Draws the boss window, its reward list and the battle result from HSDupModel and the battle
 * record. The boss window asks the model for info when shown and draws only when the model's
 * completion callback runs; that redraw also asks the model to open the battle result. The result
 * window takes a battle through UpdataReward, after which Update drives the damage bar while the
 * loot runs separately through the optional intro into the income list. Rows in both lists are
 * clones of a "cell" template and are rebuilt in full on each refresh. The windows share no state
 * of their own beyond the model and the HSDupViewPorts hooks.
 */
#include "pve/herosoulview/HSDupViews.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetForePlay.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/herosoulview/UIProgressBarPre.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemIncomeList.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::HeroSoulDup {
namespace {

using Dungeon::DestroyChildren;
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::Text;

std::string HeroName(std::uint32_t heroId) {
    // With no hook set the name is empty, so titles still come out with the stage alone.
    const auto& name = HSDupViewPorts::Current().heroName;
    return name ? name(static_cast<int>(heroId)) : std::string();
}

std::string Coloured(std::string_view colour, const std::string& text) {
    // Coloured("E88d21", "5") gives "[E88d21]5[-]". UpdataReward nests one such pair inside
    // another, so each opening tag needs its own closing one.
    return "[" + std::string(colour) + "]" + text + "[-]";
}

std::vector<std::shared_ptr<CommonUI::Item>> Icons(const std::vector<Inventory::ItemPtr>& items) {
    // A vector of one pointer type does not convert to a vector of another, so the pointers are
    // converted one by one. The items themselves are shared, not copied.
    return {items.begin(), items.end()};
}

// A full-screen backdrop covers the view with a margin, whatever the screen's shape.
void CoverScreen(Engine::GameObject* root, std::string_view path) {
    auto* widget = root->GetComponentAt<Engine::UIWidget>(path);
    if (!widget) return;
    const Engine::Vector2 view = UI::MUIRootModel::ActualViewSize();
    // The cast drops any fraction, which the 5 extra units more than make up: 1333.5 becomes 1338.
    widget->width(static_cast<int>(view.x) + 5);
    widget->height(static_cast<int>(view.y) + 5);
}

} // namespace

HSDupViewPorts& HSDupViewPorts::Current() {
    // Created on the first call and shared from then on, so a hook set through this reference is
    // seen by every window.
    static HSDupViewPorts ports;
    return ports;
}

// ---- ranking row ----

void HSDupItem::UpdataCell(CommonUI::CommonPlayer* player, int rank) {
    // A null player hides the four parts and returns before UpdataRank, so a padding row gets no
    // rank sprites.
    Engine::GameObject* self = GetGameObject();
    for (const char* part : {"label", "countryIcon", "playerName", "playerHart"})
        SetShown(self, part, player);
    if (!player) return;
    if (Engine::GameObject* flag = self->FindChild("countryIcon"))
        if (auto* sprite = flag->GetComponent<Engine::UISprite>())
            sprite->spriteName = "T_CommonUI_SmallCountryFlag" + std::to_string(player->faction);
    SetLabel(self, "playerName", player->StepAndName());
    // params1 is read as hundredths of a percent, so 1234 is shown as "12.34%".
    SetLabel(self, "playerHart", HartPercent(player->params1));
    UpdataRank(rank);
}

void HSDupItem::UpdataRank(int rank) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("rankContainer");
    Engine::GameObject* prefab = self->FindChild("num");
    // The old sprites go first because the number of them varies: rank 12 takes two digits, while
    // rank 3 takes one medal.
    DestroyChildren(container);
    if (!container || !prefab) return;
    for (const RankSprite& place : RankSprites(rank)) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName(place.sprite);
        // The copy is switched on explicitly, so the "num" template itself can stay inactive.
        copy->SetActive(true);
        copy->SetLocalPosition({place.x, 0.f, 0.f});
        copy->SetLocalScale({place.scale, place.scale, 1.f});
        if (auto* sprite = copy->GetComponent<Engine::UISprite>()) sprite->spriteName = place.sprite;
    }
}

// ---- boss window ----

void HSDupView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "btn", [this] { ChallengeBossClick(); }, this, "ChallengeBossClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "ColseHSDup");
    OnClick(
        self, "rewardBtn", [this] { CheckRewardClick(); }, this, "CheckRewardClick");
    bossAvatar_ = self->GetComponentAt<CommonUI::UIAvatar>("bossAvatar");
    // Both handlers are in place before the base class's Awake runs. They do the work of a show
    // and a hide, including the model subscription.
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
    Window::Awake();
}

void HSDupView::OnDestroy() {
    // A window destroyed while shown leaves the model's info callback too.
    OnEventHide();
    Window::OnDestroy();
}

void HSDupView::OnEventShow() {
    HSDupModel* model = HSDupModel::instance;
    if (!model) return;
    // A completion_ of 0 means not subscribed, so a repeated show does not add a second callback.
    // Subscribing comes before the request, so even an answer that arrives at once is drawn.
    if (completion_ == 0) completion_ = model->HeroSoulDupCompeletl.Add([this] { HerSoulDupCompelet(); });
    model->CToSHeroSoulInfo();
}

void HSDupView::OnEventHide() {
    if (HSDupModel* model = HSDupModel::instance; model && completion_ != 0)
        model->HeroSoulDupCompeletl.Remove(completion_);
    // Cleared even when the model is already gone. A stale number would make the next show skip
    // its subscription.
    completion_ = 0;
    if (auto* avatar = bossAvatar_.Get()) avatar->Clean();
}

void HSDupView::HerSoulDupCompelet() {
    HSDupModel* model = HSDupModel::instance;
    // Without a boss there is nothing to draw, and the window keeps what it showed before.
    if (!model || !model->boss) return;
    bossData = *model->boss;
    const HSDupBossData& boss = *bossData;
    Engine::GameObject* self = GetGameObject();
    // Rank 0 stands for a player who is not ranked and is replaced by a text.
    SetLabel(self, "myRank", boss.myRank == 0 ? Text(kNotRankedText) : std::to_string(boss.myRank));
    SetLabel(self, "myHartPre", HartPercent(boss.myHart));
    SetLabel(self, "bossName", std::to_string(boss.stage) + Text(kStageText) + HeroName(boss.bossId));
    if (auto* avatar = bossAvatar_.Get()) avatar->UpdateView(static_cast<int>(boss.bossId), true, false);
    // The button and its label exclude each other: zero damage offers the attack, anything above
    // zero shows the label.
    SetShown(self, "btn", boss.myHart == 0);
    SetShown(self, "btnLabel", boss.myHart != 0);
    UpdataRankList();
    // Comes last, after the boss window has been redrawn with the new standing.
    model->OpenRewardView();
}

void HSDupView::UpdataRankList() {
    HSDupModel* model = HSDupModel::instance;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* list = self->FindChild("listPanel");
    Engine::GameObject* prefab = self->FindChild("cell");
    // Cleared before the checks, so a model without a boss leaves an empty list rather than old
    // rows.
    DestroyChildren(list);
    if (!model || !model->boss || !list || !prefab) return;
    const auto& players = model->boss->plays;
    // Two players still give four rows, the last two without a player; seven players give seven.
    const int rows = std::max(static_cast<int>(players.size()), kMinRows);
    for (int i = 0; i < rows; ++i) {
        Engine::GameObject* row = Engine::Object::Instantiate(*prefab, list);
        row->SetName("row" + std::to_string(i));
        row->SetActive(true);
        // Rows run downwards from kRowTop: row 0 lies at -40, row 1 at -115 and row 2 at -190.
        row->SetLocalPosition({0.f, kRowTop - kRowStep * static_cast<float>(i), 0.f});
        // The rank is the position in the list plus one, so the order of plays is the ranking.
        // Rows past its end get a null player.
        if (auto* item = row->GetComponent<HSDupItem>())
            item->UpdataCell(
                i < static_cast<int>(players.size()) ? players[static_cast<std::size_t>(i)].get() : nullptr,
                i + 1);
        // The first rows fade in one after another, over 0.2, 0.4, 0.6 and 0.8 seconds; later rows
        // skip the fade and are visible at once.
        if (i >= kFadedRows) continue;
        if (Engine::TweenAlpha* fade =
                Engine::TweenAlpha::Begin(row, 0.2f * static_cast<float>(i) + 0.2f, 1.f)) {
            // Begin is given the final alpha of 1, so the start is set here. Setting the current
            // value to 0 as well keeps the row from showing at full alpha before the fade starts.
            fade->from = 0.f;
            fade->value(0.f);
        }
    }
}

void HSDupView::CheckRewardClick() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(HSDRewardListView::kMenuId);
}

void HSDupView::ChallengeBossClick() {
    // Only sends the request. The button gives way to its label when a later info carries damage
    // above zero.
    if (HSDupModel* model = HSDupModel::instance) model->CToSHeroSoulAttack();
}

// ---- reward list ----

void HSDRewardCell::UpdataCell(const HSDRewardConfig* row, int index) {
    HSDupModel* model = HSDupModel::instance;
    if (!row) return;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "hartAndRankLabel",
             Text(index != 0 ? kRankText : kHartText) + Coloured("E88d21", row->describe()));
    // The configured number goes through the model to get the count to show. The label and the
    // item below use the same count, which is 0 without a model.
    const int count = model ? model->GetNowUseRewardNUm(row->goodsNum()) : 0;
    SetLabel(self, "rewardLabel", " x" + std::to_string(count));
    auto* factory = Inventory::ItemFactory::instance.get();
    const auto item = factory ? factory->MakeItem(row->goodsId(), count) : nullptr;
    // Both labels are already written by now, so a reward whose item cannot be made still shows
    // its condition and count.
    if (!item) return;
    if (auto* bigItem = self->GetComponentAt<CommonUI::ItemIcon>("bigItem")) {
        bigItem->ToolTipsEnable(true);
        bigItem->SetMouseEnable(true);
        bigItem->AutoRefresh(true);
        // The count stands in the label beside the icon.
        bigItem->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
        bigItem->MItem(item);
    }
    if (auto* smallItem = self->GetComponentAt<CommonUI::UIImage>("smallItem"))
        smallItem->AssetName(item->AssetName());
    if (auto* bg = self->GetComponentAt<Engine::UIWidget>("bg")) bg->height(40);
}

void HSDRewardListView::Awake() {
    OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "OnCloseListView");
    OnDeferShow.Add([this] { OnEventShow(); });
    Window::Awake();
}

void HSDRewardListView::OnEventShow() {
    // Rebuilt on every show because a cell works out its count only once, when it is filled.
    UpdataList();
    CoverScreen(GetGameObject(), "fullScreen");
}

void HSDRewardListView::UpdataList() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* prefab = self->FindChild("cell");
    HSDupModel* model = HSDupModel::instance;
    // The position in this table is also the index handed to each cell: 0 picks the damage text, 1
    // the rank text. Swapping the two entries would swap the texts too.
    const std::pair<const char*, const std::vector<const HSDRewardConfig*>*> lists[] = {
        {"leftList", model ? &model->hartRewardConfigs : nullptr},
        {"rightList", model ? &model->rankRewardConfigs : nullptr}};
    for (int side = 0; side < 2; ++side) {
        Engine::GameObject* list = self->FindChild(lists[side].first);
        DestroyChildren(list);
        // Each side stands alone: a missing list on one side does not stop the other from being
        // filled.
        if (!list || !prefab || !lists[side].second) continue;
        const auto& rows = *lists[side].second;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Engine::GameObject* row = Engine::Object::Instantiate(*prefab, list);
            row->SetName("row" + std::to_string(i));
            row->SetActive(true);
            // With a step of 112, row 0 lies at -56 and row 2 at -280.
            row->SetLocalPosition({0.f, kRowTop - kRowStep * static_cast<float>(i), 0.f});
            // The row and its big icon drag the list.
            Widgets::DragScrollOnto(row, list->GetComponent<Engine::UIScrollView>());
            if (auto* cell = row->GetComponent<HSDRewardCell>()) cell->UpdataCell(rows[i], side);
        }
    }
}

// ---- battle reward ----

void HSDRewardView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "OnCloseReward");
    barTween = Engine::Ref<Engine::TweenPosition>(self->GetComponentAt<Engine::TweenPosition>("barPre"));
    // Held still until the fill ends; Update then resets it and plays it.
    if (Engine::TweenPosition* tween = barTween.Get()) tween->SetEnabled(false);
    auto* list = self->GetComponentAt<CommonUI::ItemIncomeList>("incomList");
    // The close of the loot sequence: once the income list has finished, the button appears.
    if (list) list->OnComplete.Add([this] { ShowButton(); });
    forplay =
        Engine::Ref<Inventory::ItemGetForePlay>(self->GetComponentAt<Inventory::ItemGetForePlay>("forplay"));
    if (Inventory::ItemGetForePlay* intro = forplay.Get())
        intro->OnComplete = [this] {
            // The parts are looked up again when the intro ends, since that happens long after
            // Awake. The loot is read back from the intro, which was given it in UpDataItem.
            Inventory::ItemGetForePlay* played = forplay.Get();
            auto* incoming = GetGameObject()->GetComponentAt<CommonUI::ItemIncomeList>("incomList");
            if (played && incoming) incoming->Income(Icons(played->Items()));
        };
    Window::Awake();
}

void HSDRewardView::ShowButton() {
    Engine::GameObject* button = GetGameObject()->FindChild("btn");
    if (!button) return;
    button->SetActive(true);
    if (auto* fade = button->GetComponent<Engine::TweenAlpha>()) {
        // Rewound first, so the fade also plays from its start when the window is used for another
        // battle.
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void HSDRewardView::UpdataReward(const Battle::BattleVO& battle, const HSDupBossData& boss) {
    Engine::GameObject* self = GetGameObject();
    vo = battle;
    bossData = boss;
    // The window is reused: every battle starts its own fill from an empty bar.
    if (boss.myHart < kFillFrom) {
        // Below kFillFrom there is no fill: zero hit points make Filling false and Update leaves
        // the bar alone. A share of 750 puts it at 0.075 straight away, with the button already
        // visible.
        fill_.Reset(0, boss.myHart);
        SetBar(static_cast<float>(boss.myHart) / 10000.f);
        SetShown(self, "btn", true);
    } else {
        SetBar(0.f);
        fill_.Reset(battle.resultVO.bossMaxHp, boss.myHart);
        // Hidden until the income list completes and calls ShowButton.
        SetShown(self, "btn", false);
        // With zero hit points Reset leaves nothing to fill and Update would never move the bar,
        // so the share is set here.
        if (!fill_.Filling()) SetBar(static_cast<float>(boss.myHart) / 10000.f);
    }
    const std::string named =
        Coloured("ee73f3", std::to_string(boss.stage) + Text(kStageText) + HeroName(boss.bossId));
    // If formatting fails, the line falls back to the coloured stage and boss name alone.
    const std::string line = Utils::StringUtils::Format(Text(kHartText), {named}).value_or(named);
    SetLabel(self, "bossHartLabel", Coloured("d7bd70", line));
    CoverScreen(self, "fullScreen");
    CoverScreen(self, "fullScreen2");
    const auto& owned = HSDupViewPorts::Current().ownedHeroName;
    // An unset hook counts as a hero the player does not own, and the head image is then not
    // touched.
    const std::optional<std::string> ownName = owned ? owned(static_cast<int>(boss.bossId)) : std::nullopt;
    if (auto* head = ownName ? self->GetComponentAt<CommonUI::UIImage>("headImage") : nullptr)
        head->AssetName(*ownName);
    UpDataItem();
}

void HSDRewardView::UpDataItem() {
    auto* list = GetGameObject()->GetComponentAt<CommonUI::ItemIncomeList>("incomList");
    auto* factory = Inventory::ItemFactory::instance.get();
    // The list is required even when an intro is present, because the intro hands its items on to
    // it.
    if (!list || !factory) return;
    if (!vo) return;
    std::vector<Inventory::ItemPtr> items;
    // Each word describes one item; a word the factory makes nothing from is skipped.
    for (const std::uint64_t word : vo->resultVO.loots)
        if (auto item = factory->MakeItem(word)) items.push_back(std::move(item));
    // With an intro the items reach the list later, through the OnComplete set in Awake. Without
    // one they go there directly.
    if (Inventory::ItemGetForePlay* intro = forplay.Get())
        intro->Play(std::move(items));
    else
        list->Income(Icons(items));
}

void HSDRewardView::Update() {
    Window::Update();
    // On the frame that ends the fill, Advance brings the value up to its goal, so the next frame
    // returns here and the tween is started once per fill.
    if (!fill_.Filling()) return;
    const HSDRewardFill::Step step = fill_.Advance(Engine::Time::DeltaTime());
    SetBar(step.bar);
    if (step.ended)
        if (Engine::TweenPosition* tween = barTween.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}

void HSDRewardView::SetBar(float value) {
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("barPre")) bar->value(value);
}

float HSDRewardView::Bar() const {
    // Read from the widget rather than from fill_, so it reports what is displayed, or 0 when
    // there is no bar.
    const auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("barPre");
    return bar ? bar->value() : 0.f;
}

void RegisterHSDupTemplateComponents() {
    // These full names are separate from the short ones TypeName returns, so changing one does not
    // change the other.
    UI::RegisterTemplateComponent<HSDupView>("Vek.Module.HeroSoulDup.HSDupView");
    UI::RegisterTemplateComponent<HSDupItem>("Vek.Module.HeroSoulDup.HSDupItem");
    UI::RegisterTemplateComponent<HSDRewardView>("Vek.Module.HeroSoulDup.HSDRewardView");
    UI::RegisterTemplateComponent<HSDRewardListView>("Vek.Module.HeroSoulDup.HSDRewardListView");
    UI::RegisterTemplateComponent<HSDRewardCell>("Vek.Module.HeroSoulDup.HSDRewardCell");
    UI::RegisterTemplateComponent<UIProgressBarPre>("Vek.Module.HeroSoulDup.UIProgressBarPre");
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    // The reward window's head image; other windows may have named the class first.
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
}

} // namespace Vek::Module::HeroSoulDup
