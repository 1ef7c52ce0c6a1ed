/*
 * Shows the equipment model of the bound hero and flashes the level-up effect. Binding a hero
 * stops the old flash, places the effect node and requests the model by hero id; the picture
 * appears later, when the loaded bytes reach ShowModel. The hero pointer kept by the base is what
 * the later steps read, so a null hero ends most of them early. The equipment signals do not
 * reload the model, they only show the view or start the particles.
 */
#include "items/legendeqview/LegendEqCenterView.h"

#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIPanel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kEffect = "effect";
constexpr const char* kLevelUp = "lvUpEf";

bool IsLegend(const Hero::HeroVO* hero) { return hero && hero->heroInfo && hero->heroInfo->isLegend(); }

} // namespace

// The base runs first because the checks and the loading below read its hero member, not the
// argument.
void LegendEqCenterView::setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) {
    LegendBaseView::setheroData(next, parameters);
    if (!hero) return;
    // Ends a flash begun for the hero bound before.
    stopParticleSystem();
    changeEquipAvatar();
}

void LegendEqCenterView::changeEquipAvatar() {
    if (!hero) return;
    LegendEqConfigManager* config = Config();
    PositionConfigSet* places = config ? config->PosConfigSet() : nullptr;
    const LegendEqPosConfig* place = places ? (*places)[hero->id()] : nullptr;
    Engine::GameObject* effect = GetGameObject()->FindChild(kEffect);
    // A missing row leaves the picture where it was.
    if (effect && place && place->posArray.size() >= 3)
        effect->SetLocalPosition({static_cast<float>(place->posArray[0]),
                                  static_cast<float>(place->posArray[1]),
                                  static_cast<float>(place->posArray[2])});
    LoadModel();
}

// The old picture is removed at once, so the node stays empty until the load is answered, and also
// if the answer is not a text asset. The callback holds a weak reference because the view may be
// destroyed before the asset arrives.
void LegendEqCenterView::LoadModel() {
    Engine::GameObject* effect = GetGameObject()->FindChild(kEffect);
    if (!effect || !hero) return;
    for (Engine::GameObject* child : effect->Children()) Engine::Object::Destroy(child);
    const std::string name = kModelPrefix + std::to_string(hero->id());
    CommonUI::LoadWidgetAsset(name, true,
                              [weak = Engine::Ref<LegendEqCenterView>(this)](const std::string& loaded,
                                                                             const Engine::AssetPtr& asset) {
                                  LegendEqCenterView* alive = weak.Get();
                                  const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get());
                                  if (alive && bytes) alive->ShowModel(loaded, bytes->bytes());
                              });
}

// The bytes describe a window template. If it cannot be built, the reason is logged and the effect
// node is left without a model.
void LegendEqCenterView::ShowModel(const std::string& name, const std::string& bytes) {
    Engine::GameObject* effect = GetGameObject()->FindChild(kEffect);
    if (!effect) return;
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplate(bytes, &error);
    if (!built) {
        Core::Debugger::LogWarning("legend equipment model " + name + ": " + error);
        return;
    }
    Engine::GameObject* model = Engine::Object::Instantiate(*built, effect);
    // The built object served only as the source of the copy and would otherwise remain beside it.
    Engine::Object::DestroyImmediate(built);
    model->SetActive(true);
    auto* order = model->GetComponent<Widgets::SetRenderQueue>();
    if (!order) order = model->AddComponent<Widgets::SetRenderQueue>();
    order->isIncludeChildren = true;
    order->renderQueue = kModelRenderQueue;
    model->SetLocalScale({1.f, 1.f, 1.f});
    model->SetLocalPosition({0.f, 0.f, 0.f});
    // Read when the model arrives, not when it was requested. A null hero counts as no legend,
    // giving the gray look with the effect container hidden.
    const bool legend = IsLegend(hero);
    if (Engine::GameObject* container = model->FindChild("EffectContainer")) container->SetActive(legend);
    if (auto* colour = GetGameObject()->GetComponent<Widgets::ColorEffect>()) {
        if (legend)
            colour->ToNormal(true);
        else
            colour->ToGray(true, 0.f, 0.f);
    }
    auto* panel = GetGameObject()->GetComponent<Engine::UIPanel>();
    // Runs after the component above is ensured. A gap other than 0 set in the template is kept;
    // just the unset ones get 8.
    for (Widgets::SetRenderQueue* inner : model->GetComponentsInChildren<Widgets::SetRenderQueue>(true)) {
        inner->mPanel = panel;
        if (inner->gapToPanel == 0) inner->gapToPanel = kModelDepthGap;
    }
}

void LegendEqCenterView::legendEqChange(int flag) {
    if (flag == 1) playParticleSystem();
}

// Below refine step 1 nothing happens. At step 1 with no quench yet the effect flashes; at step 1
// with a quench, or at step 2, the view is merely shown.
void LegendEqCenterView::legendEqRefineChange() {
    if (!hero || hero->legendRefineStep < 1) return;
    // The view is activated before the particles start, since they sit beneath it.
    GetGameObject()->SetActive(true);
    if (hero->legendRefineStep == 1 && hero->legendQuench == 0) playParticleSystem();
}

void LegendEqCenterView::playParticleSystem() {
    RunParticlesOnce(GetGameObject()->FindChild(kLevelUp), true);
}
void LegendEqCenterView::stopParticleSystem() {
    RunParticlesOnce(GetGameObject()->FindChild(kLevelUp), false);
}

} // namespace Vek::Module::LegendEquip
