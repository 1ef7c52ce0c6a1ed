#include "battle/core/service/BattleManager.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/service/BattleBundleLoad.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "platform/PlatformManager.h"

namespace Vek::Module::Battle {

BattleManager* BattleManager::instance = nullptr;
int BattleManager::battle_version = 0;

BattleManager::BattleManager() { instance = this; }

BattleManager::~BattleManager() {
    if (instance == this) instance = nullptr;
}

void BattleManager::Inject(Engine::Injector& injector) {
    if (auto assets = injector.Get<Core::AssetManager>()) assetManager = assets.get();
    battleModel = injector.Binder().GetOrBindSingle<BattleModel>().get();
    // The context's provider, the one the battle code is given by injection.
    _bundleprov = injector.Binder().GetOrBindSingle<BundleProvider>();
    isNostalgic = [] {
        const Core::PlatformManager* platform = Core::PlatformManager::instance;
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
}

void BattleManager::Initialize() {
    status_ = Core::InitState::Init;
    BattleUtility::battleModel = battleModel;
    if (!_bundleprov) _bundleprov = std::make_shared<BundleProvider>();
    if (assetManager == nullptr) {
        Core::Debugger::LogError("can't load BattleBundle: no asset manager");
        status_ = Core::InitState::Inited;
        return;
    }
    const bool nostalgic = isNostalgic && isNostalgic();
    Core::Debugger::Log(std::string("加载") + (nostalgic ? "怀旧服" : "经典服") + "战斗数据");
    std::shared_ptr<BundleProvider> provider = _bundleprov;
    LoadBattleBundle(*assetManager, nostalgic, provider, [this, provider](bool loaded) {
        if (loaded) {
            BattleUtility::InitializeBundleData(provider);
            battle_version = provider->BattleVersion();
        } else {
            Core::Debugger::LogError("can't load BattleBundle");
        }
        status_ = Core::InitState::Inited;
    });
}

void BattleManager::Cleanup() {
    BattleUtility::Clear();
    BattleUtility::InitializeBundleData(nullptr);
    BattleUtility::battleModel = nullptr;
    _bundleprov.reset();
    status_ = Core::InitState::None;
}

void BattleManager::Logout() { BattleUtility::Clear(); }

} // namespace Vek::Module::Battle
