#pragma once
// A small face that plays one named animation of its object: the chat's emoticons and
// the battle guide's talk bubbles ask for a face by name. A name asked for before the
// component starts is played when it starts.

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::Effects {

class Emoticon : public Engine::CloneableComponent<Emoticon> {
public:
    std::string_view TypeName() const override { return "Emoticon"; }

    // The object's animation player; found on the object when not set.
    Engine::Animation* animator = nullptr;
    std::string emotionName;

    // Remembers the face and plays its animation; an unknown face is logged and the
    // animation keeps what it played.
    void SetIcon(const std::string& name);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    void PlayRemembered();
    bool started_ = false;
};

} // namespace Vek::Module::Effects
