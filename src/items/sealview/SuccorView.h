#pragma once
// The succor window (menu 224): the two point pools, the six base reforces, the
// reforce tree of select titles (built once) with its H title, and the assisting
// hero's card; it follows the reforce, point and pair changes of the seal manager.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Engine {
class UILabel;
class UITweener;
} // namespace Vek::Engine

namespace Vek::Module::Seal {

class ReforceIcon;
class SuccorPropPanel;
class SuccorTitle;
class SuccorTitleH;

class SuccorView : public Engine::CloneableComponent<SuccorView, UI::Window> {
public:
    static constexpr int kNothingToResetMessage = 657, kResetAsk = 652, kQuestMenu = 66, kQuestPage = 1,
                         kFirstHTitle = 4, kLastHTitle = 5, kFirstManyHTitle = 6, kManyHPoints = 45;
    static constexpr float kFirstTitleX = -2.f, kFirstTitleY = -168.f;
    // The effect played once when the succor attributes were recomputed.
    static constexpr const char* kPropClip = "SuccorPropAnimation";

    // Which parts of the H side show for the H points earned.
    struct HDisplay {
        bool group = false, title = false, many = false;
    };
    static HDisplay HDisplayOf(int totHPower);

    SuccorView() = default;
    SuccorView(const SuccorView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorView"; }

    void ChangeMainHero();
    void ResetReforce();
    void ToQuest();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShown();
    void RefreshPoints();
    void ResetBaseIcons();
    void resetSelectIcon();
    void RefreshSelections();
    void checkHPoint();
    void OnPropChange();
    void OnTotalPointChange();
    void OnMainHeroChange();

    std::vector<SuccorTitle*> titles_;
    std::vector<SuccorTitleH*> titlesH_;
    std::vector<Engine::GameObject*> controllerHHShows_;
    Engine::GameObject* htitle_ = nullptr;
    bool isInit_ = false;
    std::vector<Engine::Subscription> subscriptions_;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> pointLable, hpointLable;
    Engine::Ref<Engine::GameObject> hpointGameObj, titlePre, titlePre2, effect;
    std::vector<Engine::Ref<ReforceIcon>> baseIcons;
    Engine::Ref<SuccorPropPanel> propPanel;
    Engine::Ref<Engine::UITweener> tweenScale;
};

} // namespace Vek::Module::Seal
