#pragma once
// The login queue: asks whether the player may enter now and reports when queueing
// finished, failed or was cancelled, to the "PubTrafficControlListener" object.

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Vek::Engine {

class PubTrafficControlCallback {
public:
    virtual ~PubTrafficControlCallback() = default;
    virtual void OnQueueingFinished() = 0;
    virtual void OnQueueingFailed(const std::string& msg) = 0;
    virtual void OnQueueingCanceled() = 0;
};

class PubTrafficControl {
public:
    static constexpr const char* SDK_CLASS = "com.pubsdk.pubtrafficcontrol.TrafficControl";
    static PubTrafficControl& Instance();
    void Check(const std::string& appid);
    // Starts the queue SDK, then keeps the callback.
    void SetCallback(std::shared_ptr<PubTrafficControlCallback> value);
    PubTrafficControlCallback* GetCallback() const { return callback.get(); }

private:
    std::shared_ptr<PubTrafficControlCallback> callback;
};

class PubTrafficControlListener : public Component {
public:
    static constexpr const char* ObjectName = "PubTrafficControlListener";
    std::string_view TypeName() const override { return "PubTrafficControlListener"; }
    // Must run before Check for queue results to arrive.
    static void Init();

protected:
    void Awake() override;
};

} // namespace Vek::Engine
