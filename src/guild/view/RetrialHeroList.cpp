/*
 * Shows hero records as tappable icons in a recycling list. Configure hands the hidden "head"
 * child to the proxy prefab, a proxy makes its icon from it when first shown, and a tap travels
 * from the icon through the proxy's OnTap to the list's OnClick. Show drives all this at once.
 */
#include "guild/view/RetrialHeroList.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/FormationView.h"

namespace Vek::Module::Guild {

using UIFormation::FormationHeadIcon;
using UIFormation::FormHeroPtr;

void RetrialHeroProxy::setVisIbleTrue() {
    // The icon is made with its press, release and click handlers in place.
    if (!_cell && cellPrefab)
        _cell = FormationHeadIcon::MakeFrom(*cellPrefab, GetGameObject(), [this](FormationHeadIcon* icon) {
            if (OnTap && icon) OnTap(icon->source());
        });
    ProxyListCell::setVisIbleTrue();
}

void RetrialHeroList::Configure() {
    Engine::GameObject* head = GetGameObject()->FindChild("head");
    if (head) head->SetActive(false);
    ProxyList::Configure();
    // Read only after the base has configured itself.
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<RetrialHeroProxy>() : nullptr)
        proxy->cellPrefab = head;
}

void RetrialHeroList::UpdateCells() {
    ProxyList::UpdateCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RetrialHeroProxy* proxy = cells[i];
        if (!proxy) continue;
        // OnClick is read when the tap comes, so the window may assign it after the cells are
        // built.
        proxy->OnTap = [this](const FormHeroPtr& record) {
            if (OnClick) OnClick(record);
        };
        const FormHeroPtr* record = i < _items.size() ? &_items[i] : nullptr;
        // Cells with no usable record are renamed, so a lookup by hero name cannot find a
        // leftover.
        if (!record || !*record || !(*record)->heroInfo()) {
            proxy->GetGameObject()->SetName("spare");
            continue;
        }
        const int id = static_cast<int>((*record)->heroInfo()->config.id());
        // The suffix keeps two copies of one hero apart: a teammate's copy with index 3 ends in
        // "r3", the player's own has none.
        proxy->GetGameObject()->SetName(
            UIFormation::FormationView::HeadName(id) +
            ((*record)->reinforce() ? "r" + std::to_string((*record)->reinforceId()) : ""));
    }
}

void RetrialHeroList::Show(std::vector<FormHeroPtr> records) {
    source(std::move(records));
    if (!IsConfigured()) Configure();
    // If the setup did not succeed, the records stay with the list but nothing is drawn.
    if (!IsConfigured()) return;
    // The cells are updated right here, so no refresh needs to stay pending.
    _invalidated = false;
    UpdateCells();
}

std::vector<FormationHeadIcon*> RetrialHeroList::Icons() const {
    std::vector<FormationHeadIcon*> icons;
    for (RetrialHeroProxy* proxy : cells)
        if (FormationHeadIcon* icon = proxy ? proxy->GetCell() : nullptr) icons.push_back(icon);
    return icons;
}

} // namespace Vek::Module::Guild
