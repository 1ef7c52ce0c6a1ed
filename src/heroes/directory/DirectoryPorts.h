#pragma once
// What the directory windows ask of the client: a constant row's numbers, opening a
// window on a hero, and the item-source window of an item (only when it has sources).
// The client fills one set before the directory opens; unset entries answer neutrally.

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class HeroDirManager;

struct DirectoryPorts {
    HeroDirManager* manager = nullptr;
    std::function<std::vector<int>(int constId)> constInts;
    std::function<void(int menuId, std::shared_ptr<HeroInfo> hero)> openWithHero;
    std::function<void(int itemId)> showItemSource;

    static DirectoryPorts* current;
};

} // namespace Vek::Module::Hero
