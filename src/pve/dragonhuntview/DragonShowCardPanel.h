#pragma once
// The dragon's showcase: the dragon card with its face and one reward line per reward
// (one line centred, two side by side); a touch hands the card back to the board. A
// reward line shows an item's icon without count or background and its coloured name.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "pve/dragonhunt/DragonHuntModel.h"
#include "pve/dragonhuntview/DragonHuntCard.h"
#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class Renderer;
}

namespace Vek::Module::DragonHunt {

class DragonPopText : public Engine::CloneableComponent<DragonPopText, UI::MView> {
public:
    DragonPopText() = default;
    DragonPopText(const DragonPopText& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonPopText"; }

    void ShowItem(const Inventory::ItemPtr& item, bool withBackground);
};

class DragonShowCardPanel : public Engine::CloneableComponent<DragonShowCardPanel, UI::MView> {
public:
    static constexpr Engine::Vector3 kSinglePlace{-12.6f, -173.f, 0.f};
    static constexpr Engine::Vector3 kFirstPlace{-122.72f, -173.f, 0.f};
    static constexpr Engine::Vector3 kSecondPlace{122.3f, -173.f, 0.f};

    DragonShowCardPanel() = default;
    DragonShowCardPanel(const DragonShowCardPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonShowCardPanel"; }

    DragonHuntCardVO* cardVO = nullptr;
    // The mesh renderer of the showcase's card, which takes the card's face.
    Engine::Renderer* skMeshR = nullptr;
    // The board's face materials, handed over by the board window.
    std::vector<FaceMaterial> materialList;

    void UpdateView(DragonHuntCardVO* card);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearLines();
    // Weak: the lines are the panel's children, which go before it when its tree is destroyed.
    std::vector<Engine::Ref<Engine::GameObject>> lines_;
};

} // namespace Vek::Module::DragonHunt
