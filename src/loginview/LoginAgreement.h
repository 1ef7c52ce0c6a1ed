#pragma once
// The user-agreement check box's preference keys and their writes: the constant
// table names the keys (the box, the agreed version, the agreement opened); ticking
// writes both of the first two, saves, reads them back and logs the comparison, so a
// device whose store drops writes shows up in the log.

#include <string>

namespace Vek::Core {

class ILoginViewHost;

class LoginAgreement {
public:
    static constexpr int kBoxKeyConst = 1737, kVersionKeyConst = 1735, kOpenedKeyConst = 1734;
    explicit LoginAgreement(ILoginViewHost& host) : host_(host) {}

    bool IsChecked() const;
    // The player ticked or unticked the box.
    void Write(bool checked);
    // Set from outside (the scripts, the platform): store the state only.
    void Store(bool checked);
    // The agreement link: mark it opened and open the agreement window.
    void OpenAgreement();

private:
    std::string Key(int constId) const;
    ILoginViewHost& host_;
};

} // namespace Vek::Core
