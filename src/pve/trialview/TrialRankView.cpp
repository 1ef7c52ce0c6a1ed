/*
 * Shows the trial's rank list together with the player's own rank and progress. The mediator
 * listens for the rank reply and requests it; the reply goes to InitView, which feeds the list,
 * whose cells draw one player each through TrialRankItem::source. Progress comes from the model as
 * soon as the window is shown, while the own rank is written only when a reply arrives.
 */
#include "pve/trialview/TrialRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/trial/TrialModel.h"
#include "pve/trialview/TrialRules.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CellNames.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Trial {
namespace {

// A digit the atlas does not hold still takes room, so the number stays readable.
constexpr int kMissingSpriteWidth = 28, kRankSpriteDepth = 30;

} // namespace

// ---- a ranked player ----

void TrialRankItem::source(const RankedPlayer& value) {
    // Players are compared by pointer, so a player object changed in place does not redraw its
    // cell; UpdateView has to be called for that.
    if (!value || value == player_) return;
    player_ = value;
    UpdateView();
}

void TrialRankItem::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    if (!player_ || !self) return;
    if (auto* icon = CommonUI::PlayerIcon::On(self->FindChild("playerIcon"))) icon->player(player_);
    SetLabel(self, "nameLabel", player_->StepAndName());
    SetLabel(
        self, "trialLevelLabel",
        Text(kLevelText) + " " + Text(kFloorText) + std::to_string(player_->params1) + Text(kFloorEndText));
    // The rank is the low 32 bits of params2; anything above them is cut off, so 0x100000007 gives
    // rank 7.
    const int rank = static_cast<int>(player_->params2 & 0xFFFFFFFFu);
    MakeRankSprite(rank);
    SetRankBack(rank);
    SetSprite(self, "flag", "T_CommonUI_SmallCountryFlag" + std::to_string(player_->faction));
}

void TrialRankItem::SetRankBack(int rank) { SetSprite(GetGameObject(), "background", RankBack(rank)); }

void TrialRankItem::MakeRankSprite(int rank) {
    Engine::GameObject* self = GetGameObject();
    // A cell can be given another player, so the sprites of its previous rank go first.
    // DestroyImmediate removes them at once, before the new ones are made under the same parent.
    for (const Engine::Ref<Engine::GameObject>& made : list_)
        if (Engine::GameObject* object = made.Get()) Engine::Object::DestroyImmediate(object);
    list_.clear();
    Engine::GameObject* back = self->FindChild("background");
    auto* backSprite = back ? back->GetComponent<Engine::UISprite>() : nullptr;
    const Engine::AtlasPtr atlas = backSprite ? backSprite->atlas : nullptr;
    // RankSprites lays the digits out with the same widths that size the sprites below, so both
    // must come from this one function or the digits would overlap or drift apart.
    const auto widthOf = [&atlas](const std::string& name) {
        const Engine::UISpriteData* data = atlas ? atlas->GetSprite(name) : nullptr;
        return data ? data->width : kMissingSpriteWidth;
    };
    for (const RankSprite& made : RankSprites(rank, widthOf)) {
        Engine::GameObject* object = Engine::GameObject::Create(made.name, self);
        auto* sprite = object->AddComponent<Engine::UISprite>();
        sprite->atlas = atlas;
        sprite->spriteName = made.name;
        sprite->depth(kRankSpriteDepth);
        sprite->width(widthOf(made.name));
        sprite->height(widthOf(made.name));
        sprite->MakePixelPerfect();
        object->SetLocalPosition({static_cast<float>(made.x), 0.f, 0.f});
        list_.emplace_back(object);
    }
}

// ---- the list ----

void TrialRankList::Configure() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* item = self->FindChild("itemTemplate");
    if (item) item->SetActive(false);
    ProxyList::Configure();
    // Two prefabs are in play: the list's cellPrefab carries the proxy, and the proxy's own
    // cellPrefab is the hidden template from which the visible row is made.
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<TrialRankItemProxy>() : nullptr)
        proxy->cellPrefab = item;
}

void TrialRankList::UpdateCells() {
    ProxyList::UpdateCells();
    Widgets::NameCellsByPlace(cells, "");
}

// ---- the mediator ----

TrialRankMediator::TrialRankMediator(TrialRankView& view)
    : ranksignal_(TrialViewPorts::Current().updateRank) {
    // The listener holds a Ref instead of the bare view, so a reply that comes after the window is
    // destroyed finds null and does nothing.
    const Engine::Ref<TrialRankView> ref(&view);
    if (ranksignal_)
        listener_ = ranksignal_->AddListener([ref](const RankList& players) {
            if (TrialRankView* shown = ref.Get()) shown->InitView(players);
        });
    // The request follows the subscription, so even a reply dispatched during the call would reach
    // the window.
    if (TrialModel* model = Model()) model->RequestRankData();
}

TrialRankMediator::~TrialRankMediator() {
    // The signal is kept from construction, so the listener is removed from the very signal it was
    // added to, whatever the ports hold by now.
    if (ranksignal_) ranksignal_->RemoveListener(listener_);
}

// ---- the window ----

void TrialRankView::Awake() {
    OnClick(
        GetGameObject(), "btnClose", [this] { Close(); }, this, "Close");
    Window::Awake();
    Dungeon::RegisterWithMediators(*this);
}

void TrialRankView::Show() {
    Window::Show();
    UpdateSelfInfo();
}

void TrialRankView::UpdateSelfInfo() {
    const TrialModel* model = Model();
    if (!model) return;
    // The record level is the fallback for step 0 and for a step without an entry in StepLevels.
    // Otherwise the entry less one is shown: an entry of 12 gives 11.
    int progress = model->RecordLevel();
    if (model->trialStep != 0) {
        const auto level = model->StepLevels().find(model->trialStep);
        if (level != model->StepLevels().end()) progress = level->second - 1;
    }
    SetLabel(GetGameObject(), "labelProg", Text(kFloorText) + std::to_string(progress) + Text(kFloorEndText));
}

void TrialRankView::InitView(const RankList& players) {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* list = self->FindChild("list"))
        if (auto* rows = list->GetComponent<TrialRankList>()) rows->source(players);
    const TrialModel* model = Model();
    // The own rank is read from the model, not searched for in `players`. Rank 0, which also
    // stands in when there is no model, shows the unranked text.
    const int rank = model ? model->SelfRank() : 0;
    SetLabel(self, "labelRank",
             rank == 0 ? Text(kUnrankedText) : Text(kFloorText) + std::to_string(rank) + Text(kRankEndText));
}

void TrialRankView::Close() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

void TrialRankView::OnDestroy() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDestroy();
}

} // namespace Vek::Module::Trial
