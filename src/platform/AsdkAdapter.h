#pragma once
// Translators of the SDK's account and payment event texts ("code=2&msg=...") into a
// code and a message. Each distribution channel names its adapter class in the
// channel table; a few channels renumber some codes.

#include <memory>
#include <string>

namespace Vek::Core {

class PlatformData;

class IAsdkAdapter {
public:
    virtual ~IAsdkAdapter() = default;
    // False declines the text.
    virtual bool AdaptUser(const std::string& msg, int& code, std::string& result) = 0;
    virtual bool AdaptIAP(const std::string& msg, int& code, std::string& result) = 0;
};

class CommonAsdkAdapter : public IAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
    bool AdaptIAP(const std::string& msg, int& code, std::string& result) override;

protected:
    // "code=<n>&msg=<text>[&info=<text>]" split at the first "&msg=", the message kept
    // verbatim; false without both parts or with a code that is not a decimal integer.
    static bool Parse(const std::string& msg, int& code, std::string& result);
};

class _91AsdkAdapter : public CommonAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
    bool bLoggedIn = false;
};

class _KupaiAsdkAdapter : public CommonAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
};

class _huaweiAsdkAdapter : public CommonAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
};

class _vivoAsdkAdapter : public CommonAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
};

class _youkuAsdkAdapter : public CommonAsdkAdapter {
public:
    bool AdaptUser(const std::string& msg, int& code, std::string& result) override;
};

class PlatformDataExt {
public:
    // A new adapter of the class the channel's row names (full or plain class name);
    // a CommonAsdkAdapter when no row matches or the name is no adapter class.
    static std::unique_ptr<IAsdkAdapter> GetAdapter(const PlatformData& data, const std::string& channel);
};

} // namespace Vek::Core
