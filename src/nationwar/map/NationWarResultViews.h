#pragma once
// The two notices of the war's outcome: the result window when the war ends (menu 177),
// which tells the running world's win or loss, and the notice that the own side took a
// city (menu 179).

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <array>
#include <string>

namespace Vek::Core {
class UserData;
}

namespace Vek::Module::NationWar {

class NationWar;
class NationWarStatus;

class NationWarResult : public Engine::CloneableComponent<NationWarResult, UI::Window> {
public:
    static constexpr int kMenuId = 177;

    NationWarResult() = default;
    NationWarResult(const NationWarResult& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarResult"; }

    NationWar* world() const { return world_.Get(); }
    void world(NationWar* value);
    // The win or the loss of the model.
    void UpdateResult();
    // Leaves the war and shows its ranking.
    void OnClickOkButton();

protected:
    void Awake() override;

private:
    // The world goes when the player leaves the war; this window is kept.
    Engine::Ref<NationWar> world_;
};

class NationWarTakeCity : public Engine::CloneableComponent<NationWarTakeCity, UI::Window> {
public:
    static constexpr int kMenuId = 179, kTookText = 536, kUnionText = 856;
    // One flag alone, or the two allied flags side by side.
    static constexpr std::array<Engine::Vector3, 3> pos{{{2, 100, 0}, {-116, 100, 0}, {134, 100, 0}}};

    NationWarTakeCity() = default;
    NationWarTakeCity(const NationWarTakeCity& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarTakeCity"; }

    // The ordinary war: the own faction took the city.
    void SetFaction(int faction, const std::string& cityName);
    // The union war: the target country alone, or the two allies together.
    void SetFaction(const Core::UserData& userData, const NationWarStatus& status,
                    const std::string& cityName);

protected:
    void Awake() override;

private:
    void UpdatreData(int faction, const std::string& cityName);
};

} // namespace Vek::Module::NationWar
