/*
 * Connects the ranking window's left list, right list and siege board to the shared rank model.
 * Showing the window registers listeners and the click callback, and hiding or destroying it takes
 * them off again. A click switches the visible board and sends a request; the model's two actions
 * then lead to the Refersh methods, which redraw from the model.
 */
#include "nationwar/rank/NationWarRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "nationwar/rank/NationWarRewardPanelView.h"
#include "nationwar/rank/SiegeRankCell.h"
#include "player/account/UserData.h"
#include "social/ranklist/NWRankModel.h"
#include "social/ranklist/NWRightList.h"
#include "social/ranklist/RLLeftList.h"
#include "social/ranklist/RLRightList.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistServices.h"

namespace Vek::Module::NationWar {
namespace {

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = root->FindChild(path)) target->SetActive(shown);
}

} // namespace

void NationWarRankView::Awake() {
    // Services set beforehand win over the shared ones.
    if (!services) services = Ranklist::RanklistServices::current;
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"closeButton", [this] { CloseRankView(); }},
                                         {"rewardButton", [this] { OpenNationWarRewordPanel(); }}});
    Window::Awake();
}

void NationWarRankView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
}

void NationWarRankView::OnDestroy() {
    // The listeners and the click callback capture this, so they must be gone before the window
    // is, even if it is destroyed while shown.
    OnEventHide();
    Window::OnDestroy();
}

// Resolved anew on each call; without services or a model the result is null, which callers have
// to handle.
NWRankModel* NationWarRankView::RankModel() const {
    Ranklist::RanklistModel* model = services ? services->model.get() : nullptr;
    return model ? model->nationWarRankModel() : nullptr;
}

Ranklist::RLLeftList* NationWarRankView::leftList() const {
    return GetGameObject()->GetComponentAt<Ranklist::RLLeftList>(kLeftPath);
}

Ranklist::RLRightList* NationWarRankView::rightList() const {
    return GetGameObject()->GetComponentAt<Ranklist::RLRightList>(kRightPath);
}

void NationWarRankView::OnEventShow() {
    // Clears earlier registrations first, so two shows in a row do not leave a listener registered
    // twice.
    OnEventHide();
    if (NWRankModel* model = RankModel()) {
        // Remembers the model the listener handles belong to, so hiding removes them from that one
        // without asking the services again.
        followed_ = model;
        pageListener_ = model->NationWarRankAction.AddListener([this] { RefershUpdate(); });
        boardListener_ = model->NationWarSiegeAction.AddListener([this] { RefershSiegeUpdate(); });
    }
    if (Ranklist::RLRightList* right = rightList()) {
        right->services = services;
        right->addEvent();
        right->OnclickCell = [this](std::uint32_t type, std::uint32_t version) {
            OnClickCell(type, version);
        };
    }
    if (Ranklist::RLLeftList* left = leftList())
        if (followed_) left->ResetDdate(&followed_->ranklsit());
}

// May run with nothing registered, as on the first show or on destruction after a hide: followed_
// is null then and the removals are skipped.
void NationWarRankView::OnEventHide() {
    if (followed_) {
        followed_->NationWarRankAction.RemoveListener(pageListener_);
        followed_->NationWarSiegeAction.RemoveListener(boardListener_);
        followed_ = nullptr;
    }
    if (Ranklist::RLRightList* right = rightList()) {
        right->OnclickCell = nullptr;
        right->ClearEvent();
    }
    if (Ranklist::RLLeftList* left = leftList()) left->RemoveEvent();
}

// The two ports are checked separately, so without closeMenu the reward panel opens and this
// window stays.
void NationWarRankView::OpenNationWarRewordPanel() {
    const RewardPanelPorts& ports = RewardPanelPorts::Current();
    if (ports.openMenu) ports.openMenu(NationWarRewardPanelView::kMenuId);
    if (ports.closeMenu) ports.closeMenu(kMenuId);
}

// Without a close port the window hides itself directly.
void NationWarRankView::CloseRankView() {
    if (const auto& close = RewardPanelPorts::Current().closeMenu)
        close(kMenuId);
    else
        Hide();
}

// Shows one of three boards: the right list for ordinary types, and for the siege type the siege
// board when IsOpenNW is set or the union board when it is not. The siege request goes to the
// nation-war model and the others to the general ranklist model, both with ThpRank; without the
// model the board still switches but nothing is requested.
void NationWarRankView::OnClickCell(std::uint32_t type, std::uint32_t version) {
    Engine::GameObject* self = GetGameObject();
    const bool siege = type == NWRankModel::kSiegeType;
    SetShown(self, kRightPath, !siege);
    SetShown(self, kSiegePath, siege && IsOpenNW);
    SetShown(self, kUnionPath, siege && !IsOpenNW);
    if (siege) {
        if (NWRankModel* model = RankModel()) model->CToSNationWar_Siege(static_cast<std::uint32_t>(ThpRank));
    } else if (Ranklist::RanklistModel* model = services ? services->model.get() : nullptr) {
        model->CToSRanklist(type, version, static_cast<std::uint32_t>(ThpRank));
    }
}

void NationWarRankView::RefershUpdate() {
    // The nation-war list takes the rank model; if that component is absent, the plain right list
    // at the same path is reset with null.
    if (auto* board = GetGameObject()->GetComponentAt<NWRightList>(kRightPath))
        board->ResetRightList(RankModel());
    else if (Ranklist::RLRightList* right = rightList())
        right->ResetRightList(nullptr);
}

void NationWarRankView::RefershSiegeUpdate() {
    NWRankModel* model = RankModel();
    auto* cell = GetGameObject()->GetComponentAt<SiegeRankCell>(kSiegePath);
    // Without a siege list the board keeps what it showed before.
    if (!model || !cell || !model->siegeList()) return;
    Core::UserData* user = services && services->model ? services->model->userData : nullptr;
    // User data is optional, and null replaces a pointer left from an earlier refresh.
    cell->userData = user ? &user->nationWarStatus : nullptr;
    cell->model = model;
    cell->refershCells(*model->siegeList());
}

} // namespace Vek::Module::NationWar
