/*
 * Turns rows made in a test into an encoded configuration asset, loads it through a real
 * ConfigManager and runs an ImperialCityService on the result. A test fills a Bundle with tables,
 * passes it to CityFixture::Start, sends a structure list with List and lets time pass with
 * RunSecond. Start has to come first because it creates the service that the other two rely on.
 */
#pragma once
// A configuration manager over rows made in the test, and a home-city service on it
// with a tick the test runs by hand.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "player/account/UserData.h"
#include "player/city/CityTableRows.h"
#include "player/city/ImperialCityService.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ManorStructure.h"
#include "proto/S_Manor_Info_0x150.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::ImperialCity::Test {

// Rows are move-only messages: a list of them is built by moving.
template <class T, class... Rows>
std::vector<T> RowList(Rows&&... rows) {
    // A braced initializer list would copy its elements, so the fold pushes them one by one, in
    // argument order.
    std::vector<T> list;
    (list.push_back(std::forward<Rows>(rows)), ...);
    return list;
}

// Collects named tables into one ConfigInfoList. Table returns the bundle itself, so calls can be
// chained.
class Bundle {
public:
    template <class T>
    Bundle& Table(std::string name, const std::vector<T>& rows) {
        Core::PB::Bytes blob;
        for (const T& row : rows) Core::AppendRow(blob, Core::PB::Encode(row));
        Core::PB::ConfigInfo& info = list_.datas.emplace_back();
        info.name(std::move(name));
        info.content(std::move(blob));
        return *this;
    }
    Engine::AssetPtr Asset() const {
        // The asset gets its own copy of the encoded bytes, so the bundle may go away afterwards.
        Core::PB::Bytes bytes = Core::PB::Encode(list_);
        return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    }

private:
    Core::PB::ConfigInfoList list_;
};

using Core::Testing::Const;

// The name is S followed by the id, so structure 0 is called S0, and levelling up is allowed by
// default.
inline InfoConfig Info(std::int32_t id, std::int32_t typeId, std::int32_t openLevel, bool produce = false,
                       std::int32_t levelUpType = 0) {
    InfoConfig row;
    row.id(id);
    row.typeId(typeId);
    row.name("S" + std::to_string(id));
    row.openLevel(openLevel);
    row.isCanLevelUp(true);
    row.isCanProduce(produce);
    row.levelUpTypeId(levelUpType);
    return row;
}

// By default a level yields 10 goods per 60 seconds and takes 60 seconds to build.
inline LevelConfig Level(std::int32_t typeId, std::int32_t level, std::uint32_t upTime = 60,
                         std::int32_t count = 10, std::int32_t gap = 60) {
    LevelConfig row;
    row.typeId(typeId);
    row.level(level);
    row.openLevel(0);
    row.upLevelTime(upTime);
    row.produceItemCount(count);
    row.produceGapTime(gap);
    return row;
}

// endTm stays unset; gold structure tests set it themselves.
inline Core::PB::ManorStructure Structure(std::uint32_t id, std::uint32_t level, std::uint32_t buildTm = 0,
                                          std::uint32_t costTm = 0, std::uint32_t currNum = 0) {
    Core::PB::ManorStructure st;
    st.id = id;
    st.level = level;
    st.buildTm = buildTm;
    st.costTm = costTm;
    st.currNum = currNum;
    return st;
}

struct CityFixture {
    // Declared first and so destroyed last: the service holds a pointer to it.
    Engine::Signal<> tick;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::unique_ptr<Core::ConfigManager> config;
    std::unique_ptr<ImperialCityService> service;
    Core::PB::VipConfig vip;
    std::vector<std::pair<int, std::vector<std::string>>> messages;

    void Start(const Bundle& bundle) {
        Core::ConfigManager::AddRegistrar(&RegisterCityTables);
        Engine::AssetPtr asset = bundle.Asset();
        config = std::make_unique<Core::ConfigManager>();
        // The loader answers at once with the same asset whatever name is asked for, so no frame
        // has to run before the service starts.
        config->assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        config->Initialize();
        service = std::make_unique<ImperialCityService>();
        service->configManager = config.get();
        service->userData = user;
        service->tick = &tick;
        service->currentVip = [this] { return &vip; };
        service->showMessage = [this](int id, std::vector<std::string> args) {
            messages.emplace_back(id, args);
        };
        service->Initialize();
    }

    // One dispatch stands for one second of the service's countdowns.
    void RunSecond() { tick.Dispatch(); }

    // Plays the server's structure list. Structures are moved into the message, so a named one has
    // to be passed with std::move.
    template <class... Structures>
    void List(std::uint32_t workers, Structures&&... structures) {
        Core::PB::S_Manor_Info_0x150 info;
        info.worker = workers;
        info.st = RowList<Core::PB::ManorStructure>(std::forward<Structures>(structures)...);
        service->OnManorInfo(info);
    }
};

} // namespace Vek::Module::ImperialCity::Test
