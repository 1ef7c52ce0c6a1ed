#pragma once
// The stored form of the nation-war looks (files ending ".nwbundle"): JSON with the
// city-battle lords' figures by sex under "siegePlayerAvatars" and the soldiers' by side
// under "siegeSoldierAvatars", and the map's lists "nationPlayerAvatars",
// "carriageAvatars" and "barbarianAvatars", each figure in the figure file's own form.
// Registered as an asset decoder; an unreadable figure stays an empty place so the others
// keep their index, a missing map list is empty, and a file that is no bundle (the two
// city-battle lists missing, or any list that is no list) gives no asset and a log line.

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
