/*
 * Drives one figure through a run and an endless strike. SetPlayer and OnReset both put it at its
 * start and call PlayTween, whose finish callback turns it to the boss and switches to the attack
 * state. From then on Update derives the hit effect from the animation time. The stored index
 * selects the row used in the position and rotation tables.
 */
#include "guild/clash/view/GuildPldBossPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "guild/view/GuildViewKit.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::GuildPlunder {

const std::array<Engine::Vector3, GuildPldBossPlayer::kFigures> GuildPldBossPlayer::startPos{
    {{-400.f, -260.f, -100.f}, {-427.f, -171.f, 2.f}, {-400.f, -260.f, -130.f}}};
const std::array<Engine::Vector3, GuildPldBossPlayer::kFigures> GuildPldBossPlayer::endPos{
    {{76.f, 55.f, -100.f}, {11.f, 109.f, 2.f}, {152.f, 28.f, -130.f}}};
const std::array<Engine::Vector3, GuildPldBossPlayer::kFigures> GuildPldBossPlayer::startRota{
    {{-14.f, 45.f, -16.f}, {-14.f, 45.f, -21.f}, {-10.f, 47.f, -10.f}}};
const std::array<Engine::Vector3, GuildPldBossPlayer::kFigures> GuildPldBossPlayer::endRota{
    {{-15.f, 45.f, -14.f}, {-5.f, 71.f, -20.f}, {-23.f, 24.f, -6.f}}};

// Clamps to the table range, so -1 reads row 0 and 5 reads row 2 instead of running past the end.
std::size_t GuildPldBossPlayer::Entry(int value) {
    return static_cast<std::size_t>(std::clamp(value, 0, kFigures - 1));
}

// Also moves the figure to the start point of the new index.
void GuildPldBossPlayer::index(int value) {
    index_ = value;
    GetGameObject()->SetLocalPosition(startPos[Entry(value)]);
}

void GuildPldBossPlayer::Turn(const Engine::Vector3& degrees) {
    if (Engine::GameObject* body = Guild::ChildAt(GetGameObject(), "anm")) body->SetLocalEulerAngles(degrees);
}

void GuildPldBossPlayer::SetPlayer(int value) {
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    anm.Play("idle");
    self->SetLocalPosition(startPos[Entry(value)]);
    self->SetLocalScale({kScale, kScale, kScale});
    Turn(startRota[Entry(value)]);
    PlayTween();
}

void GuildPldBossPlayer::PlayTween() {
    anm.Play("run");
    Engine::TweenPosition* move =
        Engine::TweenPosition::Begin(GetGameObject(), kRunSeconds, endPos[Entry(index_)]);
    // Leaves just one finish callback per run, however often the figure is reset.
    move->onFinished.clear();
    move->onFinished.push_back({[this] {
                                    Turn(endRota[Entry(index_)]);
                                    anm.Play("attack");
                                },
                                this, "PlayTween"});
}

// Scale is not touched here, since SetPlayer has already set it.
void GuildPldBossPlayer::OnReset() {
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    self->SetLocalPosition(startPos[Entry(index_)]);
    Turn(startRota[Entry(index_)]);
    PlayTween();
}

// Only hides the object; the component stays, so OnReset can bring the figure back.
void GuildPldBossPlayer::OnKilled() { GetGameObject()->SetActive(false); }

void GuildPldBossPlayer::PlayAttacked(float value) {
    Guild::SetShown(GetGameObject(), "attackAnm", value >= kHitFrom && value < kHitTo);
}

void GuildPldBossPlayer::Update() {
    anm.Advance(static_cast<float>(Engine::Time::DeltaTime()));
    // Dropping the whole loops leaves the position within the current strike: 2.80 becomes 0.80,
    // inside the window from 0.78 up to but not including 0.85, so the effect shows; 2.90 hides
    // it.
    if (anm.state == "attack") PlayAttacked(anm.normalizedTime - std::floor(anm.normalizedTime));
}

} // namespace Vek::Module::GuildPlunder
