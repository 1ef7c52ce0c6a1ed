#pragma once
// The treasure window (menu 400): a head list of red heroes, the treasure panel of the
// selected hero and floor, a column of floor buttons and three actions (the dragon
// hunt's workshop, the recast list, the one-key step). Another player's red heroes are
// shown read only. The selection lives in the treasure service's model and is cleared
// when the window hides.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module {

class PreciousInfoCell;

class PreciousFloorBtnCell : public Engine::CloneableComponent<PreciousFloorBtnCell, UI::MView> {
public:
    PreciousFloorBtnCell() = default;
    PreciousFloorBtnCell(const PreciousFloorBtnCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousFloorBtnCell"; }

    // From 1; 0 while the button is spare.
    int FloorId = 0;
    void OnClick();
    void OnSelectHandler(int floor);

    void AddListeners() override;
    void RemoveListeners() override;

protected:
    void Awake() override;

private:
    Engine::Subscription listener_;
};

class PreciousView : public Engine::CloneableComponent<PreciousView, UI::Window> {
public:
    static constexpr int kMenuId = 400, kOneKeyMessage = 1303;

    PreciousView() = default;
    PreciousView(const PreciousView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousView"; }

    void AddListener() override;
    void RemoveListener() override;
    void SetParameters(UI::Parameters values) override;

    void InitView();
    void OnSelectHeroChange(const std::shared_ptr<Hero::HeroInfo>& hero);
    void UpdatePreciousInfo();
    void UpdateLevelCellList();
    void OnFloorSelect(int floor);
    void OnWorkshopBtnClick();
    void OnRecastBtnClick();
    void OnOneKeyBtnClick();

    PreciousInfoCell* currentPIC() const;
    // The floor column's clip, replayed from its start for each hero chosen.
    Engine::Animation* floorAnim() const;
    const std::vector<PreciousFloorBtnCell*>& floorButtons() const { return floorBtnList_; }
    const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroInfos() const { return heroInfos_; }

protected:
    void Awake() override;

private:
    // On a notched screen the left block and the right buttons move in from the edges,
    // anchored to the window's edges.
    void KeepClearOfNotch();

    std::vector<std::shared_ptr<Hero::HeroInfo>> heroInfos_;
    bool isOtherPlayer_ = false;
    Engine::Vector3 scrollViewPos_{};
    std::vector<PreciousFloorBtnCell*> floorBtnList_;
    int cachedSelectFloor_ = 0;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module
