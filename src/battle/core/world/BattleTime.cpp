/*
 * Keeps the battle's step counter, step length and generator; pausing sets the step length to 0
 * and freezes the counter through isIncinema, and resuming undoes both.
 */
#include "battle/core/world/BattleTime.h"

#include "devtools/battlelog/TextToFile.h"
#include "engine/scene/Application.h"

namespace Vek::Module::Battle {

int BattleTime::ResetTimeStamp() {
    timeStamp = 0;
    randomIndex = 0;
    BattleRandom.emplace(_seed);
    isStart = true;
    return _seed;
}

void BattleTime::OnCreate() { DevTools::TextToFile::UseDataPath(Engine::Application::PersistentDataPath()); }

void BattleTime::DoUpdate() {
    if (isStart && !isIncinema) ++timeStamp;
    _engineDeltaTime = isPauseTimeDeltaTime ? 0.0f : engineFrameTime();
}

void BattleTime::Pause() {
    deltaTime(0.0f);
    isPauseTimeDeltaTime = true;
    isIncinema = true;
}

void BattleTime::Resume() {
    deltaTime(defaultTime);
    isPauseTimeDeltaTime = false;
    isIncinema = false;
}

void BattleTime::deltaTime(float value) {
    // An unchanged value returns early, so a second Pause in a row wakes no sleeper; a real change
    // is stored before they wake.
    if (value == _deltaTime) return;
    _deltaTime = value;
    BaseAI::WakeSleepers();
}

void BattleTime::Reset() { Engine::Time::SetTimeScale(1.0f); }

} // namespace Vek::Module::Battle
