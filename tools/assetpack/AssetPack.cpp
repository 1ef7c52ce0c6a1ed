// Builds the demo content's asset lists and bundles from readable sources.
//
//   vek_assetpack <assets.json> <source folder> <client data folder> <served folder>
//
// The client data folder gets Resources/ (built-in resources and the built-in list
// "asset_list.bytes") and StreamingAssets/ (bundles shipped with the application). The
// served folder gets the update list "asset_list.bytes" and Bundle/<url>.abpack, laid out
// the way the content server serves them.
//
// assets.json:
//   {"resources": [{"name": "back_music", "url": "audio/back_music.clip", "file": "audio/back_music.clip"}],
//    "bundles": [{"name": "[6]BattleBundle", "url": "battle/data", "source": "BundleRemote",
//                 "ver": 2, "baseVer": 1, "main": "battle.json", "files": {"battle.json":
//                 "battle/battle.json"}}]}
// "ver" is the version in the update list, "baseVer" (default: ver) the one in the built-in list.

#include "data/AssetInfo.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Checksum.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace fs = std::filesystem;
using Vek::Core::AssetInfo;
using Vek::Core::AssetSource;

namespace {

const std::map<std::string, AssetSource> kSources = {
    {"Resource", AssetSource::Resource},
    {"BundleRemote", AssetSource::BundleRemote},
    {"BundleStreaming", AssetSource::BundleStreaming},
    {"BundleOption", AssetSource::BundleOption},
    {"BundleUncompress", AssetSource::BundleUncompress},
    {"EditorAsset", AssetSource::EditorAsset},
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void Write(const fs::path& path, const std::string& bytes) {
    std::string error;
    if (!Vek::Engine::WriteFileAtomically(path, bytes, &error)) throw std::runtime_error(error);
}

// Names from the manifest become paths under the output folders only when they stay inside.
fs::path Inside(const fs::path& root, const std::string& relative) {
    fs::path joined = (root / relative).lexically_normal();
    auto rel = joined.lexically_relative(root.lexically_normal());
    if (relative.empty() || rel.empty() || *rel.begin() == "..")
        throw std::runtime_error("path leaves its folder: " + relative);
    return joined;
}

int Run(const fs::path& manifestPath, const fs::path& sources, const fs::path& client,
        const fs::path& served) {
    auto manifest = nlohmann::json::parse(ReadFile(manifestPath));
    std::vector<AssetInfo> builtin, update;
    for (const auto& resource : manifest.value("resources", nlohmann::json::array())) {
        AssetInfo info;
        info.name = resource.at("name").get<std::string>();
        info.url = resource.at("url").get<std::string>();
        info.source = AssetSource::Resource;
        Write(Inside(client / "Resources", info.url),
              ReadFile(Inside(sources, resource.at("file").get<std::string>())));
        builtin.push_back(info);
    }
    for (const auto& bundle : manifest.value("bundles", nlohmann::json::array())) {
        std::map<std::string, std::string> entries;
        for (const auto& [entry, file] : bundle.at("files").items())
            entries[entry] = ReadFile(Inside(sources, file.get<std::string>()));
        std::string bytes = Vek::Engine::WriteBundle(entries, bundle.at("main").get<std::string>());
        if (bytes.empty())
            throw std::runtime_error("cannot build bundle " + bundle.at("name").get<std::string>());
        AssetInfo info;
        info.name = bundle.at("name").get<std::string>();
        info.url = bundle.at("url").get<std::string>();
        info.source = kSources.at(bundle.value("source", std::string("BundleRemote")));
        info.ver = bundle.value("ver", 1);
        info.bytes = std::int32_t(bytes.size());
        info.crc = Vek::Engine::Crc32(bytes);
        bool shipped =
            info.source == AssetSource::BundleStreaming || info.source == AssetSource::BundleUncompress;
        std::string file = info.url + ".abpack";
        Write(Inside(shipped ? client / "StreamingAssets" : served / "Bundle", file), bytes);
        update.push_back(info);
        info.ver = bundle.value("baseVer", info.ver);
        builtin.push_back(info);
    }
    Write(client / "Resources" / "asset_list.bytes", Vek::Core::AssetListCodec::Encode(builtin));
    Write(served / "asset_list.bytes", Vek::Core::AssetListCodec::Encode(update));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: vek_assetpack <assets.json> <source folder> <client data folder> <served folder>\n";
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "vek_assetpack: " << error.what() << "\n";
        return 1;
    }
}
