#pragma once

// The shop tables as the build compiles them into the demo bundle (content/config.bytes),
// read through the client's own configuration manager.

#include "activities/shop/store/ShopTables.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::Shop {

class DemoShopTables : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(std::string(VEK_BINARY_DIR) + "/content/config.bytes", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        ASSERT_TRUE(in) << "the build writes content/config.bytes";
        const auto asset = std::make_shared<Engine::TextAsset>("config", bytes.str());
        RegisterShopTables(manager);
        manager.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        manager.Initialize();
    }

    Core::ConfigManager manager;
};

} // namespace Vek::Module::Shop
