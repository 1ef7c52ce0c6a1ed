#pragma once
// The main hero list of the pair selection: the chosen main hero large, and a list of
// the fighting heroes who may be main heroes that opens and closes with an animation;
// touches wait while it moves.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Seal {

class SealManager;
class SuccorMainHero;

class SuccorMainHeroList : public Engine::CloneableComponent<SuccorMainHeroList> {
public:
    static constexpr int kIcons = 6;
    static constexpr const char* kOpenClip = "SealSelectHeroAnimation";
    static constexpr const char* kCloseClip = "SealSelectHeroAnimation2";

    SuccorMainHeroList() = default;
    SuccorMainHeroList(const SuccorMainHeroList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorMainHeroList"; }

    // The fighting heroes whose hero id may be a main hero, in the roster's order.
    static std::vector<std::shared_ptr<Hero::HeroInfo>> Candidates(
        const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes, SealManager& manager);

    void resetHeroIcon(SealManager& manager);
    void reSelected(std::shared_ptr<Hero::HeroInfo> hero);
    void MoveHerosToOpen();
    void OpenFinish();
    void CloseFinish();
    const std::shared_ptr<Hero::HeroInfo>& selectedMainHero() const { return selectedMainHero_; }
    bool isOpen() const { return isOpen_; }
    bool moving() const { return move_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close();
    void MarkSelected();

    // Element 0 is the chosen main hero's large icon, the others form the list. Held
    // weakly: children of the list, gone before it at teardown.
    std::vector<Engine::Ref<SuccorMainHero>> heroIcons;
    std::shared_ptr<Hero::HeroInfo> selectedMainHero_;
    bool move_ = false;
    bool isOpen_ = false;
};

} // namespace Vek::Module::Seal
