#pragma once
// The new-horse window (menu 137): presents a horse just gained or changed, its model and
// name at once, its attributes a moment later (their background sized to the lines, the
// group popping in), then its stars made from the template of its look and popped in one
// by one, then the close button with its tween. The opener names the horse by uid (uid 0
// takes the first horse the farm's last identification gave) and may give a title;
// hiding plays the fade and cancels the steps still to come.

#include "engine/scene/Object.h"
#include "items/horseview/HorseModel.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseItem;

class NewHorseItemView : public Engine::CloneableComponent<NewHorseItemView, UI::Window> {
public:
    static constexpr int kMenuId = 137;
    static constexpr int kPropLabels = 8;
    static constexpr const char* propFormat = "{0} +{1}";
    static constexpr int propBgHeight = 45, kNarrowCell = 130, kWideCell = 150;

    NewHorseItemView();
    NewHorseItemView(const NewHorseItemView& other);
    ~NewHorseItemView() override;
    std::string_view TypeName() const override { return "NewHorseItemView"; }

    std::uint32_t horseUid = 0;
    // Seconds from the model request to the attributes, and from them to the first star and
    // between stars; the layout sets them ("properDelay", "starPlaySnap").
    float properDelay = 0.4f, starPlaySnap = 0.15f;

    // "{name} +{value}", the value's own sign kept.
    static std::string PropLine(const std::string& name, const std::string& value);

    // The star a horse is presented with: the plain star of its colour below red without a
    // second skill; past that the red template for colour 6, the gold one for 7, and the
    // plain star for any other colour.
    enum class StarLook { Plain, Red, Gold };
    static StarLook StarLookFor(int colour, int secSkill);
    // The attribute background's height for n attributes on lines of maxPerLine.
    static int PropBgHeight(int n, int maxPerLine);
    // The attribute list `propBg` (its grid "PropGrid" of labels "prop_0" on): the
    // background sized to the lines, each attribute in the horse's quality colour, the
    // cells widened once a label needs it, the grid repositioned.
    static void FillPropList(Engine::GameObject* propBg, const HorseItem& horse);

    void SetTitle(const std::string& text);
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeferShow();
    void ShowProperty();
    void PopUpStar();
    void ShowButton();

    Engine::Ref<Engine::UILabel> horseName;
    Engine::Ref<Engine::UISprite> semiTransparent;
    Engine::Ref<Engine::UIPlayTween> fadeTween, propTween, btnTween;
    std::shared_ptr<HorseItem> horse_;
    HorseTimedSteps steps_;
};

} // namespace Vek::Module::Horse
