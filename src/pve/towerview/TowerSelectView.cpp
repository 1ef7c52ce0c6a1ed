/*
 * Lays out one cell per difficulty in a centred row and turns a click on an open cell into the
 * start of a fight. The view creates the cells, sets their difficulty and refreshes them; a cell
 * then reads the tower model itself, both to draw its seal and to accept a click. The choice
 * travels through the model's selectDifficulty, with a signal to announce it.
 */
#include "pve/towerview/TowerSelectView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pve/tower/TowerService.h"
#include "pve/towerview/TowerViewKit.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module {

void TowerSelectCell::Awake() {
    Dungeon::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

void TowerSelectCell::Refresh() {
    Engine::GameObject* self = GetGameObject();
    TowerService* service = TowerServiceOf();
    if (auto* icon = self->GetComponentAt<Engine::UISprite>("icon"))
        icon->spriteName = "T_Tower_Icon" + std::to_string(Difficulty);
    SetLabel(self, "nameLabel", TowerModel::DifficultyName(Difficulty));
    // The model holds the highest difficulty beaten on this floor: at 1, cell 1 is sealed while 2
    // and above are open. Without a service the cell is sealed.
    const bool open = service && service->model().difficulty < Difficulty;
    SetShown(self, "seal", !open);
    if (auto* effect = self->GetComponent<Widgets::ColorEffect>()) {
        if (open)
            effect->ToNormal(true);
        else
            effect->ToGray(true, 0.f, 0.f);
    }
}

void TowerSelectCell::OnClick() {
    TowerService* service = TowerServiceOf();
    // The click repeats the test of Refresh, because a sealed cell still receives clicks.
    if (!service || service->model().difficulty >= Difficulty) return;
    // Stored before the signal goes out, since the tower window's delayed battle request reads the
    // model and ignores the signal's argument.
    service->model().selectDifficulty = Difficulty;
    if (const auto& close = TowerViewPorts::Current().closeMenu) close(TowerSelectView::kMenuId);
    TowerSignal::difficultySelect.Dispatch(static_cast<int>(Difficulty));
}

void TowerSelectView::Awake() {
    OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { Refresh(); });
    Window::Awake();
}

void TowerSelectView::Refresh() {
    // The window is kept between showings: the last showing's cells go first.
    for (Engine::GameObject* cell : cells_) Engine::Object::DestroyImmediate(cell);
    cells_.clear();
    Engine::GameObject* container = GetGameObject()->FindChild("container");
    Engine::GameObject* prefab = GetGameObject()->FindChild("cellTemplate");
    if (!container || !prefab) return;
    const std::size_t count = TowerModel::DIFFICULTY().size();
    // Difficulties count from 1 and row places from 0, hence d - 1 in the position below.
    for (std::size_t d = 1; d <= count; ++d) {
        Engine::GameObject* cell = Engine::Object::Instantiate(*prefab, container);
        cell->SetName("cell" + std::to_string(d));
        cell->SetLayer(container->Layer());
        cell->SetActive(true);
        const auto* widget = cell->GetComponent<Engine::UIWidget>();
        const float width = widget ? static_cast<float>(widget->width()) : 0.f;
        cell->SetLocalPosition({CentredRowX(d - 1, count, width, kGap), 0.f, 0.f});
        cell->SetLocalEulerAngles(Engine::Vector3::Zero());
        cell->SetLocalScale(Engine::Vector3::One());
        if (auto* component = cell->GetComponent<TowerSelectCell>()) {
            component->Difficulty = static_cast<std::uint32_t>(d);
            component->Refresh();
        }
        cells_.push_back(cell);
    }
}

} // namespace Vek::Module
