#pragma once
// The hero directory's entries: one per template hero of the hero table (id 254 or less,
// class 0, in table order), rebuilt at every game start; and the signal of a selected head.
//
//   manager.Initialize();   // at game start
//   for (auto& vo : manager.heroVoList) if (vo->IsGet()) ...

#include "engine/inject/Signal.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;

class HeroDirVo {
public:
    explicit HeroDirVo(std::shared_ptr<HeroInfo> hero) : heroInfo(std::move(hero)) {}
    // The player owns a hero of this id.
    bool IsGet() const;
    std::shared_ptr<HeroInfo> heroInfo;
};

class HeroDirManager {
public:
    void Initialize() { GetHeroVo(); }
    void GetHeroVo();
    std::vector<std::shared_ptr<HeroDirVo>> heroVoList;
};

struct HeroDirSignal {
    static inline Engine::Signal<HeroDirVo*> showHeroHeadClickSigle;
};

} // namespace Vek::Module::Hero
