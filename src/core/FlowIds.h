#pragma once
// Ids of the game flow's states and of the events other components raise to it.

namespace Vek::Core {

struct StateID {
    static constexpr int GameStart = 0;
    static constexpr int PlatformLogin = 1;
    static constexpr int PlatformLoginError = 2;
    static constexpr int InitServerList = 3;
    static constexpr int InitServerListError = 4;
    static constexpr int InitAssetList = 5;
    static constexpr int InitAssetListError = 6;
    static constexpr int DownloadUpdate = 7;
    static constexpr int DownloadUpdateError = 8;
    static constexpr int InitData = 9;
    static constexpr int LoginView = 10;
    static constexpr int RequestCode = 11;
    static constexpr int RequestCodeError = 12;
    static constexpr int Connect = 13;
    static constexpr int ConnectError = 14;
    static constexpr int GameLogin = 15;
    static constexpr int GameLoginError = 16;
    static constexpr int Play = 17;
    static constexpr int NetError = 18;
    static constexpr int PlayReconnect = 19;
    static constexpr int PlayReconnectError = 20;
    static constexpr int PlayRelogin = 21;
    static constexpr int PlayerReloginError = 22;
    // 23 has no state.
    static constexpr int Recover = 24;
    static constexpr int PlatformInit = 25;
    static constexpr int PlatformInitError = 26;
    static constexpr int CheckVer = 27;
    static constexpr int LoginView2 = 28;
    static constexpr int GuestLogin = 29;
    static constexpr int GuestBindLogin = 30;
    static constexpr int GuestBindError = 31;
    static constexpr int GuestBind = 32;
    static constexpr int Kick = 33;
    static constexpr int ValidateAsset = 34;
    static constexpr int PreLogin = 35;
    static constexpr int Void = 36;
    static constexpr int Max = 37;
};

struct EventID {
    static constexpr int Plat_Login = 1;
    static constexpr int Plat_Guest = 2;
    static constexpr int Plat_Logout = 3;
    static constexpr int Plat_Switch = 4;
    static constexpr int Game_Timeout = 5; // parameter: the SocketId
    static constexpr int Game_Recover = 6;
    static constexpr int Game_BindGuest = 7;
    static constexpr int Game_Pause = 8;
    static constexpr int Game_Login = 9;
    static constexpr int Game_LoginPlat = 10;
    static constexpr int Game_LoginGuest = 11;
    static constexpr int Game_Switch = 12;
    static constexpr int Game_Kick = 13;
    static constexpr int Game_Optional = 14;
    static constexpr int GM_UPDATE = 15;
    static constexpr int Plat_Retry = 20;
};

} // namespace Vek::Core
