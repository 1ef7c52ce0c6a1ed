#pragma once
// The device's first-install marker, a shared text file "LoginPersist". Reading loads
// the file each time; an empty text is never written.

#include <string>

namespace Vek::Core {

class PersistService;

class LoginPersist {
public:
    static constexpr const char* kFile = "LoginPersist";

    explicit LoginPersist(PersistService& persist) : persist_(persist) {}

    std::string IsFirstInstall() const;
    void IsFirstInstall(const std::string& value);

private:
    PersistService& persist_;
};

} // namespace Vek::Core
