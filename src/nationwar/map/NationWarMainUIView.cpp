#include "nationwar/map/NationWarMainUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarModel.h"

namespace Vek::Module::NationWar {
namespace {

void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr)
        label->text(std::move(text));
}

} // namespace

void NationWarMainUIView::Refresh() {
    if (!model || !model->selfPlayerVO) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "food/value", std::to_string(model->selfPlayerVO->food()));
    SetLabel(root, "honor/value", std::to_string(model->selfPlayerVO->honor()));
    const CityPtr current = model->currCityVO();
    SetLabel(root, "city/value", current && current->city ? current->city->cityName : std::string());
}

} // namespace Vek::Module::NationWar
