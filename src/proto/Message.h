#pragma once
// Base of every protocol message and record class. A class is a plain holder of its
// fields; how they travel is described by its MessageDescriptor, which the codec
// (proto/Codec.h) reads. This header stays small on purpose:
// every generated class header includes it and nothing heavier.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {

using Bytes = std::vector<std::uint8_t>;

struct MessageDescriptor;

namespace Detail {
// Specialised next to each generated class; a friend of it, so that the class's
// field table may name its private storage.
template <class T>
struct Layout;
} // namespace Detail

// Fields of tags the class does not know, kept exactly as they arrived (tag,
// wire type and payload) so that a decode followed by an encode loses nothing.
class Extension {
public:
    const Bytes& Data() const { return data_; }
    bool Empty() const { return data_.empty(); }
    void Append(const std::uint8_t* begin, std::size_t size) {
        data_.insert(data_.end(), begin, begin + size);
    }
    void Clear() { data_.clear(); }

private:
    Bytes data_;
};

class Message {
public:
    virtual ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    const MessageDescriptor& GetDescriptor() const { return *descriptor_; }
    // "S_Player_Info_0x20"
    std::string_view ClassName() const;
    // "Vek.Core.PB.S_Player_Info_0x20": the key of the request and handler tables.
    std::string_view FullName() const;
    // The frame opcode named by the class; -1 for record classes.
    int Opcode() const;

    // The extension object that keeps unknown fields; created empty when asked
    // for and none is held yet, otherwise null when there is none.
    Extension* GetExtensionObject(bool createIfMissing);
    const Extension* GetExtensionObject() const { return extension_.get(); }

protected:
    explicit Message(const MessageDescriptor& descriptor) : descriptor_(&descriptor) {}
    Message(Message&& other) noexcept = default;
    Message& operator=(Message&& other) noexcept = default;

    static const std::string& EmptyText();

private:
    const MessageDescriptor* descriptor_;
    std::unique_ptr<Extension> extension_;
};

} // namespace Vek::Core::PB
