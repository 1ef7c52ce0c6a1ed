#include "ui/text/ShrinkText.h"

#include "engine/scene/GameObject.h"
#include "ui/text/SwitchLangManager.h"

namespace Vek::Module::SwitchLang {

int ShrinkText::ShrinkFont(int FontSize) const {
    for (std::size_t i = 0; i < ChangeTo.size() && i < BiggerThan.size(); ++i)
        if (BiggerThan[i] < FontSize) return ChangeTo[i];
    return FontSize;
}

void ShrinkText::FindPic() { Utils::SwitchLangManager::FindAllTemplates(); }

std::string ShrinkText::getPath(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::GameObject* o = object; o; o = o->Parent())
        path = o->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

} // namespace Vek::Module::SwitchLang
