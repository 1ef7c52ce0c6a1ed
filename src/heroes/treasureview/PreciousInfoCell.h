#pragma once
// The treasure panel at the centre of the treasure window: the treasure of the selected
// hero on the selected floor, its six slots and one action button. Before a treasure
// is forged the slots show its six forge materials, afterwards the current group of six
// runes; the action button forges the treasure or raises its level; the image opens the
// tips or, on an empty floor, the choice list. The panel plays the effects of the
// treasure replies.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "heroes/window/ClickGate.h"
#include "ui/framework/MView.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Widgets {
class ColorEffect;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module {

// One of the six slots: a forge material before forging, a rune afterwards.
class PreciousRuneCell : public Engine::CloneableComponent<PreciousRuneCell, UI::MView> {
public:
    static constexpr float kPulseSeconds = 0.6f, kPulseScale = 1.1f, kPulseAlphaFrom = 0.2f;

    PreciousRuneCell() = default;
    PreciousRuneCell(const PreciousRuneCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousRuneCell"; }

    int Index = 0;
    void UpdateView();
    void OnIconClick();
    bool GlowShown() const;

    void AddListeners() override;
    void RemoveListeners() override;

protected:
    void Awake() override;

private:
    void ShowGlow(bool shown);
    void Recolour(bool normal);

    int runeId_ = 0;
    bool forged_ = false;
    Engine::Subscription itemListener_;
};

class PreciousInfoCell : public Engine::CloneableComponent<PreciousInfoCell, UI::MView> {
public:
    static constexpr float kClickGap = 0.6f, kFlashSeconds = 1.f, kFloatSeconds = 1.f, kFloatRise = 5.f,
                           kBreathSeconds = 0.8f, kBreathScale = 0.96f, kHudStep = 0.5f;
    static constexpr int kMaxLevelMessage = 1304, kLevelLimitMessage = 1306, kLackMessage = 5;
    static constexpr int kRuneSlots = 6;
    // A fully upgraded treasure shows this effect (followed by its id) in its image.
    static constexpr const char* kFullEffect = "P_Precious_Effect";

    PreciousInfoCell() = default;
    PreciousInfoCell(const PreciousInfoCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousInfoCell"; }

    void UpdateView(std::shared_ptr<Hero::HeroInfo> h, int fl);
    void OnActBtnClick();
    void OnPreciousIconClick();

    void OnPSelect();
    void OnPPut(int huid, int pid, unsigned np);
    void OnPForge(int huid, int pid);
    void OnPUpgrade(int huid, int pid, int plv);
    void OnPRuned(int huid, int pid, int rid);
    void OnPRecast();

    int preciousId() const { return preciousId_; }
    int floor() const { return floor_; }
    PreciousRuneCell* rune(int index);

    void RemoveListeners() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Ready() const;
    // The treasure image in its own colours or greyed.
    void RecolourImage(bool normal);
    void ShowForged(int level, int maxLevel, int quality, bool lastFloor);
    void ShowUnforged();
    void ShowEmptyFloor();
    void HideForOtherPlayer();
    void Float();
    void Flash(const char* path, float& hideAt);
    // The rune flash over slot `slot` (none: the panel's origin).
    void FlashSlot(int slot);
    void FloatProps(bool rune, int runeId);

    // The six rune slots in slot order, and the colour effect of the treasure image, found
    // in the template on first use.
    std::array<Engine::Ref<PreciousRuneCell>, kRuneSlots> runeList;
    Engine::Ref<Widgets::ColorEffect> preciousEffect;
    // The effect of a fully upgraded treasure, loaded into the image; an answer for a
    // treasure no longer shown is dropped.
    void LoadFullEffect();
    void ShowFullEffect(const Engine::GameObject& loaded);

    std::shared_ptr<Hero::HeroInfo> hero_;
    int floor_ = 0;
    int preciousId_ = 0;
    Engine::Vector3 pos_{};
    Hero::ClickGate actGate_{kClickGap};
    float upLevelHideAt_ = -1.f, runeHideAt_ = -1.f;
    int effectLoad_ = 0;
};

} // namespace Vek::Module
