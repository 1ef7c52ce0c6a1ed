/*
 * Registers the ".png" decoder, which wraps the decoded picture in a TextureAsset.
 */
#include "engine/render/PngPicture.h"

#include "engine/log/EngineLog.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/TextureAsset.h"

namespace Vek::Engine {

void PngPicture::RegisterDecoder() {
    AssetDecoders::Register(".png", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        TexturePtr texture = DecodePng(bytes);
        if (!texture) {
            EngineLog::Write(LogType::Warning, "picture " + name + ": no readable PNG");
            return nullptr;
        }
        // DecodePng sees only the bytes, so the name is set here, before the texture is moved into
        // the asset.
        texture->name = name;
        return std::make_shared<TextureAsset>(name, std::move(texture));
    });
}

} // namespace Vek::Engine
