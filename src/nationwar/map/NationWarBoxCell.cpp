/*
 * Keeps a copy of a box record and redraws the cell from its remaining seconds, once in Start and
 * then on each Update while a service is set.
 */
#include "nationwar/map/NationWarBoxCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "nationwar/union/NWUnionService.h"
#include "ui/text/TimeToString.h"

namespace Vek::Module::NationWar {
namespace {

void ShowPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root->FindChild(path)) part->SetActive(shown);
}

} // namespace

// Shows or hides the cell at once; label, bar and effects follow with the next Refresh.
void NationWarBoxCell::vo(const NationWarBoxVO& box) {
    vo_ = box;
    GetGameObject()->SetActive(box.SecondsLeft() != 0);
}

void NationWarBoxCell::Start() {
    MView::Start();
    Refresh();
}

void NationWarBoxCell::Update() {
    if (service) Refresh();
}

void NationWarBoxCell::Refresh() {
    if (!vo_) return;
    Engine::GameObject* self = GetGameObject();
    const int left = vo_->SecondsLeft();
    self->SetActive(left != 0);
    ShowPart(self, "playEffect", left == 0);
    ShowPart(self, "goldEffect", left != 0);
    if (auto* label = self->GetComponentAt<Engine::UILabel>("timeLabel"))
        label->text(Utils::TimeToString::ToHHMMSS(static_cast<std::uint32_t>(left)));
    // Without a service the total is 0 and the bar is left alone, which avoids dividing by zero.
    // With 300 seconds in total and 75 left, the bar stands at 0.75.
    const int total = service ? service->GetBoxTime() : 0;
    if (auto* bar = self->GetComponentAt<Engine::UIProgressBar>("bar"); bar && total > 0)
        bar->value(static_cast<float>(total - left) / static_cast<float>(total));
}

} // namespace Vek::Module::NationWar
