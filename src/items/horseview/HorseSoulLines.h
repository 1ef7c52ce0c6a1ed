#pragma once
// The soul lines the soul pack and the soul detail windows share under their "Soul"
// group: the name in its colour, the attribute of the soul's level, and below the top
// level the next level's attribute and the experience toward it. A level the row does
// not have shows no attribute line.

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Horse {

class HorseSoulItem;
struct HorseWindowServices;

inline constexpr int kSoulTopLevelText = 36;

// The name with its quality colour's markup.
std::string ColouredName(const std::string& name, int colour);

void ShowSoulLines(Engine::GameObject& group, const HorseSoulItem& soul, const HorseWindowServices* services);

} // namespace Vek::Module::Horse
