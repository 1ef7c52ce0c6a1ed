#pragma once
// The war situation window (menu 157): the cities each side holds (one count per country
// in the normal war, the target against the union in the union war) and the three cities
// with the fiercest fighting, each in a cell with its defenders and attackers and a
// button that marches the own unit there. Cells left without a city are hidden, so that
// a city of an earlier opening never stays with a button that marches there.

#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class NationWar;
class NationWarModel;

class NationwarWarSituationCell : public Engine::CloneableComponent<NationwarWarSituationCell> {
public:
    NationwarWarSituationCell() = default;
    NationwarWarSituationCell(const NationwarWarSituationCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationwarWarSituationCell"; }

    std::shared_ptr<NationWarCityVO> cityVO;
    // The fire effect placed on the city's sprite; shown while the city is at war.
    Engine::Ref<Engine::GameObject> fire;
    // The world followed; the running one when not given.
    NationWar* world = nullptr;

    // Shows the city with `fireTemplate` (none places no effect).
    void UpdateCell(std::shared_ptr<NationWarCityVO> city, const Engine::GameObject* fireTemplate);
    void OnClickParticipate();

protected:
    void Awake() override;

private:
    NationWar* World() const;
};

class NationWarWarSituationView : public Engine::CloneableComponent<NationWarWarSituationView, UI::Window> {
public:
    static constexpr int kMenuId = 157, kCityCount = 87;
    static constexpr const char* kFlagSprite = "T_CommonUI_CountryFlag";

    NationWarWarSituationView() = default;
    NationWarWarSituationView(const NationWarWarSituationView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarWarSituationView"; }

    NationWar* world = nullptr;

    void DeferShow();
    // The cells "cells/cell<i>" in order.
    std::vector<NationwarWarSituationCell*> cells() const;
    // The ordinary war's count per country, "Normal/count<i>" in order.
    std::vector<Engine::UILabel*> labelCityCount() const;
    // The union war's flags of the target and its two allies, "union/flag<i>".
    std::vector<Engine::UISprite*> UnionFlags() const;
    // The union war's two counts, the target's and the union's, "union/count<i>".
    std::vector<Engine::UILabel*> unionCityCount() const;

protected:
    void Awake() override;

private:
    NationWar* World() const;
    void ShowNormal(const NationWarModel& model);
    void ShowUnion(const NationWarModel& model);
};

} // namespace Vek::Module::NationWar
