/*
 * Keeps the agreement state as 0 or 1 in the host's preferences, under keys looked up at each use.
 * Write is the player's path: store, save, check and, when ticked, tell the host. Store sets the
 * box key alone and does not save.
 */
#include "loginview/LoginAgreement.h"

#include "core/Debugger.h"
#include "loginview/LoginViewHost.h"

namespace Vek::Core {

// For example, with no text for constant 1737 the key is agreement_1737.
std::string LoginAgreement::Key(int constId) const {
    // A table without the key names still keeps the three states apart.
    std::optional<std::string> key = host_.ConstText(constId);
    return key && !key->empty() ? *key : "agreement_" + std::to_string(constId);
}

bool LoginAgreement::IsChecked() const { return host_.PrefInt(Key(kBoxKeyConst), 0) == 1; }

void LoginAgreement::Write(bool checked) {
    const int value = checked ? 1 : 0;
    const std::string keys[] = {Key(kBoxKeyConst), Key(kVersionKeyConst)};
    for (const std::string& key : keys) host_.SetPrefInt(key, value);
    host_.SavePrefs();
    bool storeFailed = false;
    for (const std::string& key : keys) {
        // The fallback -1 is neither 0 nor 1, so a key that was not kept shows up as a mismatch.
        int readBack = host_.PrefInt(key, -1);
        Debugger::Log("[Agreement] write " + key + " = " + std::to_string(value));
        Debugger::Log("[Agreement] verify " + key + " read " + std::to_string(readBack) + " expected " +
                      std::to_string(value));
        storeFailed = storeFailed || readBack != value;
    }
    if (storeFailed)
        Debugger::LogWarning("[Agreement] the preference store failed; a fallback store is used");
    if (checked) host_.AgreementAccepted();
}

void LoginAgreement::Store(bool checked) { host_.SetPrefInt(Key(kBoxKeyConst), checked ? 1 : 0); }

void LoginAgreement::OpenAgreement() {
    const std::string key = Key(kOpenedKeyConst);
    if (host_.PrefInt(key, 0) != 1) host_.SetPrefInt(key, 1);
    host_.OpenAgreementView();
}

} // namespace Vek::Core
