/*
 * Gives the trial windows one shared set of ports, built on first use and kept for the program's
 * life, so a hook set there reaches later callers. Now prefers the ports' clock to the engine's
 * game time, and SetSprite skips a missing target.
 */
#include "pve/trialview/TrialViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "pve/trial/TrialModel.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Trial {

TrialViewPorts& TrialViewPorts::Current() {
    static TrialViewPorts ports;
    return ports;
}

TrialModel* Model() { return TrialModel::instance; }

float Now() {
    const TrialViewPorts& ports = TrialViewPorts::Current();
    return ports.now ? ports.now() : static_cast<float>(Engine::Time::GameTime());
}

using Utils::Text;

void SetSprite(Engine::GameObject* root, std::string_view path, std::string name) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    if (auto* sprite = target ? target->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = std::move(name);
}

} // namespace Vek::Module::Trial
