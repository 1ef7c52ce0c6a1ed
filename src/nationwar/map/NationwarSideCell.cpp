/*
 * Fills a cell's child widgets by path and keeps num in step with the number written to the count
 * label. The four-argument Initialize goes through UpdateNum, which formats, colours and hides;
 * the two-argument one writes the bare number and leaves colour and visibility as they were. A
 * child that is not found is skipped.
 */
#include "nationwar/map/NationwarSideCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

Engine::UISprite* NationwarSideCell::FlagSprite() const {
    return GetGameObject()->GetComponentAt<Engine::UISprite>("flag");
}

void NationwarSideCell::Initialize(const std::string& flag, const std::string& side, int number,
                                   int colourId) {
    Engine::GameObject* root = GetGameObject();
    if (Engine::UISprite* sprite = FlagSprite()) sprite->spriteName = flag;
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>("side")) sprite->spriteName = side;
    // Stored first, because UpdateNum colours the count with it.
    colourId_ = colourId;
    UpdateNum(number);
}

void NationwarSideCell::Initialize(const std::string& flag, int number) {
    if (Engine::UISprite* sprite = FlagSprite()) sprite->spriteName = flag;
    num = number;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("num"))
        label->text(std::to_string(number));
}

void NationwarSideCell::UpdateNum(int number) {
    num = number;
    // With the default numFormat 12 becomes (12); a format that yields no value falls back to the
    // bare number.
    const std::string counted =
        Utils::StringUtils::Format(numFormat, {Utils::FormatArg(number)}).value_or(std::to_string(number));
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("num"))
        label->text(Utils::StringUtils::AddColor(counted, colourId_));
    // Toggled on a change alone: 3 to 2 leaves the object untouched, 2 to 0 hides it.
    if (GetGameObject()->ActiveSelf() != (number != 0)) GetGameObject()->SetActive(number != 0);
}

} // namespace Vek::Module::NationWar
