#pragma once
// One slot of a hero-picking list: the hero, whether it is a reinforcement (and which)
// or the chief, and its selection status. Icons follow the status through OnChange, so
// a list changes a record and every icon showing it redraws its overlay.

#include "engine/inject/Signal.h"

#include <memory>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::UIFormation {

class FormHeroInfo {
public:
    static constexpr int kFree = 0, kTaken = 1, kSelected = 2;

    static std::shared_ptr<FormHeroInfo> Create(std::shared_ptr<Hero::HeroInfo> info, int reinforce,
                                                bool chief);

    Engine::Signal<> OnChange;

    const std::shared_ptr<Hero::HeroInfo>& heroInfo() const { return heroInfo_; }
    bool reinforce() const { return reinforce_ >= 0; }
    int reinforceId() const { return reinforce_; }
    bool chief() const { return chief_; }
    int status() const { return status_; }
    // A different value is stored and announced; the same value does nothing.
    void status(int value);

private:
    std::shared_ptr<Hero::HeroInfo> heroInfo_;
    int reinforce_ = -1;
    bool chief_ = false;
    int status_ = kFree;
};

using FormHeroPtr = std::shared_ptr<FormHeroInfo>;

} // namespace Vek::Module::UIFormation
