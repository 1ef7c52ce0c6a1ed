#pragma once
// Labels that animate their text: TextPopup types a text out one character per frame,
// TextRandomPopup counts the shown number to a new value over a few frames.

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Effects {

// Both are copied with the windows their templates build; a copy animates the copied label.
class TextPopup : public Engine::CloneableComponent<TextPopup> {
public:
    Engine::UILabel* lable = nullptr;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Clears the label and types `value` out; an empty value only clears the label.
    void text(const std::string& value);

protected:
    void Start() override;
    void Update() override;

private:
    std::string _sb;
    bool _playing = false;
    std::vector<std::string> _chars; // whole characters, so that no frame shows half of one
    std::size_t _num = 0;
};

class TextRandomPopup : public Engine::CloneableComponent<TextRandomPopup> {
public:
    static constexpr int kDefaultFrames = 20;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Called on the frame that shows the exact new text.
    std::vector<std::function<void()>> popupEnd;
    Engine::UILabel* lable = nullptr;

    void text(const std::string& value) { SetFrameText(value, kDefaultFrames); }
    // Counts to `value` over `frames` frames; -1 shows it at once without the signal.
    void SetFrameText(const std::string& value, int frames);
    void Destroy();

protected:
    void Start() override;
    void Update() override;

private:
    float _delta = 0.f;
    float _lastValue = 0.f;
    int frame = -1;
    std::string newText;
};

} // namespace Vek::Module::Effects
