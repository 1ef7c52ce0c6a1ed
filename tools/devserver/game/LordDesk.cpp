/*
 * Answers a lord's requests about his second-password lock, his name and his stamina purchases,
 * each handler returning its messages in the order they are to be sent. The lock handlers share
 * one LockBook per user: SetPassword stores the digest that Toggle, ForceRemove and Unlock then
 * demand, and Status packs the record for LockInfo. Once constructed, the desk touches its own
 * records only under mutex_, while Rename works on the caller's RoleBook alone and takes no lock.
 * A body that does not decode is answered with a refusal, not with silence.
 */
#include "tools/devserver/game/LordDesk.h"

#include "proto/C_Player_Rename_0x2E.h"
#include "proto/C_Player_StaminaBuy_0x23.h"
#include "proto/C_SecLock_ForceRemove_0x4B.h"
#include "proto/C_SecLock_SetPassword_0x49.h"
#include "proto/C_SecLock_Toggle_0x4A.h"
#include "proto/C_SecLock_Unlock_0x4D.h"
#include "proto/Codec.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "proto/S_Player_Rename_0x2E.h"
#include "proto/S_Player_StaminaBuy_0x23.h"
#include "proto/S_SecLock_ForceRemove_0x4B.h"
#include "proto/S_SecLock_Info_0x48.h"
#include "proto/S_SecLock_SetPassword_0x49.h"
#include "proto/S_SecLock_Toggle_0x4A.h"
#include "proto/S_SecLock_Unlock_0x4D.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <numeric>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Gives a reference, so the field must outlive its use. An unset field reads as the shared empty
// string, which lets the handlers treat missing and empty alike.
const std::string& Text(const std::optional<std::string>& field) {
    static const std::string empty;
    return field ? *field : empty;
}

// Bit 0 the lock, bit 1 a password.
std::uint32_t Status(const LockBook& book) {
    // Locked with a password gives 3, unlocked with one gives 2, and a new user's record gives 0.
    return (book.locked ? 1u : 0u) | (book.digest.empty() ? 0u : 2u);
}

// The new name of a rename request may not end with the server mark or be blank.
bool Acceptable(const std::string& name) {
    // The limit counts bytes, so a non-ASCII name reaches it with fewer characters. One space
    // anywhere refuses the name, a % only at the end: "a%b" passes.
    return !name.empty() && name.size() <= RoleBook::kMaxNameBytes && name.back() != '%' &&
           name.find(' ') == std::string::npos;
}

} // namespace

LordDesk::LordDesk() { locks_[RoleBook::kDemoUser] = {.locked = true, .digest = kDemoDigest}; }

std::vector<Reply> LordDesk::LockInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const LockBook& book = locks_[user];
    PB::S_SecLock_Info_0x48 reply;
    reply.status = Status(book);
    if (book.forceRemoveLeft) reply.forceRemoveTimeLeft(book.forceRemoveLeft);
    return {Reply::Of(reply)};
}

std::vector<Reply> LordDesk::SetPassword(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_SecLock_SetPassword_0x49>(body);
    std::lock_guard lock(mutex_);
    LockBook& book = locks_[user];
    PB::S_SecLock_SetPassword_0x49 reply;
    // An old password that was not sent reads as empty and so matches the empty digest of a user
    // without one, which is how a first password gets in. Later changes must repeat the stored
    // digest exactly.
    const std::string old =
        request && request->oldPasswordSpecified() ? request->oldPassword() : std::string();
    if (!request || Text(request->newPassword).size() != 32 || old != book.digest) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // The length check above keeps this from becoming empty, which would mean that there is no
    // password.
    book.digest = Text(request->newPassword);
    book.locked = true;
    reply.newPassword = book.digest;
    return {Reply::Of(reply)};
}

std::vector<Reply> LordDesk::Toggle(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_SecLock_Toggle_0x4A>(body);
    std::lock_guard lock(mutex_);
    LockBook& book = locks_[user];
    PB::S_SecLock_Toggle_0x4A reply;
    // Switching off goes through the password (0x4D); only a password can switch on.
    if (!request || !request->on || book.digest.empty()) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    book.locked = true;
    reply.on = true;
    return {Reply::Of(reply)};
}

// Action 0 starts the full wait of 604800 seconds, from the top again if repeated; action 1
// cancels it and is answered with 2. Both need a password.
std::vector<Reply> LordDesk::ForceRemove(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_SecLock_ForceRemove_0x4B>(body);
    std::lock_guard lock(mutex_);
    LockBook& book = locks_[user];
    PB::S_SecLock_ForceRemove_0x4B reply;
    reply.action = request ? request->action : 0;
    if (!request || book.digest.empty() || request->action > 1) {
        reply.result = 1;
    } else if (request->action == 0) {
        book.forceRemoveLeft = kForceRemoveSeconds;
        reply.forceRemoveTimeLeft(book.forceRemoveLeft);
    } else {
        book.forceRemoveLeft = 0;
        reply.result = 2;
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> LordDesk::Unlock(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_SecLock_Unlock_0x4D>(body);
    std::lock_guard lock(mutex_);
    LockBook& book = locks_[user];
    PB::S_SecLock_Unlock_0x4D reply;
    if (!request || book.digest.empty() || Text(request->password) != book.digest) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // The digest stays, so Toggle can switch the lock on again without a new password.
    book.locked = false;
    reply.password = request->password;
    return {Reply::Of(reply)};
}

std::vector<Reply> LordDesk::Rename(const std::string& user, const Bytes& body, RoleBook& roles) {
    const auto request = PB::DecodeAs<PB::C_Player_Rename_0x2E>(body);
    PB::S_Player_Rename_0x2E reply;
    reply.type = request ? request->type : 0;
    auto role = roles.Find(user);
    if (!request || !role || request->type != 0 || !Acceptable(Text(request->name))) {
        reply.result = kRenameRefused;
        return {Reply::Of(reply)};
    }
    if (roles.NameTaken(Text(request->name), user)) {
        reply.result = kRenameTaken;
        return {Reply::Of(reply)};
    }
    role->name = Text(request->name);
    roles.Put(user, *role);
    reply.result = kRenamed;
    PB::S_Player_InfoChange_0x21 change;
    change.name(Text(request->name));
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> LordDesk::BuyStamina(const std::string& user, const Bytes& body, ItemBook& items) {
    const auto request = PB::DecodeAs<PB::C_Player_StaminaBuy_0x23>(body);
    std::lock_guard lock(mutex_);
    std::size_t& bought = staminaBought_[user];
    PB::S_Player_StaminaBuy_0x23 reply;
    reply.result = kStaminaRefused;
    // bought never passes the size of the table, so the subtraction cannot wrap: after 6 purchases
    // 2 are left, and a count of 3 is refused.
    if (!request || request->count == 0 || request->count > kStaminaPrices.size() - bought)
        return {Reply::Of(reply)};
    const auto first = kStaminaPrices.begin() + static_cast<std::ptrdiff_t>(bought);
    // With 2 bought and a count of 3 this adds 100, 100 and 200, so 400 gold pays for 360 stamina.
    const std::int64_t price = std::accumulate(first, first + request->count, std::int64_t{0});
    std::optional<Reply> change = items.BuyCurrency(user, ItemBook::kGold, price, ItemBook::kStamina,
                                                    kStaminaPerPurchase * request->count);
    if (!change) return {Reply::Of(reply)};
    // Counted only once paid, so a refused purchase leaves the next price as it was.
    bought += request->count;
    reply.result = kStaminaBought;
    return {std::move(*change), Reply::Of(reply)};
}

LockBook LordDesk::Of(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto it = locks_.find(user);
    return it == locks_.end() ? LockBook{} : it->second;
}

} // namespace Vek::DevServer
