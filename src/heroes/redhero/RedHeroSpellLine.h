#pragma once
// The account's chain of red-hero spells, released one after another: every spell's
// state (0 not open, 1 ready to release, 2 released) and the spell the player works
// on, re-derived after each spell word.

#include "engine/inject/Signal.h"
#include "proto/RedHeroSpellConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class RedHeroSpellVO {
public:
    static constexpr int kClosed = 0, kReady = 1, kReleased = 2;

    explicit RedHeroSpellVO(const Core::PB::RedHeroSpellConfig& row) : config(&row) {}
    int id() const { return static_cast<int>(config->id()); }
    int state() const { return _state; }
    // A different state is stored and raises stateChange.
    void state(int value);

    Engine::Signal<> stateChange;
    const Core::PB::RedHeroSpellConfig* config;

private:
    int _state = kClosed;
};

class RedHeroSpellLine {
public:
    // One spell per row, sorted by id.
    explicit RedHeroSpellLine(const std::vector<const Core::PB::RedHeroSpellConfig*>& rows);

    // Spell word: id in bits 0-7, state above. Answers the named spell, or none.
    RedHeroSpellVO* resetSpellIndex(std::uint32_t spell);
    std::vector<RedHeroSpellVO*> displayList();
    bool hasRedPoint() const;
    RedHeroSpellVO* current() const { return _currentVO; }
    const std::vector<std::unique_ptr<RedHeroSpellVO>>& list() const { return list_; }
    void Clean();

private:
    void resetStatus();

    std::vector<std::unique_ptr<RedHeroSpellVO>> list_;
    RedHeroSpellVO* _currentVO = nullptr;
};

} // namespace Vek::Module::Hero
