#pragma once
// A side's line-up as the battle preview shows it: one head per hero (its portrait in its
// quality frame, its stars and its remaining HP), laid out by the list's grid. The first
// siege troop of the list stands apart. Heads are copies of the list's cell template and
// are kept from one filling to the next: a shorter line-up hides the heads it no longer
// needs. Every frame each head follows its hero's remaining HP.

#include "core/Hook.h"
#include "ui/framework/MView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class HeroInfo;

class BattleHeroList : public Engine::CloneableComponent<BattleHeroList, UI::MView> {
public:
    static constexpr const char* kGridPath = "grid";
    static constexpr const char* kCellTemplatePath = "cellTemplate";
    // A head's portrait picture, under the head's frame.
    static constexpr const char* kPicturePath = "headPicture";

    BattleHeroList() = default;
    // A copy (an instance of the template) takes no line-up: its heads are its own children.
    BattleHeroList(const BattleHeroList& other) : CloneableComponent(other) {}

    // Draws a head: the hero's portrait, frame and stars with its HP share, animated or not.
    static Core::Hook<void(Engine::GameObject& cell, const HeroInfo& hero, float hp, bool animate)> showCell;
    // Moves a head's HP bar to a new share.
    static Core::Hook<void(Engine::GameObject& cell, float hp, bool animate)> setHp;

    std::vector<std::shared_ptr<HeroInfo>> source;
    std::vector<Engine::GameObject*> cells;
    bool isLock = false;

    void InitHeros(std::vector<std::shared_ptr<HeroInfo>> heroes);
    // One head follows a remaining HP share; an index past the heads is logged.
    void SetCellMp(std::size_t index, float hp);
    std::string_view TypeName() const override { return "BattleHeroList"; }

protected:
    void Update() override;

private:
    void UpdateCells();
    void ShowCell(std::size_t index, float hp);
};

} // namespace Vek::Module::Battle
