#pragma once
// The rebirth window (menu 81): grown heroes (stars, treasure, gold training or an
// enhanced accessory) that are not fighting, seals, or equipment to disrupt, by mode.
// The player selects one and presses the button; a hero rebirth shows what came back.
// It starts in hero mode and returns to it whenever it is disabled.

#include "items/forge/RebirthFront.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::Forge {

class RebirthMediator;

class RebirthView : public Engine::CloneableComponent<RebirthView, UI::Window> {
public:
    static constexpr int kMenuId = 81;

    RebirthView();
    RebirthView(const RebirthView& other);
    ~RebirthView() override;
    std::string_view TypeName() const override { return "RebirthView"; }

    void ResetView(int mode) { front_.ResetView(mode); }
    void OnClickRebirth() { front_.OnClickRebirth(); }
    void HeroRevive(std::uint32_t /*uid*/) { front_.HeroRevive(); }
    RebirthFront& Front() { return front_; }
    // An automatic guide's step points at the grid icon of each view's element.
    void setAutoGuideView(const std::vector<UI::IAutoGuideView*>& views, UI::IAutoGuideData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RebirthFront front_;
    std::unique_ptr<RebirthMediator> mediator_;
};

// Hands the rebirth and break replies to the window while it is not closing.
class RebirthMediator {
public:
    explicit RebirthMediator(RebirthView& view);
    ~RebirthMediator();
    RebirthMediator(const RebirthMediator&) = delete;
    RebirthMediator& operator=(const RebirthMediator&) = delete;

private:
    RebirthView* Open() const;

    Engine::Ref<RebirthView> view_;
};

} // namespace Vek::Module::Forge
