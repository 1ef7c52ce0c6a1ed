#pragma once
// A typeface as scripts and the scene root hold one: the family name a label draws with
// (UILabel::trueTypeFont). The empty name is the renderer's default sans face.

#include <memory>
#include <string>

namespace Vek::Engine {

struct Font {
    std::string name;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace Vek::Engine
