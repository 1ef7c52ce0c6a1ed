#pragma once
// One slot of the gold awakening window: the horse kind it asks for, the never-awakened
// five-star orange horses of that kind the player may put into it (picked in menu 702),
// the chosen horse's picture and name, and its flight to the horse once the awakening
// went through.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIImage;
}
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Horse {

class HorseItem;

class HorseGoldIcon : public Engine::CloneableComponent<HorseGoldIcon, UI::MView> {
public:
    static constexpr int kSourceMenu = 702, kNoCandidateMessage = 1055, kPictureInset = 7;
    // The sample horses whose horse info rows name the kinds.
    static constexpr std::uint32_t kindsIdArr[] = {17581, 17582, 17583, 17584, 17585, 17586};
    static constexpr float kFlySeconds = 0.5f;

    HorseGoldIcon() = default;
    HorseGoldIcon(const HorseGoldIcon& other) : CloneableComponent(other), kind(other.kind), mm(other.mm) {}
    std::string_view TypeName() const override { return "HorseGoldIcon"; }

    // The name of a kind: the horse info `type` of the last sample horse of that kind.
    static std::string KindName(int kind);

    int kind = 0;
    std::shared_ptr<HorseItem> horseItem;
    std::vector<std::shared_ptr<HorseItem>> selectList;
    // Handed over by the window.
    UI::MenuManager* mm = nullptr;

    void Initialization(int k);
    void OnClick();
    void HandleOnSource(const std::vector<Inventory::ItemPtr>& chosen);
    // Flies to `target` after `delay` seconds and hides on arrival.
    void Run(Engine::GameObject* target, float delay);

protected:
    void Awake() override;

private:
    void ShowEmpty();
    void SetPlayTween(bool enabled) const;

    Engine::Ref<Engine::GameObject> defaultObj, profab, localPosObj;
    Engine::Ref<CommonUI::UIImage> horseImage;
    Engine::Ref<Engine::UILabel> horseName;
    // The chosen horse's picture pops in by its play-tween, off while the slot is empty.
    Engine::Ref<Engine::UIPlayTween> uiplayerTween;
};

} // namespace Vek::Module::Horse
