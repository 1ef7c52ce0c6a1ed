#pragma once
// Two animation players that effect code drives without caring what they animate:
// Animation plays one clip of a given length once or looping, sending its clip's named
// events to its object as it passes them and calling back when a clip played once
// reaches its end; Animator runs named states (by hash), each with a length, handing
// over to its next state (the default one unless another is named) when a state that
// does not loop has played through. A state's events send a message to the animator's
// object when its time passes them; the speed scales the clock (0 holds).

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

enum class AnimationWrap { Once, Loop };

class Animation : public CloneableComponent<Animation> {
public:
    struct Event {
        float time = 0.f;
        std::string function;
    };

    std::string clipName;
    float clipLength = 1.f;
    // Further clips by name and length, played by name like the current one.
    std::map<std::string, float, std::less<>> clips;
    AnimationWrap wrapMode = AnimationWrap::Once;
    bool playAutomatically = true;
    // Scales the clock of the clip that plays; 0 holds it where it is.
    float speed = 1.f;
    // The named events of each clip, by clip name.
    std::map<std::string, std::vector<Event>, std::less<>> events;
    // Called when a clip played forward once reaches its end.
    std::function<void()> onClipEnd;

    void AddEvent(std::string_view clip, float time, std::string function);
    void Play();
    // Plays from the start the current clip or one of `clips` of that name (which then
    // becomes the current clip); answers whether it did.
    bool Play(std::string_view clip);
    // The same, running the clip from its end back to its start.
    bool PlayBackward(std::string_view clip);
    bool isReversed() const { return reversed_; }
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Moves the current clip to a time between 0 and its length.
    void SetTime(float time);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool playing_ = false;
    bool reversed_ = false;
    float time_ = 0.f;
};

class Animator : public CloneableComponent<Animator> {
public:
    struct Event {
        float time = 0.f;
        std::string function;
    };
    struct State {
        float length = 1.f;
        bool loop = false;
        // A state that neither loops nor returns to the default one: it stays at its end
        // and its time runs on, so its normalized time passes 1 (an intro played once).
        bool holdAtEnd = false;
        // The state that follows once this one has played through; none: the default one.
        std::optional<int> next;
        std::vector<Event> events;
    };

    // A stable hash of a state's full path ("Base Layer.Attack").
    static int StringToHash(std::string_view name);

    std::map<int, State> states;
    int defaultState = 0;
    float speed = 1.f;

    void AddState(std::string_view fullPath, float length, bool loop = false);
    // A state that stays at its end once played (see State::holdAtEnd).
    void AddHeldState(std::string_view fullPath, float length);
    // A state that hands over to the state `next` (which need not be known yet) once
    // played through, rather than to the default one (an unfolding that rests unfolded).
    void AddStateThen(std::string_view fullPath, float length, std::string_view next);
    // An event of a known state at `time` seconds into it; unknown states are ignored.
    void AddEvent(std::string_view fullPath, float time, std::string function);
    // Starts a known state from its beginning; unknown hashes are ignored.
    void Play(int stateHash);
    // The hash of the state of layer 0 that runs now.
    int currentStateHash() const { return current_; }
    // A named flag of the animator's graph ("c0"); false until set.
    void SetBool(std::string_view name, bool value) { flags_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const {
        const auto found = flags_.find(name);
        return found != flags_.end() && found->second;
    }
    // The time into the current state over its length: past 1 once a held state has
    // played through.
    float normalizedTime() const;

protected:
    void Update() override;

private:
    // Sends the events of the state from `from` (included) to `to` (excluded).
    void Fire(const State& state, float from, float to);

    int current_ = 0;
    float time_ = 0.f;
    std::map<std::string, bool, std::less<>> flags_;
};

} // namespace Vek::Engine
