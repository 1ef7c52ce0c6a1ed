#pragma once
// One city on the minimap: its markers for NPC defenders ("Mini_Soldier"), an envoy's
// cart ("Mini_Cart") and a treasure box ("Mini_Box"), copied from the minimap's templates
// on first need and then only shown and hidden; and the war, call and group animations
// ("Mini_Spot", "Mini_Call", "Mini_Group") copied once when its city loads its effects.

#include "nationwar/map/NationWarTypes.h"
#include "ui/framework/MView.h"

#include <optional>
#include <string>

namespace Vek::Module::NationWar {

class NationWar;

class NationWarMiniCity : public Engine::CloneableComponent<NationWarMiniCity, UI::MView> {
public:
    NationWarMiniCity() = default;
    NationWarMiniCity(const NationWarMiniCity& other) : CloneableComponent(other), id(other.id) {}
    std::string_view TypeName() const override { return "NationWarMiniCity"; }

    int id = 0;
    Engine::Ref<Engine::GameObject> Mini_Soldier, Mini_Cart, Mini_Box;
    Engine::Ref<Engine::GameObject> spotAnimation, groupAnimation, callAnimation;
    // The world followed; the running one when not given.
    NationWar* _world = nullptr;

    void LoadBkingOrNpc(CityBarStatus status);
    // Shown while an envoy's last city is this one.
    void LoadMiniCart();
    // Copies the animation templates the minimap has, hidden until their city asks.
    void LoadAnimations();
    // The war animation while the city is at war.
    void ShowSpot(bool atWar);
    // The city's call marker index: the group animation for group calls (1 and 4), the
    // call animation for the others; none hides both.
    void ShowCallMarker(std::optional<int> index);
    // The box marker while the city's treasure box still runs.
    void ShowBox(bool running);
    // The city's owner sprite.
    void SetOwnerSprite(const std::string& spriteName);

private:
    NationWar* World() const;
    // A copy of the minimap's template under this city; null without the template.
    Engine::GameObject* Copy(const char* templateName);
    Engine::GameObject* Marker(const char* templateName);
};

} // namespace Vek::Module::NationWar
