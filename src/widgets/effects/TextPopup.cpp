/*
 * Changes a label's text by one step per Update, either adding a character or moving a number. A
 * call sets up the text or the count, and Update carries it to its end and then goes idle. Both
 * classes look for a label on their own object at Start if none was assigned.
 */
#include "widgets/effects/TextPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/StringUtils.h"

#include <cmath>

namespace Vek::Module::Effects {

namespace {
// UTF-8 characters of `text`; a broken sequence counts byte by byte.
std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // The high bits of the lead byte tell the length: 0xE4 begins with 1110, so three bytes
        // are taken. A length past the end of the text falls back to 1.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        if (i + length > text.size()) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}
} // namespace

void TextPopup::Start() {
    if (!lable) lable = GetComponent<Engine::UILabel>();
}

void TextPopup::text(const std::string& value) {
    if (lable) lable->text("");
    if (value.empty()) return;
    _num = 0;
    _sb.clear();
    _chars = SplitCharacters(value);
    _playing = true;
}

void TextPopup::Update() {
    if (!_playing) return;
    // Typing "ab" takes three Updates: two add a character, the third finds none left and stops.
    if (_num < _chars.size())
        _sb += _chars[_num++];
    else
        _playing = false;
    if (lable) lable->text(_sb);
}

void TextPopup::RemapReferences(const Engine::CloneMap& map) { lable = map.Map(lable); }

void TextRandomPopup::RemapReferences(const Engine::CloneMap& map) { lable = map.Map(lable); }

void TextRandomPopup::Start() {
    if (!lable) lable = GetComponent<Engine::UILabel>();
}

void TextRandomPopup::SetFrameText(const std::string& value, int frames) {
    if (value.empty()) {
        if (lable) lable->text("");
        return;
    }
    if (frames == -1) {
        if (lable) lable->text(value);
        return;
    }
    frame = frames; // below -1: idle, nothing more is shown
    // Numbers are read as every shown number is: blanks and a leading "+" allowed, else 0.
    _lastValue = static_cast<float>(lable ? Utils::StringUtils::ToInt32(lable->text()) : 0);
    // From 100 to 200 in 20 frames the step is 5: the Updates with frame 20 down to 1 show 105 to
    // 200, and the one at 0 shows the text itself and calls the handlers.
    _delta = frames > 0 ? (static_cast<float>(Utils::StringUtils::ToInt32(value)) - _lastValue) /
                              static_cast<float>(frames)
                        : 0.f;
    newText = value;
}

void TextRandomPopup::Update() {
    if (frame < 0) return;
    if (frame > 0) {
        _lastValue += _delta;
        if (lable) lable->text(std::to_string(static_cast<int>(std::trunc(_lastValue))));
    } else {
        if (lable) lable->text(newText);
        // A copy is walked, so a handler may change popupEnd without disturbing the loop.
        const auto handlers = popupEnd;
        for (const auto& handler : handlers)
            if (handler) handler();
    }
    --frame;
}

void TextRandomPopup::Destroy() { Engine::Object::Destroy(this); }

} // namespace Vek::Module::Effects
