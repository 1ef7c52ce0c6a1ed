#include "widgets/effects/Emoticon.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"

namespace Vek::Module::Effects {

void Emoticon::RemapReferences(const Engine::CloneMap& map) { animator = map.Map(animator); }

void Emoticon::SetIcon(const std::string& name) {
    emotionName = name;
    // Before the start the object may not be complete yet; the start plays the name.
    if (started_) PlayRemembered();
}

void Emoticon::Start() {
    started_ = true;
    PlayRemembered();
}

void Emoticon::PlayRemembered() {
    if (emotionName.empty()) return;
    if (!animator) animator = GetGameObject()->GetComponent<Engine::Animation>();
    if (!animator || !animator->Play(emotionName))
        Engine::EngineLog::Write(Engine::LogType::Warning, "Emoticon has no animation " + emotionName);
}

} // namespace Vek::Module::Effects
