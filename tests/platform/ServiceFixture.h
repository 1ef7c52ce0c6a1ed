/*
 * Turns the traffic leaving the platform service into lists a test can compare. The simulated SDK
 * writes one text line per recorded call, while calls to the Java side are read back from the
 * bridge. The fixture builds a manager, resets the shared service and hands it that manager with
 * known ids and a version. Which side the service talks to is decided through ProxyConf, and a
 * test may change it after SetUp with one of the Use helpers.
 */
#pragma once
// The platform service over a platform manager on the publisher's own channel, a
// recording Java side and a recording simulated SDK.

#include "PlatformFixture.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/MainThread.h"
#include "engine/sdk/PubSDK.h"
#include "platform/PlatformService.h"

#include <set>

namespace Vek::Testing {

class RecordingSim final : public Core::ISimSDK {
public:
    std::vector<std::string> calls;
    // Function names that isFunctionSupported answers yes to. It starts empty, so no function is
    // supported until a test inserts its name.
    std::set<std::string> supported;
    // The four settings of the last init.
    std::vector<std::string> initSettings;

    void release() override { calls.push_back("release"); }
    std::string getChannelId() override { return "800002"; }
    bool isAnalyticsPluginExist() override { return false; }
    void init(const std::string& key, const std::string& secret, const std::string& privateKey,
              const std::string& url) override {
        // The line holds only key and url; secret and private key have to be checked through
        // initSettings, which each init overwrites.
        calls.push_back("init " + key + " " + url);
        initSettings = {key, secret, privateKey, url};
    }
    bool isPushPluginExist() override { return false; }
    bool isIAPPluginExist() override { return false; }
    bool isUserPluginExist() override { return false; }
    std::string getUserID() override { return "sim-user"; }
    void callFuncWithParam(const std::string& func, const std::vector<Core::GameParam>&) override {
        // Only the function name is kept, so a test cannot see the parameters here.
        calls.push_back("func " + func);
    }
    bool isFunctionSupported(const std::string& func) override { return supported.count(func) > 0; }
    void login() override { calls.push_back("login"); }
    void setUserListener(Engine::GameObject*, const std::string& method) override {
        calls.push_back("user " + method);
    }
    void payForProduct(const std::map<std::string, std::string>&) override { calls.push_back("pay"); }
    std::string getOrderId() override { return "sim-order-7"; }
    std::vector<std::string> getPluginId() override { return {}; }
    void setIAPListener(Engine::GameObject*, const std::string& method) override {
        calls.push_back("iap " + method);
    }
    void setPushListener(Engine::GameObject*, const std::string& method) override {
        calls.push_back("push " + method);
    }
    void setPushTags(const std::vector<std::string>& tags) override {
        std::string joined;
        // Each tag brings its own leading space: {"a", "b"} is recorded as "tags a b" and an empty
        // list as plain "tags".
        for (const std::string& tag : tags) joined += " " + tag;
        calls.push_back("tags" + joined);
    }
    void setPushAlias(const std::string& alias) override { calls.push_back("alias " + alias); }
    void stopSession() override {}
    void startSession() override {}
    void callAnalyticsFuncWithParam(const std::string& name, const Core::GameParam&) override {
        calls.push_back("analytics " + name);
    }
    void logAnalyticsEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    std::string GetGuestID() override { return {}; }
    void CleanGuestID() override {}
};

class ServiceFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Engine::EngineLog::MarkMainThread();
        Engine::JavaBridge::Reset();
        Engine::MainThread::Clear();
        // The manager has to exist before the next line writes to its login data and before the
        // service receives it.
        MakeManager(Core::PlatformMode::Normal);
        manager->mLoginData->channelId_Platform = manager->mLoginData->channelId_SDK = "001134";
        service = &Core::PlatformService::instance();
        // The service is one shared instance, so it is reset before its fields are filled, never
        // after.
        service->Reset();
        service->manager = manager;
        service->appIdDefault = "appdefault00001";
        service->appIdSpecial = "appspecial00001";
        service->appVersion = "1.4.2";
        UseSdk();
    }
    void TearDown() override {
        Engine::PubSDK::SetCallback(nullptr);
        // The service is reset before the base TearDown runs, in the reverse order of SetUp.
        service->Reset();
        Engine::JavaBridge::Reset();
        Engine::MainThread::Clear();
        PlatformFixture::TearDown();
    }

    void UseSdk() { Core::ProxyConf::initSDK(Core::SDKType::SDK, nullptr); }
    void UseSimulated() { Core::ProxyConf::initSDK(Core::SDKType::Simulate, &fakeSim); }
    // Selects the simulated kind with no object behind it, the case of a missing SDK.
    void UseNone() { Core::ProxyConf::initSDK(Core::SDKType::Simulate, nullptr); }

    static std::vector<Engine::JavaCall> Calls(const char* target, const char* method) {
        return Engine::JavaBridge::CallsTo(target, method);
    }

    Core::PlatformService* service = nullptr;
    RecordingSim fakeSim;
};

} // namespace Vek::Testing
