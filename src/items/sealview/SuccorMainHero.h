#pragma once
// One hero icon of the main hero list: head, border of its colour, stars and name;
// marked while it is the chosen main hero.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Seal {

class SuccorMainHero : public Engine::CloneableComponent<SuccorMainHero> {
public:
    SuccorMainHero() = default;
    SuccorMainHero(const SuccorMainHero& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorMainHero"; }

    std::function<void(std::shared_ptr<Hero::HeroInfo>)> onClick;

    const std::shared_ptr<Hero::HeroInfo>& hero() const { return hero_; }
    void hero(std::shared_ptr<Hero::HeroInfo> value);
    bool selected() const { return selected_; }
    void selected(bool value);

protected:
    void Awake() override;

private:
    std::shared_ptr<Hero::HeroInfo> hero_;
    bool selected_ = false;
};

} // namespace Vek::Module::Seal
