#pragma once
// Font-size mapping for languages with longer texts: a size above a threshold is
// replaced by the smaller size set beside it.

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::SwitchLang {

class ShrinkText {
public:
    std::vector<int> BiggerThan;
    std::vector<int> ChangeTo;

    int ShrinkFont(int FontSize) const;
    // Applying the mapping to a template belongs to the authoring tool.
    void Shrink() {}
    void Reduction() {}
    // Lists the templates that show the loading background; the template walk belongs to
    // the authoring tool.
    static void FindPic();
    // The names from the root object down to the object, joined by "/".
    static std::string getPath(const Engine::GameObject* object);
};

} // namespace Vek::Module::SwitchLang
