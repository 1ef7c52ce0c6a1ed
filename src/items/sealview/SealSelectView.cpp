/*
 * Builds the cells from a hidden template and tracks which seal is selected. SetSource replaces
 * the earlier cells and drops the selection; a touch then calls Select, which finds the marks to
 * switch through cell names made from the seals' uids. OnClickClose reports the selection and
 * hides the picker, without clearing the list.
 */
#include "items/sealview/SealSelectView.h"

#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "items/seals/SealItem.h"
#include "items/sealview/SealViews.h"

namespace Vek::Module::Seal {

void SealSelectView::Awake() {
    SealViews::OnClick(
        GetGameObject(), "BtnOk", [this] { OnClickClose(); }, this);
    Component::Awake();
}

void SealSelectView::SetSource(std::vector<std::shared_ptr<SealItem>> seals) {
    source_ = std::move(seals);
    _selectedItem.reset();
    Engine::GameObject* grid = GetGameObject()->FindChild("Grid");
    Engine::GameObject* cell = GetGameObject()->FindChild("Grid/Cell");
    if (!grid || !cell) return;
    cell->SetActive(false);
    // The template stays, since the new cells are copied from it; the cells of the previous source
    // go.
    for (Engine::GameObject* child : grid->Children())
        if (child != cell) Engine::Object::Destroy(child);
    for (std::size_t i = 0; i < source_.size(); ++i) {
        const std::uint32_t uid = source_[i]->UniqueId();
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, grid);
        copy->SetName("Cell" + std::to_string(uid));
        copy->SetActive(true);
        Engine::Vector3 at = cell->LocalPosition();
        at.x += 90.f * static_cast<float>(i % 4);
        at.y -= 90.f * static_cast<float>(i / 4);
        copy->SetLocalPosition(at);
        SealViews::SetLabel(copy, "Name", source_[i]->HtmlName());
        SealViews::ShowChild(copy, "Selected", false);
        Engine::UIEventListener::Get(copy)->onClick = {[this, uid](Engine::GameObject*) { Select(uid); },
                                                       this, "Select"};
    }
}

// A uid not in the source leaves the selection as it was. The marks are then set on each cell, so
// the former one goes out.
void SealSelectView::Select(std::uint32_t uid) {
    for (const auto& seal : source_)
        if (seal->UniqueId() == uid) _selectedItem = seal;
    Engine::GameObject* grid = GetGameObject()->FindChild("Grid");
    if (!grid) return;
    for (const auto& seal : source_)
        SealViews::ShowChild(grid, "Cell" + std::to_string(seal->UniqueId()) + "/Selected",
                             _selectedItem && seal->UniqueId() == _selectedItem->UniqueId());
}

void SealSelectView::OnClickClose() {
    if (onClickCloseAction) onClickCloseAction(_selectedItem);
    GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Seal
