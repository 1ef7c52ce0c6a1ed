#pragma once
// The new-horse window (menu 137): presents a horse just gained or changed, its model and
// name at once, its attributes a moment later, then its stars one by one, then the close
// button. The opener names the horse by uid; uid 0 takes the first horse the farm's last
// identification gave.

#include "engine/scene/Routine.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Module::Horse {

class HorseItem;

class NewHorseItemView : public Engine::CloneableComponent<NewHorseItemView, UI::Window> {
public:
    static constexpr int kMenuId = 137;
    static constexpr int kMaxStars = 5, kPropLabels = 8;
    static constexpr float kProperDelay = 0.4f, kStarPlaySnap = 0.15f;

    NewHorseItemView();
    NewHorseItemView(const NewHorseItemView& other);
    ~NewHorseItemView() override;
    std::string_view TypeName() const override { return "NewHorseItemView"; }

    std::uint32_t horseUid = 0;

    // "{name} +{value}", the value's own sign kept.
    static std::string PropLine(const std::string& name, const std::string& value);

    // The star a horse is presented with: the plain star of its colour below red without a
    // second skill; past that the red template for colour 6, the gold one for 7, and the
    // plain star for any other colour.
    enum class StarLook { Plain, Red, Gold };
    static StarLook StarLookFor(int colour, int secSkill);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeferShow();
    void ShowProperty();
    Engine::Routine Present();

    std::shared_ptr<HorseItem> horse_;
};

} // namespace Vek::Module::Horse
