#pragma once
// One city on the minimap: its markers for NPC defenders ("Mini_Soldier") and for an
// envoy's cart ("Mini_Cart"), copied from the minimap's templates on first need and then
// only shown and hidden.

#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class NationWar;

class NationWarMiniCity : public Engine::CloneableComponent<NationWarMiniCity, UI::MView> {
public:
    NationWarMiniCity() = default;
    NationWarMiniCity(const NationWarMiniCity& other) : CloneableComponent(other), id(other.id) {}
    std::string_view TypeName() const override { return "NationWarMiniCity"; }

    int id = 0;
    Engine::Ref<Engine::GameObject> Mini_Soldier, Mini_Cart;
    // The world followed; the running one when not given.
    NationWar* _world = nullptr;

    void LoadBkingOrNpc(CityBarStatus status);
    // Shown while an envoy's last city is this one.
    void LoadMiniCart();

private:
    NationWar* World() const;
    Engine::GameObject* Marker(const char* templateName);
};

} // namespace Vek::Module::NationWar
