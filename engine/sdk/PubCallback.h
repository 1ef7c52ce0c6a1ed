/*
 * Declares the event interface that PubSDKListener drives by message name, handing over the
 * payload where the event has one. A concrete callback must implement the pure operations, while
 * those with an empty body may be left out. TextMap is a list of pairs, so it keeps member order
 * and does not itself prevent duplicate keys.
 */
#pragma once
// What the publisher's account and payment SDK reports, one operation per event.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {

using TextMap = std::vector<std::pair<std::string, std::string>>;

class PubCallback {
public:
    virtual ~PubCallback() = default;
    virtual void OnInitSucceed() = 0;
    virtual void OnInitFailed(const std::string& msg) = 0;
    virtual void OnLoginSucceed(const std::string& token) = 0;
    virtual void OnLoginFailed(const std::string& msg) = 0;
    virtual void OnLoginCanceled() = 0;
    virtual void OnGuestBindSucceed(const std::string& token) = 0;
    virtual void OnGuestBindFailed(const std::string&) {}
    virtual void OnRealNameSucceed() = 0;
    virtual void OnRealNameFailed(const std::string& msg) = 0;
    virtual void OnLogoutSucceed() = 0;
    virtual void OnPayCompleted() = 0;
    virtual void OnPayFailed(const std::string& msg) = 0;
    virtual void OnPayCanceled() = 0;
    // Reached only when the whole payload reads as an array of text objects; an empty array
    // arrives as an empty list.
    virtual void RestoredPayment(const std::vector<TextMap>& resultList) = 0;
    virtual void OnExitConfirm() = 0;
    virtual void OnExitCancel() = 0;
    virtual void OnWXShareSucceed() {}
    virtual void OnWXShareFailed(const std::string&) {}
    virtual void OnProtocolAgreed() {}
    virtual void OnProtocolOpenSucceed() {}
    virtual void OnProtocolOpenFailed(const std::string&) {}
    virtual void OnBindZelzelSucceed(const TextMap&) {}
};

} // namespace Vek::Engine
