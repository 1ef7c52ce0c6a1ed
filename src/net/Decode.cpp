/*
 * Turns one received frame body into up to two objects: the decoded message and, for an opcode the
 * scripts registered, the raw body. DecodeFrame holds the lock while Execute stores the body
 * through Keep and picks the decoder by opcode; ParseLuaProto then reads what Keep stored, so the
 * two must run in that order. The pieces of a big message gather in MassDecoder, whose last piece
 * sends the inner frame back through Execute, so that Keep's state then describes the inner frame.
 */
#include "net/Decode.h"

#include "core/Debugger.h"
#include "net/NetText.h"
#include "net/ReadData.h"
#include "proto/Codec.h"
#include "proto/DecoderTable.h"
#include "proto/Message.h"
#include "proto/MessageDescriptor.h"
#include "proto/S_Core_BigPacket_0x18.h"

namespace Vek::Core {

namespace {

// A server message belongs to the connection of its server: game (S) messages to
// the main connection, chat (T) messages to the chat connection.
bool BelongsTo(const PB::Message& message, SocketId from) {
    const char direction = message.GetDescriptor().direction;
    if (direction == 'S') return from == SocketId::Main;
    if (direction == 'T') return from == SocketId::Chat;
    return false;
}

} // namespace

// ---- Decoder ----

std::shared_ptr<const PB::Message> Decoder::Execute(std::span<const std::uint8_t> body) {
    PB::DecodeResult result;
    std::unique_ptr<PB::Message> message = PB::DecodeNew(type, body, &result);
    if (!message) {
        throw DecodeFailure(std::string(type.name) + ": " + std::string(PB::DecodeErrorText(result.error)) +
                            " at byte " + std::to_string(result.offset));
    }
    return std::shared_ptr<const PB::Message>(std::move(message));
}

// ---- MassDecoder ----

std::shared_ptr<const PB::Message> MassDecoder::Execute(std::span<const std::uint8_t> body) {
    MassStruct piece;
    const PB::DecodeResult read = PB::Decode(piece, body);
    if (!read) throw DecodeFailure("big message piece: " + std::string(PB::DecodeErrorText(read.error)));
    // With uid 7 the id is 3 and this is the last piece; with uid 6 the id is 3 and more follow.
    const std::uint32_t id = piece.uid >> 1;
    const bool last = (piece.uid & 1u) != 0;
    const std::size_t size = piece.data ? piece.data->size() : 0;

    // Pieces carry no position, so they are joined in arrival order, and a piece with another id
    // discards an unfinished assembly.
    if (!(cachestrm && id == cacheuid)) {
        cachestrm = std::make_unique<std::vector<std::uint8_t>>();
        cacheuid = id;
    }
    if (cachestrm->size() + size > kMaxAssembly) {
        Debugger::LogWarning("big message " + std::to_string(id) + " dropped: more than " +
                             std::to_string(kMaxAssembly) + " bytes");
        cachestrm.reset();
        cacheuid = 0;
        return nullptr;
    }
    // The first bytes take over the piece's buffer instead of being copied.
    if (cachestrm->empty() && size > 0)
        *cachestrm = std::move(*piece.data);
    else if (size > 0)
        cachestrm->insert(cachestrm->end(), piece.data->begin(), piece.data->end());
    if (!last) return nullptr;

    // Moving the assembly out first leaves the decoder empty for the next big message, however the
    // inner decoding ends.
    const std::unique_ptr<std::vector<std::uint8_t>> assembled = std::move(cachestrm);
    cacheuid = 0;
    // ExecuteAssembled reads the opcode from the header and cuts the header off, which needs at
    // least that many bytes.
    if (assembled->size() < kFrameHeaderSize) {
        Debugger::LogWarning("big message " + std::to_string(id) + " dropped: " +
                             std::to_string(assembled->size()) + " bytes do not hold a frame header");
        return nullptr;
    }
    return decode.ExecuteAssembled(*assembled);
}

// ---- Decode ----

Decode::Decode(const PB::DecoderTable& table) {
    for (const auto& [opcode, entry] : table.Entries()) {
        std::unique_ptr<IDecoder> decoder;
        if (entry.bigPacket)
            decoder = std::make_unique<MassDecoder>(*this);
        else
            decoder = std::make_unique<Decoder>(*entry.descriptor);
        decoders.emplace(static_cast<int>(opcode), std::move(decoder));
    }
}
Decode::Decode() : Decode(PB::DecoderTable::Instance()) {}
Decode::~Decode() = default;

std::shared_ptr<const PB::Message> Decode::Execute(int opcode, std::span<const std::uint8_t> body) {
    // Keep comes before the lookup, so a script opcode without a message class still delivers its
    // raw body.
    Keep(opcode, body);
    const auto it = decoders.find(opcode);
    if (it == decoders.end()) {
        Debugger::LogWarning("unknown " + std::to_string(opcode));
        return nullptr;
    }
    Debugger::Log("Packet Received 0x" + Hex(opcode));
    return it->second->Execute(body);
}

std::shared_ptr<const PB::Message> Decode::ExecuteAssembled(const std::vector<std::uint8_t>& frame) {
    const int inner = ByteUtil::Get16(frame.data(), 2);
    const auto it = decoders.find(inner);
    // Decoding a big message here would recurse once per nesting level, with a peer
    // choosing the depth.
    if (it != decoders.end() && dynamic_cast<const MassDecoder*>(it->second.get())) {
        Debugger::LogError("big message dropped: it carries a big message (0x" + Hex(inner) + ")");
        return nullptr;
    }
    // An exception here costs only this message: passed on, a DecodeFailure would count as a
    // connection error. The inner body is already kept, so scripts registered for its opcode still
    // get it.
    try {
        return Execute(inner, std::span<const std::uint8_t>(frame).subspan(kFrameHeaderSize));
    } catch (const std::exception& e) {
        Debugger::LogException("big message of 0x" + Hex(inner) + ": ", e);
        return nullptr;
    }
}

void Decode::Keep(int opcode, std::span<const std::uint8_t> body) {
    // `proto` changes with every frame, even one no script takes, so ParseLuaProto cannot return
    // an earlier frame's body.
    proto = opcode;
    // Only a body the scripts take is copied.
    if (_luaProto.count(opcode))
        stream.assign(body.begin(), body.end());
    else
        stream.clear();
}

std::shared_ptr<const LuaProtoData> Decode::ParseLuaProto() {
    const auto it = _luaProto.find(proto);
    if (it == _luaProto.end()) return nullptr;
    auto raw = std::make_shared<LuaProtoData>();
    // The body is copied, since the next frame overwrites `stream` while the main thread may still
    // hold this object.
    raw->data = stream;
    raw->name = it->second;
    raw->key = proto;
    return raw;
}

std::vector<NetObject> Decode::DecodeFrame(SocketId from, int opcode, std::span<const std::uint8_t> body) {
    std::lock_guard lock(lock_);
    std::vector<NetObject> objects;
    std::shared_ptr<const PB::Message> message = Execute(opcode, body);
    // A message from the wrong server returns before ParseLuaProto, so its raw body is withheld
    // from the scripts too.
    if (message && !BelongsTo(*message, from)) {
        Debugger::LogWarning("dropped " + std::string(message->ClassName()) + ": not a message of the " +
                             std::string(SocketName(from)) + " connection");
        return objects;
    }
    if (message) objects.push_back({std::move(message), nullptr});
    if (auto raw = ParseLuaProto()) objects.push_back({nullptr, std::move(raw)});
    return objects;
}

void Decode::AddLuaProto(int opcode, const std::string& key) {
    if (_luaProto.count(opcode))
        throw std::invalid_argument("opcode " + std::to_string(opcode) + " already has a script key");
    _luaProto[opcode] = key;
}

void Decode::RemoveLuaProto(int opcode) { _luaProto.erase(opcode); }

void Decode::CleanLuaProto() {
    _luaProto.clear();
    proto = 0;
    stream.clear();
}

} // namespace Vek::Core
