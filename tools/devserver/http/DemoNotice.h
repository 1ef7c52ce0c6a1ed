#pragma once
// The announcement the loopback peers hand out: the notice JSON the client's login screen
// shows. The content server keeps it for all channels only, and the server list's history
// address answers it too.

namespace Vek::DevServer {

inline constexpr const char* kDemoNoticeJson =
    R"({"err":"","content":"[ffd16e]Welcome to the development realm![-]\n\n)"
    R"(- Server 1 is open for every lord.\n- The loopback peers answer every request of the client.\n)"
    R"(- News of this revision: [url=http://127.0.0.1/notes][u]release notes[/u][/url]"})";

} // namespace Vek::DevServer
