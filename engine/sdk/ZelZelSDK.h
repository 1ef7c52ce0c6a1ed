#pragma once
// The store-forum SDK: opens the game's forum in the publisher's store app and
// reports the forum board's status to its listener object.

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Vek::Engine {

class ZelCallback {
public:
    virtual ~ZelCallback() = default;
    virtual void OnQueryAppBoardStatusSuccess(int count) = 0;
    virtual void OnQueryAppBoardStatusFailed(const std::string& msg) = 0;
};

class ZelZelSDK {
public:
    static constexpr const char* SDK_CLASS = "com.zelzel.sdk.ZelZelForum";
    static ZelZelSDK& Instance();
    void OpenZelZelForum(const std::string& appid);
    void SetCallback(std::shared_ptr<ZelCallback> value) { callback = std::move(value); }
    ZelCallback* GetCallback() const { return callback.get(); }

private:
    std::shared_ptr<ZelCallback> callback;
};

class ZelZelListener : public Component {
public:
    // The object name the forum SDK sends to.
    static constexpr const char* ObjectName = "ZelZelSDKListener";
    std::string_view TypeName() const override { return "ZelZelListener"; }
    static void Init();

protected:
    void Awake() override;
};

} // namespace Vek::Engine
