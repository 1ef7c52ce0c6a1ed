// The two encryption messages install the connections' cipher keys.

#include "net/PacketManager.h"

#include "net/GameCrypto.h"
#include "net/NetHooks.h"
#include "net/SocketManager.h"
#include "proto/S_User_Encrypt_0x08.h"
#include "proto/T_User_Encrypt_0x8010.h"

namespace Vek::Core {

namespace {
template <class M>
bool Install(SocketManager& sockets, SocketId id, const M& message) {
    return sockets.InstallKey(id, GameCrypto::MakeKey(message.keyC1, message.keyC2),
                              GameCrypto::MakeKey(message.keyCIV1, message.keyCIV2));
}
} // namespace

void PacketManager::RegisterCipherHandlers(IChatLogin* login) {
    AddCallback<PB::S_User_Encrypt_0x08>(
        this, [this](const PB::S_User_Encrypt_0x08& m) { Install(*socketManager, SocketId::Main, m); });
    AddCallback<PB::T_User_Encrypt_0x8010>(this, [this, login](const PB::T_User_Encrypt_0x8010& m) {
        // The chat login information goes out enciphered, so only after the key.
        if (Install(*socketManager, SocketId::Chat, m) && login) login->SendInfo();
    });
}

} // namespace Vek::Core
