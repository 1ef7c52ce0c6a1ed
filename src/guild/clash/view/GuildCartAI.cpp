/*
 * Two clocks work here: FixedUpdate moves the cart on each step, while speed and frame change only
 * when the drawn wait has run out.
 */
#include "guild/clash/view/GuildCartAI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceId.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "guild/clash/view/GuildPldViews.h"

namespace Vek::Module::GuildPlunder {

void GuildCartAI::Awake() {
    if (!views) views = GuildPldViews::current;
    // Each cart draws its own numbers.
    Begin(static_cast<unsigned>(Engine::InstanceId(*this)));
}

double GuildCartAI::Now() const { return clock(); }

float GuildCartAI::Wait() { return std::uniform_real_distribution<float>(kWaitFrom, kWaitTo)(rand); }

// The same seed repeats the same waits and marks, so the generator is seeded before the first wait
// is drawn.
void GuildCartAI::Begin(unsigned seed) {
    fixMin = kFirstMark;
    _lastTime = Now();
    rand.seed(seed);
    time = Wait();
}

void GuildCartAI::FixedUpdate() {
    Engine::GameObject* self = GetGameObject();
    if (Now() - _lastTime >= time) {
        _lastTime = Now();
        fixMin = std::uniform_int_distribution<int>(kMarkFrom, kMarkTo)(rand);
        // The mark is compared once per draw: from x 50 with mark 120 the cart surges 2.5 a step
        // and keeps on past 120 until the next draw.
        const bool behind = self->LocalPosition().x < static_cast<float>(fixMin);
        frame = behind ? kSurgeFrame : kDriftFrame;
        speed = behind ? kSurgeSpeed : kDriftSpeed;
        time = Wait();
    }
    Engine::Vector3 at = self->LocalPosition();
    at.x += speed;
    self->SetLocalPosition(at);
    if (anm) anm->speed = frame;
}

} // namespace Vek::Module::GuildPlunder
