#pragma once
// The stored form of a figure's avatar data (files ending ".avatar"): JSON with its
// actions and clips and its sprite sheet, a PNG carried in base64 with the sprites cut
// from it. Registered as an asset decoder, so the battle's avatar loaders receive
// AvatarData. Bad files give no asset and a log line.

#include "battle/core/data/AvatarData.h"

#include <memory>
#include <string>

namespace Vek::Module::Battle {

class AvatarDataFile {
public:
    static std::shared_ptr<AvatarData> Read(const std::string& name, const std::string& bytes);
    static void RegisterDecoder();
};

} // namespace Vek::Module::Battle
