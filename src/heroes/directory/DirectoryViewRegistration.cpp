/*
 * Pairs the directory's component names with factories, so that a template can ask for a component
 * by its text name and get the matching C++ type added to its node.
 */
#include "heroes/directory/DirectoryViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/directory/HDGiftView.h"
#include "heroes/directory/HDYokeView.h"
#include "heroes/directory/HeroDirectoryView.h"
#include "ui/template/TemplateComponents.h"

#include <string>

namespace Vek::Module::Hero {

namespace {
// The compiler checks only T, not the text: name and type must be kept in step by hand at each
// call. The factory captures nothing, so it does not depend on the name string staying alive.
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.Hero." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterDirectoryViewTemplateComponents() {
    Register<HeroDirectoryView>("HeroDirectoryView");
    Register<HeroDirList>("HeroDirList");
    Register<HeroDirHead>("HeroDirHead");
    Register<HeroDirBtn>("HeroDirBtn");
    Register<HeroDirShowSkill>("HeroDirShowSkill");
    Register<HDGiftView>("HDGiftView");
    Register<HDYokeView>("HDYokeView");
    Register<HDYokeScrollList>("HDYokeScrollList");
    Register<HDYokeItem>("HDYokeItem");
    Register<HDYokeIconItem>("HDYokeIconItem");
    Register<HDYokeTypeContainer>("HDYokeTypeContainer");
}

} // namespace Vek::Module::Hero
