#pragma once
// The request table: full class name of a request class -> its opcode and the
// connection it goes to. Client code sends a request by its class; the scripts'
// own requests are not in the table and go by raw opcode.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Vek::Core::PB {

struct MessageDescriptor;
class MessageCatalog;

// Where a request of a class goes, decided by the first letter of its name:
// R classes to the chat connection, C classes to the game connection, anything
// else keeps the connection the request already has.
enum class RequestConnection : std::uint8_t { Unchanged, Main, Chat };

struct RequestEntry {
    const MessageDescriptor* descriptor;
    std::uint32_t opcode;
    RequestConnection connection;
};

class RequestTable {
public:
    // The table of every C and R class except those only the scripts send.
    static RequestTable FromCatalog(const MessageCatalog& catalog);
    // FromCatalog over every generated class; link vek_proto_messages.
    static const RequestTable& Instance();

    // The game requests (C classes) and the chat requests (R classes) of the catalog,
    // those only the scripts send left out.
    void InitialCS(const MessageCatalog& catalog);
    void InitialRT(const MessageCatalog& catalog);
    // Adds the class under its full name with the opcode its name gives. False
    // (and nothing added) when the name is already present, gives no opcode or
    // puts the class outside its module's opcodes.
    // Both names add an entry alike; the connection follows from the class name.
    bool RegisterCS(const MessageDescriptor& descriptor);
    bool RegisterRT(const MessageDescriptor& descriptor) { return RegisterCS(descriptor); }

    const RequestEntry* Find(std::string_view fullName) const;
    std::size_t Size() const { return entries_.size(); }

private:
    std::map<std::string, RequestEntry, std::less<>> entries_;
};

RequestConnection ConnectionOfClass(std::string_view className);

} // namespace Vek::Core::PB
