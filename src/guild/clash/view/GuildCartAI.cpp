#include "guild/clash/view/GuildCartAI.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "guild/clash/view/GuildPldViews.h"

namespace Vek::Module::GuildPlunder {
namespace {

// Each cart draws its own numbers: its generator is seeded by the cart's own number.
unsigned NextCartSeed() {
    static unsigned last = 0;
    return ++last;
}

} // namespace

void GuildCartAI::Awake() {
    if (!views) views = GuildPldViews::current;
    Begin(NextCartSeed());
}

double GuildCartAI::Now() const { return clock ? clock() : Engine::Time::GameTime(); }

float GuildCartAI::Wait() { return std::uniform_real_distribution<float>(kWaitFrom, kWaitTo)(rand); }

void GuildCartAI::Begin(unsigned seed) {
    fixMin = kFirstMark;
    _lastTime = Now();
    rand.seed(seed);
    time = Wait();
}

void GuildCartAI::OnEnable() {
    Engine::Signal<>* step = views && views->fixedStep ? views->fixedStep() : nullptr;
    if (step) step_ = Engine::Subscription(step, step->AddListener([this] { FixedStep(); }));
}

void GuildCartAI::OnDisable() { step_.Remove(); }

void GuildCartAI::FixedStep() {
    Engine::GameObject* self = GetGameObject();
    if (Now() - _lastTime >= time) {
        _lastTime = Now();
        fixMin = std::uniform_int_distribution<int>(kMarkFrom, kMarkTo)(rand);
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
