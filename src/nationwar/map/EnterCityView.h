#pragma once
// The ring of actions on a touched city of the world map: go there, rush in, look at the
// city's sides, publish or answer a call and, in the union war, ask the allies for help.
// The controller makes it once and moves it onto every touched city; a touch on the
// empty map closes it.

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>

namespace Vek::Module::CommonUI {
class UIColorLabel;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarCity;

class EnterCityView : public Engine::CloneableComponent<EnterCityView, UI::Window> {
public:
    static constexpr int kSosConfirm = 1260;
    // The buttons in ring order; the last is the SOS button.
    static constexpr std::array<const char*, 5> kButtons{"goTo", "rush", "military", "call", "sos"};
    static constexpr std::array<Engine::Vector3, 5> normalPos{
        {{0, 110, 0}, {-121, -2, 0}, {0, -114, 0}, {106, -3, 0}, {106, -3, 0}}};
    static constexpr std::array<Engine::Vector3, 5> unionPos{
        {{0, 110, 0}, {-67, -100, 0}, {67, -100, 0}, {116, 15, 0}, {-116, 15, 0}}};

    EnterCityView() = default;
    EnterCityView(const EnterCityView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EnterCityView"; }

    bool gotoEnable = false;
    // The captions of the switchable buttons and the glows of those that can have
    // something to answer or do, from the template (each may be absent).
    Engine::Ref<CommonUI::UIColorLabel> labelGoTo, labelCall, labelRush, labelSos;
    Engine::Ref<Engine::GameObject> callEffect, rushEffect, SosEffect;

    NationWarCity* city() const { return city_; }
    void SetCity(NationWarCity* city);
    void DeferShow();
    void Hide() override;

    // Bit 0: the city holds a call to answer; bit 1: the own player may publish one.
    std::uint32_t callEnable() const;
    // Bit 0: the city holds an SOS to answer; bit 1: the own player may ask for one.
    std::uint32_t SosEnable() const;
    // The ring with the SOS button: the union war, a lord of the SOS rank and not of the
    // union's target country.
    bool UnionLayout() const;

    void OnClick();
    void OnClickGoTo();
    void OnClickRush();
    void OnClickMilitarySituation();
    void OnClickCall();
    void OnClickSos();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    static NationWar* World();
    bool IsOpenNW() const;
    void SortPosition();
    void UpdateButtons();
    // The SOS button by the city's SOS call and whether one may be published.
    void OnUpdateSosStatus();
    void SetButton(const char* name, CommonUI::UIColorLabel* caption, Engine::GameObject* glow, bool usable,
                   bool lit);
    NationWarCity* city_ = nullptr;
    int mapClickListener_ = 0;
};

} // namespace Vek::Module::NationWar
