/*
 * Keeps its own copy of the box record and on each update writes the time left and sets the node's
 * active flag from it. The vo setter sets that flag too, so a new box can show a timer that
 * Refresh has hidden.
 */
#include "nationwar/map/NWSiegeBox.h"

#include "engine/scene/GameObject.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::NationWar {

void NWSiegeBox::Start() {
    MView::Start();
    if (!BoxTimeLabel) BoxTimeLabel = GetGameObject()->GetComponentAt<CommonUI::UIColorLabel>(kLabelPath);
    Refresh();
}

void NWSiegeBox::Update() { Refresh(); }

void NWSiegeBox::vo(const NationWarBoxVO* box) {
    _vo.reset();
    if (box) _vo = *box;
    if (GetGameObject() && !GetGameObject()->IsDestroying())
        GetGameObject()->SetActive(_vo && static_cast<std::uint32_t>(_vo->TimeLeft()) != 0);
}

void NWSiegeBox::Refresh() {
    if (!_vo) return;
    const auto left = static_cast<std::uint32_t>(_vo->TimeLeft());
    if (BoxTimeLabel) BoxTimeLabel->text(Utils::TimeToString::ToHHMMSS(left));
    GetGameObject()->SetActive(left != 0);
}

} // namespace Vek::Module::NationWar
