#pragma once
// The call window of a city (menu 170): the call that is live there, described by the
// caller's rank and name and the city, with its time left; the buttons to answer it and
// to publish a call or a group call (in the thousand-people war: a champions' or a
// king's call, the group button hidden). Opened on a city's calls or on its SOS.

#include "engine/scene/Object.h"
#include "nationwar/map/INationWarCityView.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::NationWar {

class NationWar;

class NationWarCallOnCityView : public Engine::CloneableComponent<NationWarCallOnCityView, UI::Window>,
                                public INationWarCityView {
public:
    static constexpr int kMenuId = 170;
    static constexpr int kSays = 328, kCallText = 329, kKingRank = 339, kSosAsked = 853, kOwnSos = 854,
                         kNoCall = 855, kGroupText = 869, kChampionRank = 876, kChampionsText = 878,
                         kKingText = 879, kThpGroupCaption = 880, kThpCallCaption = 881, kGroupCaption = 882,
                         kCallCaption = 883, kRankFormat = 321;

    NationWarCallOnCityView() = default;
    NationWarCallOnCityView(const NationWarCallOnCityView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarCallOnCityView"; }

    // The city belongs to the war's world, which goes when the player leaves the war, while
    // this window is kept.
    Engine::Ref<NationWarCity> city;
    CallPtr source;
    // What the panel shows: the live call's description, or the line without one.
    bool callShown = false;
    std::string description, noCallText;
    // The captions of the two publish buttons, from the template.
    Engine::Ref<Engine::UILabel> groupCallName, callName;

    void SetCityData(NationWarCity* shown, int type) override;
    void UpdatePanel() override;
    void DeferShow();
    void OnPublishCallClick();
    void OnPublishGroupClick();
    void OnGoToClick();
    // Every frame: the call's time left, and the next call once it ran out.
    void Update() override;

protected:
    void Awake() override;

private:
    NationWar* World() const;
    bool ThpOpen() const;
    std::string RankPart(const CallPtr& call) const;
    void SetVisible(bool shown);
    int type_ = 0;
};

} // namespace Vek::Module::NationWar
