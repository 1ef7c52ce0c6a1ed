#pragma once
// The row of the fighting heroes' heads: one reused cell per hero, each following the
// nation-war model's health of its hero every frame. On a notched screen the row keeps
// clear of the notch.

#include "core/Hook.h"
#include "platform/ScreenManager.h"
#include "ui/framework/MView.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class IHeadHero;
}

namespace Vek::Module::NationWar {

class NationWarHeroCell;
class NationWarModel;

// A hero of the row and the id the model keeps its health by.
struct NationWarHeroHead {
    std::shared_ptr<const CommonUI::IHeadHero> hero;
    int heroId = 0;
};

class NationWarHeroList : public Engine::CloneableComponent<NationWarHeroList, UI::MView> {
public:
    NationWarHeroList() = default;
    NationWarHeroList(const NationWarHeroList& other) : CloneableComponent(other) {}

    // Whether the screen has a notch; tests play either screen.
    static inline Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};

    NationWarModel* model = nullptr;
    std::vector<NationWarHeroHead> source;
    std::vector<NationWarHeroCell*> cells;
    bool isLock = false;

    void InitHeros(std::vector<NationWarHeroHead> heroes);
    void ShowCell(std::size_t index, float health);
    void SetCellMp(std::size_t index, float health);
    void SetStar(std::size_t index);
    // The row's health from the model, as every frame sets it.
    void FollowModel();

protected:
    void Start() override;
    void Update() override { FollowModel(); }

private:
    void UpdateCells();
};

} // namespace Vek::Module::NationWar
