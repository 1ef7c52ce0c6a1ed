#pragma once
// An enhancement page (equipment or accessory): the one-step and ten-step buttons, the
// effect each plays with the enhancement sound once a request went out, and the
// attribute gains floating up over the piece's picture.

#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EquipRules.h"

#include <string>
#include <vector>

namespace Vek::Module::Inventory {

class UIHuDTween;

class EnhancePage : public BaseEquipPage {
public:
    static constexpr const char* kEnhanceSound = "audio_equip_enhance";

    EnhancePage() = default;
    EnhancePage(const EnhancePage& other) : BaseEquipPage(other) {}

    void OnAlter() override;
    void Enhance() { Send(false); }
    void AutoEnhance() { Send(true); }

protected:
    void OnEnable() override;
    // Binds the two buttons at the page's paths and takes the page's floating-text part.
    void BindButtons(const std::string& step, const std::string& tenSteps);
    // Asks for one step or for ten; answers whether the request went out.
    virtual bool Request(bool tenSteps) = 0;
    void HideEffects();
    // Floats `lines` over the picture; `page` names the page in the log.
    void Float(const std::vector<EquipRules::FloatText>& lines, const char* page);

private:
    void Send(bool tenSteps);

    UIHuDTween* hud_ = nullptr;
    Engine::Ref<Engine::GameObject> singleEffect_, multiEffect_;
};

} // namespace Vek::Module::Inventory
