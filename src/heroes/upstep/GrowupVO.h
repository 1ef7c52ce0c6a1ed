#pragma once
// One of the six growth slots of a hero's current step level: the row it shows and
// pays for, and whether it is open. The step-up model decides both; the slot tells
// its watchers when it opens or takes another row.

#include "engine/inject/Lifetime.h"
#include "engine/inject/Signal.h"
#include "proto/HeroGrowupConfig.h"

#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroVO;

enum class HeroGrowState { ITEM_LACK = 0, ENABLE_ACTIVE = 1, ACTIVED_OR_WAIT = 2, END = 3 };

class GrowupVO {
public:
    explicit GrowupVO(int pos) : _pos(pos) {}

    int pos() const { return _pos; }
    bool open() const { return _isOpen; }
    // Opening raises openChange; closing raises nothing.
    void open(bool value);
    bool SetOpen(bool open, bool isEnd);
    // The same row raises nothing.
    void SetConfig(const Core::PB::HeroGrowupConfig* config);
    const Core::PB::HeroGrowupConfig* config() const { return config_; }
    std::string assetName() const { return config_ ? config_->assetsName() : std::string(); }
    HeroGrowState GetGrowupState() const;
    // One floating line per attribute of the row: name and separator in gold, value in green.
    std::vector<std::string> GetGrowupPropStr() const;

    Engine::Signal<> openChange;
    Engine::Signal<> configChange;
    // Views that follow the slot tell by it whether the slot went with its hero.
    Engine::Lifetime life;
    HeroVO* hero = nullptr;
    bool isEnd = false;

private:
    int _pos;
    bool _isOpen = false;
    const Core::PB::HeroGrowupConfig* config_ = nullptr;
};

} // namespace Vek::Module::Hero
