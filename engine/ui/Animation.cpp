#include "engine/ui/Animation.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vek::Engine {

void Animation::Play() {
    playing_ = true;
    reversed_ = false;
    time_ = 0.f;
}

bool Animation::Play(std::string_view clip) {
    if (clip != clipName) {
        const auto other = clips.find(clip);
        if (other == clips.end()) return false;
        clipName = other->first;
        clipLength = other->second;
    }
    Play();
    return true;
}

bool Animation::PlayBackward(std::string_view clip) {
    if (!Play(clip)) return false;
    reversed_ = true;
    time_ = clipLength;
    return true;
}

void Animation::AddEvent(std::string_view clip, float time, std::string function) {
    auto& list = events[std::string(clip)];
    list.push_back({time, std::move(function)});
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0.f;
}

void Animation::SetTime(float time) { time_ = std::clamp(time, 0.f, std::max(clipLength, 0.f)); }

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (!playing_) return;
    if (reversed_) {
        time_ -= Time::DeltaTime() * speed;
        if (time_ > 0.f) return;
        if (wrapMode == AnimationWrap::Loop && clipLength > 0.f) {
            time_ += clipLength;
            return;
        }
        time_ = 0.f;
        playing_ = false;
        return;
    }
    const float before = time_;
    time_ += Time::DeltaTime() * speed;
    if (const auto clip = events.find(clipName); clip != events.end())
        for (const Event& event : clip->second)
            if (event.time > before && event.time <= time_) GetGameObject()->SendMessage(event.function);
    if (time_ < clipLength) return;
    if (wrapMode == AnimationWrap::Loop && clipLength > 0.f) {
        time_ = std::fmod(time_, clipLength);
        return;
    }
    playing_ = false;
    if (onClipEnd) onClipEnd();
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same name gives the same hash in every run.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddState(std::string_view fullPath, float length, bool loop) {
    int hash = StringToHash(fullPath);
    states[hash] = State{length, loop};
    if (states.size() == 1) {
        defaultState = hash;
        current_ = hash;
    }
}

void Animator::AddHeldState(std::string_view fullPath, float length) {
    AddState(fullPath, length);
    states[StringToHash(fullPath)].holdAtEnd = true;
}

void Animator::AddStateThen(std::string_view fullPath, float length, std::string_view next) {
    AddState(fullPath, length);
    states[StringToHash(fullPath)].next = StringToHash(next);
}

void Animator::AddEvent(std::string_view fullPath, float time, std::string function) {
    const auto found = states.find(StringToHash(fullPath));
    if (found == states.end()) return;
    found->second.events.push_back({time, std::move(function)});
}

void Animator::Play(int stateHash) {
    if (!states.contains(stateHash)) return;
    current_ = stateHash;
    time_ = 0.f;
}

float Animator::normalizedTime() const {
    auto found = states.find(current_);
    return found == states.end() || found->second.length <= 0.f ? 0.f : time_ / found->second.length;
}

void Animator::Fire(const State& state, float from, float to) {
    for (const Event& event : state.events)
        if (event.time >= from && event.time < to) GetGameObject()->SendMessage(event.function);
}

void Animator::Update() {
    auto found = states.find(current_);
    if (found == states.end()) return;
    const float step = Time::DeltaTime() * speed;
    if (step <= 0.f) return;
    const State& state = found->second;
    const float from = time_;
    time_ += step;
    if (time_ < state.length) {
        Fire(state, from, time_);
        return;
    }
    if (from < state.length) Fire(state, from, state.length);
    if (state.holdAtEnd) return;
    if (state.loop && state.length > 0.f) {
        // A loop fires what it passes of the next rounds too.
        time_ = std::fmod(time_ - state.length, state.length);
        Fire(state, 0.f, time_);
        return;
    }
    if (state.loop) return;
    // An unknown next state is no state to run: the default one follows.
    current_ = state.next && states.contains(*state.next) ? *state.next : defaultState;
    time_ = 0.f;
}

} // namespace Vek::Engine
