#pragma once
// The pieces of the barracks-technology window: a technology cell (icon, name, level and
// the hint of the barracks level it waits for), a page of up to eight cells, and the tip
// of one level row that the home city also shows.
// Cell parts: "iconImage", "nameLabel", "levelLabel", "hintLabel", "selectEffect". A page
// holds its cell template "cell". Tip parts: "bgSprite", "nameLabel", "levelLabel",
// "skillDesLabel".

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "heroes/barracks/BarrackTechTables.h"

#include <vector>

namespace Vek::Module::BarrackTech {

struct BarrackTechVO;

std::string TechIconOf(int techId);

class BarrackTechCell : public Engine::CloneableComponent<BarrackTechCell> {
public:
    static constexpr int kUpLevelMenu = 20;
    std::string_view TypeName() const override { return "BarrackTechCell"; }
    BarrackTechVO* Vo() const { return vo_; }
    void Vo(BarrackTechVO* vo);
    void updateView();
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    BarrackTechVO* vo_ = nullptr;
};

class BarrackTechPage : public Engine::CloneableComponent<BarrackTechPage> {
public:
    static constexpr int line = 2, row = 4;
    std::string_view TypeName() const override { return "BarrackTechPage"; }
    int pageId = 0;
    void Build(const std::vector<BarrackTechVO*>& vos);
    const std::vector<Engine::Ref<BarrackTechCell>>& Cells() const { return cells_; }

private:
    std::vector<Engine::Ref<BarrackTechCell>> cells_;
};

class BarrackTechTips : public Engine::CloneableComponent<BarrackTechTips> {
public:
    std::string_view TypeName() const override { return "BarrackTechTips"; }
    const LevelConfig* LevelConfig_() const { return levelConfig_; }
    void LevelConfig_(const LevelConfig* row);

private:
    void Draw();
    const LevelConfig* levelConfig_ = nullptr;
};

} // namespace Vek::Module::BarrackTech
