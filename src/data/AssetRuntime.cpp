/*
 * Registers the asset decoders, sets the shared bundle paths and servers, and builds the
 * transport, download cache and resource store from the given options. Environment then packs raw
 * pointers to these, with the remaining options, for the asset manager. The objects stay owned
 * here, so the runtime must outlive whatever uses an environment.
 */
#include "data/AssetRuntime.h"

#include "data/LightmapDataList.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/http/HttpClient.h"
#include "engine/render/AnimationClipFile.h"
#include "engine/render/AtlasFile.h"
#include "engine/render/PngPicture.h"
#include "engine/ui/TextureAsset.h"

namespace Vek::Core {

AssetRuntime::AssetRuntime(AssetRuntimeOptions options) : options_(std::move(options)) {
    Engine::AudioClip::RegisterDecoder();
    Engine::TextureAsset::RegisterDecoder();
    Engine::AtlasFile::RegisterDecoder();
    Engine::AnimationClipFile::RegisterDecoder();
    Engine::PngPicture::RegisterDecoder();
    Module::LightmapDataList::RegisterDecoder();
    // Folders and servers are class-wide settings, so a second runtime would replace those of the
    // first.
    AssetBundlePath::SetFolders((options_.contentFolder / "StreamingAssets").string(),
                                options_.persistentFolder.string());
    AssetBundlePath::Servers() = options_.servers;
    http_ = options_.http ? options_.http : Engine::CreateCurlHttpClient();
    // The cache is built on the client, so the client must exist first; the members' order also
    // destroys the cache before the client is released.
    cache_ = std::make_unique<Engine::BundleCache>(options_.persistentFolder / "Cache", *http_);
    resources_ = std::make_unique<Engine::ResourceStore>(options_.contentFolder / "Resources");
}

AssetRuntime::~AssetRuntime() = default;

AssetEnvironment AssetRuntime::Environment() const {
    AssetEnvironment env;
    env.http = http_.get();
    env.cache = cache_.get();
    env.resources = resources_.get();
    env.prefs = options_.prefs;
    env.persistentDataPath = options_.persistentFolder;
    env.dataPath = options_.contentFolder;
    env.deviceType = options_.deviceType;
    env.now = options_.now;
    env.serverRevision = options_.serverRevision;
    env.originRevision = options_.originRevision;
    env.cachedRevision = options_.cachedRevision;
    env.gameVariantFlags = options_.gameVariantFlags;
    return env;
}

} // namespace Vek::Core
