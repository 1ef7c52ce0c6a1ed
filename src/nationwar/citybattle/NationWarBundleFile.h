#pragma once
// The stored form of the city-battle looks (files ending ".nwbundle"): JSON with the lords'
// figures by sex under "siegePlayerAvatars" and the soldiers' by side under
// "siegeSoldierAvatars", each in the figure file's own form. Registered as an asset
// decoder; an unreadable figure stays an empty place so the others keep their index, and
// a file that is no bundle gives no asset and a log line.

#include "nationwar/citybattle/NationWarBundle.h"

#include <memory>
#include <string>

namespace Vek::Module::NationWar {

class NationWarBundleFile {
public:
    static std::shared_ptr<NationWarBundle> Read(const std::string& name, const std::string& bytes);
    static void RegisterDecoder();
};

} // namespace Vek::Module::NationWar
