#pragma once
// The stored form of a window figure (files ending ".uiavatar"): JSON naming the hero,
// the sprites of its looping clip in order and the sheet they are cut from,
// {"hero": "Liang", "frames": ["a", "b"], "atlas": "UIAvatarAtlas"}.
// Registered as an asset decoder, so window figures receive UIAvatarClipData. Bad files
// give no asset and a log line.

#include "engine/ui/UISprite.h"
#include "widgets/icons/UIAvatar.h"

#include <memory>
#include <string>

namespace Vek::Module::CommonUI {

class UIAvatarClipFile {
public:
    static std::shared_ptr<UIAvatarClipData> Read(const std::string& name, const std::string& bytes);
    static void RegisterDecoder();
};

} // namespace Vek::Module::CommonUI
