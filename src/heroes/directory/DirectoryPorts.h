#pragma once
// What the directory windows ask of the client: a constant row's numbers, opening a
// window on a hero, and the item-source window of an item (only when it has sources).
// The client fills one set before the directory opens; unset entries answer neutrally.

#include <functional>
#include <memory>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::Hero {

class HeroInfo;
class HeroDirManager;

struct DirectoryPorts {
    Core::Hook<HeroDirManager*> manager{"DirectoryPorts.manager"};
    Core::Hook<std::vector<int>(int constId)> constInts{"DirectoryPorts.constInts"};
    Core::Hook<void(int menuId, std::shared_ptr<HeroInfo> hero)> openWithHero{"DirectoryPorts.openWithHero"};
    Core::Hook<void(int itemId)> showItemSource{"DirectoryPorts.showItemSource"};

    static Core::Hook<DirectoryPorts*> current;
};

} // namespace Vek::Module::Hero
