// The two encryption messages install the connections' cipher keys.

#include "net/PacketManager.h"

#include "net/ChatController.h"
#include "net/GameCrypto.h"
#include "net/NetHooks.h"
#include "net/SocketManager.h"
#include "proto/S_User_Encrypt_0x08.h"
#include "proto/T_User_Encrypt_0x8010.h"

namespace Vek::Core {

namespace {
template <class M>
bool InstallCipherKeyOf(SocketManager& sockets, SocketId id, const M& message) {
    return sockets.InstallKey(id, GameCrypto::MakeKey(message.keyC1, message.keyC2),
                              GameCrypto::MakeKey(message.keyCIV1, message.keyCIV2));
}
} // namespace

void PacketManager::OnUserEncrypt(const PB::S_User_Encrypt_0x08& message) {
    InstallCipherKeyOf(*socketManager, SocketId::Main, message);
}

void PacketManager::OnChatCrypt(const PB::T_User_Encrypt_0x8010& message) {
    // The chat login information goes out enciphered, so only after the key; with it
    // the chat session opens, in which the groups are joined.
    if (!InstallCipherKeyOf(*socketManager, SocketId::Chat, message)) return;
    if (chatctrl) chatctrl->LoggedIn();
    if (ls) ls->SendInfo();
}

void PacketManager::RegisterCipherHandlers() {
    AddCallback<PB::S_User_Encrypt_0x08>(this,
                                         [this](const PB::S_User_Encrypt_0x08& m) { OnUserEncrypt(m); });
    AddCallback<PB::T_User_Encrypt_0x8010>(this,
                                           [this](const PB::T_User_Encrypt_0x8010& m) { OnChatCrypt(m); });
}

} // namespace Vek::Core
