#pragma once
// Received frame bodies -> objects for the main thread: the message of the class
// that the decoder table holds for the opcode, and the raw body when the scripts
// registered the opcode. Shared by both connections; every operation takes the
// decoder's lock, so frames are decoded one at a time.

#include "net/SocketId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class Message;
class DecoderTable;
class S_Core_BigPacket_0x18;
struct MessageDescriptor;
} // namespace Vek::Core::PB

namespace Vek::Core {

// A raw body for the scripts.
struct LuaProtoData {
    std::vector<std::uint8_t> data;
    std::string name; // the script key
    int key = 0;      // the opcode
};

// One object handed to the main thread: a decoded message or a raw body.
struct NetObject {
    std::shared_ptr<const PB::Message> message;
    std::shared_ptr<const LuaProtoData> raw;
    // The number of the socket it arrived on (AsyncSocketServer::LiveNumber); 0 when unknown.
    std::uint64_t socketNumber = 0;
};

// A body the serializer could not read; the connection treats it as a connection error.
class DecodeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A big message's piece: `uid` (the message's id in bits 1 and up, bit 0 set on the
// last piece) and `data` (the next part of the inner frame), the fields and tags of
// the server's big message.
using MassStruct = PB::S_Core_BigPacket_0x18;

class Decode;

// One entry of the decoder table: a frame's body -> the message it carries, or none.
class IDecoder {
public:
    virtual ~IDecoder() = default;
    virtual std::shared_ptr<const PB::Message> Execute(std::span<const std::uint8_t> body) = 0;
};

// Decodes the body as its one class. Throws DecodeFailure for a body that cannot be read.
class Decoder : public IDecoder {
public:
    explicit Decoder(const PB::MessageDescriptor& messageClass) : type(messageClass) {}
    std::shared_ptr<const PB::Message> Execute(std::span<const std::uint8_t> body) override;

private:
    const PB::MessageDescriptor& type;
};

// Collects the pieces of one big message; with the last piece the reassembled inner
// frame goes through its decoder's Execute as if it had arrived alone, so its message
// is the result. The pieces are copied into the assembly once and never again.
class MassDecoder : public IDecoder {
public:
    // Largest inner frame accepted: far above any real message, small enough that a
    // peer cannot make the client hold unbounded memory.
    static constexpr std::size_t kMaxAssembly = 16u << 20;

    explicit MassDecoder(Decode& owner) : decode(owner) {}
    // Null before the last piece, for a message that was dropped and for one whose inner
    // frame could not be decoded (both logged). Throws DecodeFailure for a body that is
    // no piece.
    std::shared_ptr<const PB::Message> Execute(std::span<const std::uint8_t> body) override;

private:
    Decode& decode;
    std::unique_ptr<std::vector<std::uint8_t>> cachestrm;
    std::uint32_t cacheuid = 0;
};

class Decode {
public:
    explicit Decode(const PB::DecoderTable& table);
    // Over the generated decoder table.
    Decode();
    ~Decode();

    // Receive-thread entry for one frame of a connection: decodes the body and
    // takes the raw body for the scripts. Messages of the other server's direction
    // (a chat message on the game connection or the reverse) are dropped with a
    // warning. Throws DecodeFailure for a body that cannot be read.
    std::vector<NetObject> DecodeFrame(SocketId from, int opcode, std::span<const std::uint8_t> body);

    // The steps of DecodeFrame (callers hold Lock()).
    std::shared_ptr<const PB::Message> Execute(int opcode, std::span<const std::uint8_t> body);
    std::shared_ptr<const LuaProtoData> ParseLuaProto();

    // Script opcodes (main thread). AddLuaProto throws std::invalid_argument when
    // the opcode already has a key: one opcode carries one script key.
    void AddLuaProto(int opcode, const std::string& key);
    void RemoveLuaProto(int opcode);
    void CleanLuaProto();

    std::mutex& Lock() { return lock_; }

private:
    friend class MassDecoder;
    // A big message's reassembled frame, decoded in its place by the decoder of its
    // opcode; a frame that is itself a big message is dropped with an error line, since
    // a big message never carries one.
    std::shared_ptr<const PB::Message> ExecuteAssembled(const std::vector<std::uint8_t>& frame);
    void Keep(int opcode, std::span<const std::uint8_t> body);

    // The decoder's named fields (`decoders`, `_luaProto`, `proto`, `stream`) keep their
    // names; the members of our own end in `_`.
    std::map<int, std::unique_ptr<IDecoder>> decoders;
    std::map<int, std::string> _luaProto;
    int proto = 0;
    std::vector<std::uint8_t> stream; // the body of the frame just decoded, kept when the scripts take it
    std::mutex lock_;
};

} // namespace Vek::Core
