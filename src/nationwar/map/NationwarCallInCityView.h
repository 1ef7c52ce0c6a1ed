#pragma once
// The call list of the city the own unit stands in (menu 158): every open call, the one
// running out first on top, in cells that show the city, the caller and the time left
// and lead there; the buttons publish a call or a gathering for the city (in the
// thousand-people war's open stage only the call button, which publishes a champions'
// call). The controller opens it on a city and refreshes it on the world's call changes.

#include "engine/scene/Object.h"
#include "nationwar/map/INationWarCityView.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Window.h"
#include "widgets/controls/CommonList.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class UIGrid;
}

namespace Vek::Module::NationWar {

class NationWar;

class NationwarCallCell : public Engine::CloneableComponent<NationwarCallCell>,
                          public Widgets::ISource<CallPtr> {
public:
    NationwarCallCell() = default;
    NationwarCallCell(const NationwarCallCell& other)
        : CloneableComponent(other), fireIndex(other.fireIndex) {}
    std::string_view TypeName() const override { return "NationwarCallCell"; }

    // The fire level the cell shows (one template "fires/fire<level>" per level).
    int fireIndex = 0;
    Engine::Ref<Engine::GameObject> fire;
    // The grid that closes up when the cell's call runs out; the parent's when not set.
    Engine::UIGrid* grid = nullptr;

    // Writing the same record or none does nothing.
    void source(const CallPtr& value) override;
    const CallPtr& source() const override { return source_; }
    void UpdateCell();
    void OnGoToClick();

protected:
    void Awake() override;
    void Update() override;

private:
    CallPtr source_;
};

class NationWarCallList
    : public Engine::CloneableComponent<NationWarCallList, Widgets::CommonList<NationwarCallCell, CallPtr>> {
public:
    std::string_view TypeName() const override { return "NationWarCallList"; }
};

class NationwarCallInCityView : public Engine::CloneableComponent<NationwarCallInCityView, UI::Window>,
                                public INationWarCityView {
public:
    static constexpr int kMenuId = 158;
    static constexpr int kThpGroupCaption = 880, kThpCallCaption = 881, kGroupCaption = 882,
                         kCallCaption = 883;
    static constexpr Engine::Vector3 kCallAlone{0, -202.2f, 0}, kCallBeside{154.7f, -202.2f, 0};

    NationwarCallInCityView() = default;
    NationwarCallInCityView(const NationwarCallInCityView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationwarCallInCityView"; }

    // The city belongs to the war's world, which goes when the player leaves the war, while
    // this window is kept.
    Engine::Ref<NationWarCity> city;

    void SetCityData(NationWarCity* shown, int type) override;
    void UpdatePanel() override { DeferShow(); }
    void DeferShow();
    void OnPublishCallClick();
    void OnPublishGroupClick();

protected:
    void Awake() override;

private:
    bool ThpOpen() const;
};

} // namespace Vek::Module::NationWar
