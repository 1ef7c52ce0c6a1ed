/*
 * Builds and runs one level's cell on the campaign map. Build places the figures from the layout
 * data and ends in LayoutLevelCell, which sizes the cell and its touch area around them;
 * UpdateView then fills in what depends on the player's progress and decides whether clicks count.
 * A click makes the cell the one selected among its siblings, writes the level id into the shared
 * model and opens the info window, which reads that id. heroAvatar_ being set is what marks a boss
 * cell for the layout code.
 */
#include "pve/campaignview/DungeonLevelCell.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonLevelData.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/StarList.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kBossTemplate = "Boss";
constexpr const char* kSoldierPicture = "Soldier";
constexpr const char* kTitle = "Title";
constexpr const char* kTouchArea = "TouchArea";
constexpr const char* kStars = "Title/Stars";
constexpr int kStarColor = 5;

CommonUI::StarList* StarRow(Engine::GameObject* cell) {
    Engine::GameObject* row = cell->FindChild(kStars);
    return row ? row->GetComponent<CommonUI::StarList>() : nullptr;
}

// The figure's reach from the cell's centre, horizontal and vertical.
std::pair<int, int> Reach(const Engine::GameObject& figure) {
    const auto* widget = figure.GetComponent<Engine::UIWidget>();
    const float w = widget ? static_cast<float>(widget->width()) : 0.f;
    const float h = widget ? static_cast<float>(widget->height()) : 0.f;
    // Absolute values are used because a mirrored figure has a negative x scale. A figure 100 wide
    // at x -20 with scale -1.5 reaches 20 + 75 = 95. Without a widget, only its position counts.
    const Engine::Vector3 p = figure.LocalPosition(), s = figure.LocalScale();
    return {static_cast<int>(std::lround(std::fabs(p.x) + std::fabs(s.x) * w * 0.5f)),
            static_cast<int>(std::lround(std::fabs(p.y) + std::fabs(s.y) * h * 0.5f))};
}

// Shows the level's boss on a figure copied from the avatar template, as the hero or as
// one of its soldiers.
void ShowFigure(Engine::GameObject* figure, int bossId, bool isHero) {
    if (auto* avatar = figure->GetComponent<CommonUI::UIAvatar>()) avatar->UpdateView(bossId, isHero, false);
}

// Raising every widget by the same step keeps their order within the figure.
void RaiseDepths(Engine::GameObject& figure) {
    for (Engine::UIWidget* widget : figure.GetComponentsInChildren<Engine::UIWidget>(true))
        widget->depth(widget->depth() + 1);
}

} // namespace

void DungeonLevelCell::Awake() {
    SetShown(GetGameObject(), "Circle", false);
    // The cell starts unselected, so the first UpdateView sends no selection signal.
    toggleOn_ = false;
    OnClick(
        GetGameObject(), kTouchArea, [this] { OnClickHandler(); }, this, "OnClickHandler");
    MView::Awake();
}

Engine::GameObject* DungeonLevelCell::CircleAnchor() const { return GetGameObject()->FindChild("Circle"); }

// Takes the boss form only for a progress row with a boss template present; any other case, a null
// row included, shows the plain soldier picture. Calling it a second time would raise the boss's
// depths again and add more soldier copies.
void DungeonLevelCell::Build(const DungeonLevelCellData& data, const DungeonLevelConfig* row) {
    Engine::GameObject* self = GetGameObject();
    data.cellTran.ApplyTo(*self);
    Engine::GameObject* boss = self->FindChild(kBossTemplate);
    Engine::GameObject* soldier = self->FindChild(kSoldierPicture);
    if (row && row->isProgress() && boss) {
        if (soldier) soldier->SetActive(false);
        boss->SetActive(true);
        // The figures stand over the cell's other widgets; the soldiers, copied from the
        // boss, carry its raised depths.
        RaiseDepths(*boss);
        data.heroTran.ApplyTo(*boss);
        heroAvatar_ = boss;
        for (std::size_t i = 0; i < data.soldierTrans.size(); ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*boss, self);
            copy->SetName("SoldierAvatar" + std::to_string(i));
            // A soldier that isn't shown is still created and kept, so positions in
            // soldierAvatars_ match those in soldierTrans.
            copy->SetActive(data.soldierTrans[i].isShow);
            data.soldierTrans[i].ApplyTo(*copy);
            soldierAvatars_.push_back(copy);
            ShowFigure(copy, row->bossId(), false);
        }
        // The hero is put on the boss after the loop, so the soldiers are copied from a figure
        // that doesn't yet show him.
        ShowFigure(boss, row->bossId(), true);
    } else {
        if (boss) boss->SetActive(false);
        if (soldier) {
            soldier->SetActive(true);
            // The sprite takes its natural size first and the level's transform goes on last, so
            // sizing can't undo the placement.
            if (auto* picture = soldier->GetComponent<Engine::UISprite>()) picture->MakePixelPerfect();
            data.bigSoldierTran.ApplyTo(*soldier);
        }
    }
    if (Engine::GameObject* circle = CircleAnchor()) data.circleEffectTran.ApplyTo(*circle);
    if (Engine::GameObject* title = self->FindChild(kTitle)) data.titleTran.ApplyTo(*title);
    // The row has to be built here before UpdateView fills it with the earned stars.
    if (CommonUI::StarList* stars = StarRow(self)) stars->InitStarList();
    // Runs last because it measures the positions and scales applied above.
    LayoutLevelCell();
}

// Sizes the cell to hold its figures. The list takes in hidden figures too, so showing or hiding
// one doesn't change the result.
void DungeonLevelCell::LayoutLevelCell() {
    Engine::GameObject* self = GetGameObject();
    std::vector<const Engine::GameObject*> figures;
    if (Engine::GameObject* soldier = self->FindChild(kSoldierPicture)) figures.push_back(soldier);
    if (heroAvatar_) figures.push_back(heroAvatar_);
    for (const Engine::GameObject* avatar : soldierAvatars_) figures.push_back(avatar);
    int reachX = 0, reachY = 0;
    for (const Engine::GameObject* figure : figures) {
        const auto [x, y] = Reach(*figure);
        reachX = std::max(reachX, x);
        reachY = std::max(reachY, y);
    }
    if (auto* widget = self->GetComponent<Engine::UIWidget>()) {
        // The cell extends equally to both sides of its centre, so the farthest reach is doubled:
        // figures reaching 95 and 140 make it 280 wide.
        widget->width(2 * reachX);
        widget->height(2 * reachY);
    }
    if (Engine::GameObject* touch = self->FindChild(kTouchArea)) {
        // The touch area has a fixed size for each kind of cell and doesn't grow with the figures;
        // it sits on the boss, or on the soldier picture if there is no boss.
        const int* size = heroAvatar_ ? kBossTouch : kSoldierTouch;
        if (auto* widget = touch->GetComponent<Engine::UIWidget>()) {
            widget->width(size[0]);
            widget->height(size[1]);
        }
        const Engine::GameObject* anchor = heroAvatar_ ? heroAvatar_ : self->FindChild(kSoldierPicture);
        if (anchor) touch->SetLocalPosition(anchor->LocalPosition());
    }
    if (Engine::GameObject* stars = self->FindChild(kStars)) {
        const auto* widget = stars->GetComponent<Engine::UIWidget>();
        const float width = widget ? static_cast<float>(widget->width()) : 0.f;
        // Centres a row whose origin is its left edge: 100 wide at scale 0.8 gives x -40.
        stars->SetLocalPosition({-0.5f * stars->LocalScale().x * width, 33, 0});
    }
    Core::Debugger::Log("DungeonLevelCell LayoutLevelCell Finish !!!");
}

// Without a level the cell shows an empty name and no title, and ignores clicks.
void DungeonLevelCell::UpdateView() {
    const DungeonLevelConfig* row = vo ? vo->config : nullptr;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "Title/Label", row ? row->name() : std::string());
    if (CommonUI::StarList* stars = StarRow(self)) stars->UpdateStarList(vo ? vo->openStar : 0, kStarColor);
    // A row exists only if vo does, so testing row first also covers reading vo->isOpen. Levels
    // without stars to earn keep their title hidden even when open.
    SetShown(self, kTitle, row && row->maxStar() > 0 && vo->isOpen);
    toggleEnabled_ = vo && vo->isOpen;
    // A redraw of the selected cell announces it again, so listeners can follow its new state.
    if (toggleOn_) OnToggleHandler();
}

// Makes the cells under one parent act as a radio group. The others are switched off before this
// one goes on, so no two are on when selectSignal is sent. A cell that is already on sends nothing
// more.
void DungeonLevelCell::SwitchToggleOn() {
    if (Engine::GameObject* group = GetGameObject()->Parent())
        for (Engine::GameObject* sibling : group->Children())
            if (auto* other = sibling->GetComponent<DungeonLevelCell>();
                other && other != this && other->toggleOn_) {
                other->toggleOn_ = false;
                other->OnToggleHandler();
            }
    if (toggleOn_) return;
    toggleOn_ = true;
    OnToggleHandler();
}

void DungeonLevelCell::OnToggleHandler() {
    // Switching off passes through here too but stays silent; listeners hear just of the newly
    // selected cell.
    if (toggleOn_ && selectSignal) selectSignal->Dispatch(this);
}

void DungeonLevelCell::OnClickHandler() {
    // toggleEnabled_ holds the state at the last UpdateView, while vo->isOpen is the present one;
    // both have to allow the click.
    if (!toggleEnabled_ || !vo || !vo->isOpen || !vo->config) return;
    SwitchToggleOn();
    DungeonService* service = Service();
    if (!service) return;
    // The id must be in the model before the menu opens, because the info window draws the model's
    // selected level. This also runs when the cell was already selected, so a second click reopens
    // the window.
    service->Model().level_selectLevelId = vo->config->id();
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kInfoMenu);
}

// Mirrors each figure in place by negating its x scale; a second call turns it back. Positions
// stay, and as Reach works with absolute scales, the cell's size is unaffected.
void DungeonLevelCell::FlipAvatarAnimation() {
    const auto flip = [](Engine::GameObject* figure) {
        if (!figure) return;
        Engine::Vector3 scale = figure->LocalScale();
        scale.x = -scale.x;
        figure->SetLocalScale(scale);
    };
    flip(GetGameObject()->FindChild(kSoldierPicture));
    flip(heroAvatar_);
    for (Engine::GameObject* avatar : soldierAvatars_) flip(avatar);
}

// The avatars are cleaned while the pointers to them still exist, then the pointers are dropped.
// The game objects stay children of the cell, and from here on the layout code treats it as a cell
// without a boss.
void DungeonLevelCell::Clean() {
    for (Engine::GameObject* figure : soldierAvatars_)
        if (auto* avatar = figure->GetComponent<CommonUI::UIAvatar>()) avatar->Clean();
    if (auto* avatar = heroAvatar_ ? heroAvatar_->GetComponent<CommonUI::UIAvatar>() : nullptr)
        avatar->Clean();
    soldierAvatars_.clear();
    heroAvatar_ = nullptr;
}

} // namespace Vek::Module::Dungeon
