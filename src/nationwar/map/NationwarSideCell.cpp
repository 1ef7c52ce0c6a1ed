#include "nationwar/map/NationwarSideCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

void NationwarSideCell::Initialize(const std::string& flag, const std::string& side, int number,
                                   int colourId) {
    Engine::GameObject* root = GetGameObject();
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>("flag")) sprite->spriteName = flag;
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>("side")) sprite->spriteName = side;
    colourId_ = colourId;
    UpdateNum(number);
}

void NationwarSideCell::Initialize(const std::string& flag, int number) {
    Engine::GameObject* root = GetGameObject();
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>("flag")) sprite->spriteName = flag;
    num = number;
    if (auto* label = root->GetComponentAt<Engine::UILabel>("num")) label->text(std::to_string(number));
}

void NationwarSideCell::UpdateNum(int number) {
    num = number;
    const std::string counted = "(" + std::to_string(number) + ")";
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("num"))
        label->text(Utils::StringUtils::AddColor(counted, colourId_));
    if (GetGameObject()->ActiveSelf() != (number != 0)) GetGameObject()->SetActive(number != 0);
}

} // namespace Vek::Module::NationWar
