// The oracle: for every class, messages filled with generated values are encoded
// by one side (the project's codec or libprotobuf over the same schemas) and
// decoded by the other, both ways; the two must agree field by field and byte
// for byte. Field names, tags, types and packing are compared on the way, so a
// schema the project's generator reads differently from protoc fails here too.

#include "proto/Codec.h"
#include "proto/FixtureLists.h"
#include "proto/FixtureNode.h"
#include "proto/FixtureScalars.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

namespace Vek::Core::PB {
namespace {

namespace gp = google::protobuf;

// Reads and writes the project's messages through their field tables, the way
// the codec sees them.
template <class T>
T& Slot(Message& m, const FieldDescriptor& f) {
    // The offset counts bytes from the start of the Message object. Nothing checks T against the
    // field's type, so the caller has to pick the member's real type, or char when only the
    // address is wanted.
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&m) + f.offset);
}
template <class T>
const T& Slot(const Message& m, const FieldDescriptor& f) {
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&m) + f.offset);
}
// Presence bits lie in an array of 32-bit words inside the message, at an offset the class
// descriptor gives.
std::uint32_t* PresenceWords(Message& m) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(&m) + m.GetDescriptor().presenceOffset);
}
// Meaningful for optional scalars only: texts and bytes carry their presence in std::optional, and
// records in a slot that may be empty. Bit 37, for example, is bit 5 of word 1.
bool Present(const Message& m, const FieldDescriptor& f) {
    const auto* words = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(&m) +
                                                               m.GetDescriptor().presenceOffset);
    return (words[f.presenceBit / 32] >> (f.presenceBit % 32)) & 1u;
}

// Makes an empty libprotobuf message for a project class by looking up the same name under the
// VekOracle package in the schemas linked into the test. The result is null when protoc's output
// has no such class; otherwise the caller owns the message.
std::unique_ptr<gp::Message> NewTheirs(const MessageDescriptor& d) {
    const gp::Descriptor* type =
        gp::DescriptorPool::generated_pool()->FindMessageTypeByName("VekOracle." + std::string(d.name));
    if (!type) return nullptr;
    return std::unique_ptr<gp::Message>(gp::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Source of all generated content. The numbers depend on the seed and on the order of the calls
// alone, so a failing class and variant gives the same message again on the next run, while an
// added or reordered draw changes everything drawn after it.
class Values {
public:
    Values(std::uint64_t seed, bool everything, std::size_t longestList)
        : rng_(seed), everything_(everything), longestList_(longestList) {}

    // Leaves out about one field in three. When everything is wanted, the test ends before
    // drawing, so no number is used up.
    bool Skip() { return !everything_ && rng_() % 3 == 0; }
    // Records are held to two per list whatever the variant says, because each may contain lists
    // of its own and the total would multiply with depth. With a longest list of 5, other lists
    // get 1 to 5 elements when everything is wanted and 0 to 5 otherwise.
    std::size_t Count(bool records) {
        const std::size_t max = records ? 2 : longestList_;
        return everything_ ? 1 + rng_() % max : rng_() % (max + 1);
    }
    // Draws the width first and then a value of at most that many bits. Uniform 64-bit numbers
    // would nearly all be huge; this way small values, and so varints of every length, turn up
    // regularly.
    std::uint64_t Bits(int max) {
        const int width = static_cast<int>(rng_() % (max + 1));
        // A width of zero needs its own branch, since shifting a 64-bit value by 64 is undefined
        // in C++.
        return width == 0 ? 0 : rng_() >> (64 - width);
    }
    // The value as the bits of its member (floats as their IEEE bits); floats are
    // made from integers so that no NaN, whose bits need not survive, turns up.
    std::uint64_t Scalar(FieldType type) {
        switch (type) {
            case FieldType::UInt32:
            case FieldType::Int32:
            case FieldType::SInt32:
                // Signed types get their bits unsigned here; a value with bit 31 set becomes
                // negative once it is stored as an int32.
                return Bits(32);
            case FieldType::Float:
                // Dividing by 8 brings in fractions and stays exact, as 8 is a power of two. Drawn
                // bits of 12 give 1.5, returned as 0x3FC00000.
                return std::bit_cast<std::uint32_t>(static_cast<float>(static_cast<std::int32_t>(Bits(32))) /
                                                    8);
            case FieldType::Double:
                return std::bit_cast<std::uint64_t>(static_cast<double>(static_cast<std::int64_t>(Bits(64))) /
                                                    8);
            case FieldType::Bool:
                return rng_() & 1;
            default:
                return Bits(64);
        }
    }
    std::string Text() {
        // The length runs from 0 to 11, so empty texts occur and test that a present but empty
        // field is not taken for an absent one.
        std::string s(rng_() % 12, ' ');
        for (char& c : s) c = static_cast<char>('a' + rng_() % 26);
        return s;
    }
    // Unlike Text, this uses all byte values, zero included, so code that stopped at a null byte
    // would be noticed.
    Bytes Blob() {
        Bytes b(rng_() % 12);
        for (auto& c : b) c = static_cast<std::uint8_t>(rng_());
        return b;
    }

private:
    std::mt19937_64 rng_;
    bool everything_;
    std::size_t longestList_;
};

// Filling has to stop somewhere because FixtureNode can contain itself. The outermost message is
// depth 0 and records are still filled at depth 4, which makes five levels at most.
constexpr int kMaxFillDepth = 4;

// Writes the bit form that Values::Scalar returns into a member. The pointer must lead to a member
// of the C++ type that belongs to the field type, since the write is as wide as that type.
void StoreScalar(void* p, FieldType type, std::uint64_t v) {
    switch (type) {
        case FieldType::UInt32:
            *static_cast<std::uint32_t*>(p) = static_cast<std::uint32_t>(v);
            break;
        // The signed types share a branch because zigzag only matters on the wire; in memory both
        // are an int32.
        case FieldType::Int32:
        case FieldType::SInt32:
            *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
            break;
        case FieldType::Int64:
        case FieldType::SInt64:
            *static_cast<std::int64_t*>(p) = static_cast<std::int64_t>(v);
            break;
        case FieldType::Float:
            *static_cast<float*>(p) = std::bit_cast<float>(static_cast<std::uint32_t>(v));
            break;
        case FieldType::Double:
            *static_cast<double*>(p) = std::bit_cast<double>(v);
            break;
        case FieldType::Bool:
            *static_cast<bool*>(p) = v != 0;
            break;
        // Reached by UInt64 and Fixed64, which both live in an unsigned 64-bit member.
        default:
            *static_cast<std::uint64_t*>(p) = v;
    }
}

// The bits of one list element, as Values and OurScalar give them.
template <class T>
std::uint64_t ElementBits(T v) {
    // Signed 32-bit values go through uint32 so that they are not sign-extended: -1 becomes
    // 0xFFFFFFFF, the form in which TheirScalar returns it, and not 64 set bits. Floats are
    // compared by their bits, which also tells 0 from -0.
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(v);
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(v);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return static_cast<std::uint32_t>(v);
    else
        return static_cast<std::uint64_t>(v);
}
// Turns the bits into a T and appends it to the list behind the pointer. T has to be one of the
// four types named in the choice below or uint64, because any other would be stored as eight
// bytes.
template <class T>
void AppendBits(void* list, std::uint64_t v) {
    T value;
    StoreScalar(&value,
                std::is_same_v<T, float>          ? FieldType::Float
                : std::is_same_v<T, double>       ? FieldType::Double
                : std::is_same_v<T, std::int32_t> ? FieldType::Int32
                : std::is_same_v<T, std::int64_t> ? FieldType::Int64
                                                  : FieldType::UInt64,
                v);
    static_cast<std::vector<T>*>(list)->push_back(value);
}

// Fills a project message by writing straight into its members, guided by the field table, as a
// decoder would. Every field may be skipped, required ones too; a skipped field keeps what Create
// gave it.
void FillOurs(Message& m, Values& values, int depth) {
    for (const FieldDescriptor& f : m.GetDescriptor().Fields()) {
        if (values.Skip()) continue;
        // Only the address counts here; each branch below casts it to the type the field really
        // has.
        void* p = &Slot<char>(m, f);
        if (f.IsRepeated()) {
            // For lists of records the count is a wish: at the depth limit no element is appended
            // and the list stays empty.
            const std::size_t n = values.Count(f.type == FieldType::Record);
            for (std::size_t i = 0; i < n; ++i) {
                switch (f.type) {
                    case FieldType::UInt32:
                        static_cast<std::vector<std::uint32_t>*>(p)->push_back(
                            static_cast<std::uint32_t>(values.Scalar(f.type)));
                        break;
                    case FieldType::Int32:
                    case FieldType::SInt32:
                        static_cast<std::vector<std::int32_t>*>(p)->push_back(
                            static_cast<std::int32_t>(values.Scalar(f.type)));
                        break;
                    case FieldType::Int64:
                    case FieldType::SInt64:
                        AppendBits<std::int64_t>(p, values.Scalar(f.type));
                        break;
                    case FieldType::Float:
                        AppendBits<float>(p, values.Scalar(f.type));
                        break;
                    case FieldType::Double:
                        AppendBits<double>(p, values.Scalar(f.type));
                        break;
                    case FieldType::Bool:
                        // std::vector<bool> stores packed bits instead of bool objects, so it is
                        // filled through its own type here and not through AppendBits.
                        static_cast<std::vector<bool>*>(p)->push_back(values.Scalar(f.type) != 0);
                        break;
                    case FieldType::UInt64:
                    case FieldType::Fixed64:
                        static_cast<std::vector<std::uint64_t>*>(p)->push_back(values.Scalar(f.type));
                        break;
                    case FieldType::String:
                        static_cast<std::vector<std::string>*>(p)->push_back(values.Text());
                        break;
                    case FieldType::Bytes:
                        static_cast<std::vector<Bytes>*>(p)->push_back(values.Blob());
                        break;
                    case FieldType::Record:
                        // listAppend adds an element to a list whose C++ type is unknown here and
                        // returns it as a Message to fill.
                        if (depth < kMaxFillDepth) FillOurs(*f.record->listAppend(p), values, depth + 1);
                        break;
                }
            }
            continue;
        }
        switch (f.type) {
            case FieldType::String:
                // emplace makes the field present even when the drawn text is empty.
                static_cast<std::optional<std::string>*>(p)->emplace(values.Text());
                break;
            case FieldType::Bytes:
                static_cast<std::optional<Bytes>*>(p)->emplace(values.Blob());
                break;
            case FieldType::Record:
                // slotMake creates the record in its slot. At the depth limit the slot is left
                // empty, which ends the nesting.
                if (depth < kMaxFillDepth) FillOurs(*f.record->slotMake(p), values, depth + 1);
                break;
            default:
                StoreScalar(p, f.type, values.Scalar(f.type));
                // The write above bypasses the class, so the presence bit has to be set by hand,
                // or the encoder would take the field for unset. Required scalars are written
                // without one.
                if (f.label == FieldLabel::Optional)
                    PresenceWords(m)[f.presenceBit / 32] |= 1u << (f.presenceBit % 32);
        }
    }
}

// Their required fields are always set: an unset one would be missing from
// their encoding, while the project's class writes its zero.
void FillTheirs(gp::Message& m, Values& values, int depth) {
    // Fills a libprotobuf message through reflection, as FillOurs does through the field table.
    // The two draw from Values in different ways, so equal seeds do not give equal messages.
    const gp::Descriptor* type = m.GetDescriptor();
    const gp::Reflection* r = m.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const gp::FieldDescriptor* fd = type->field(i);
        // The required test comes first, so a required field draws no number for skipping.
        if (!fd->is_required() && values.Skip()) continue;
        // Chooses how the value is drawn. Float and double must be named, as arbitrary bits could
        // be a NaN, and the 32-bit kinds limit the width. The remaining types draw 64 bits or,
        // being text, bytes or messages, do not use this at all.
        const FieldType kind = fd->type() == gp::FieldDescriptor::TYPE_BOOL     ? FieldType::Bool
                               : fd->type() == gp::FieldDescriptor::TYPE_UINT32 ? FieldType::UInt32
                               : fd->type() == gp::FieldDescriptor::TYPE_SINT32 ? FieldType::SInt32
                               : fd->type() == gp::FieldDescriptor::TYPE_INT32  ? FieldType::Int32
                               : fd->type() == gp::FieldDescriptor::TYPE_FLOAT  ? FieldType::Float
                               : fd->type() == gp::FieldDescriptor::TYPE_DOUBLE ? FieldType::Double
                                                                                : FieldType::UInt64;
        // A single field runs through the loop once, so each case below serves both forms and only
        // chooses between Add and Set.
        const std::size_t n =
            fd->is_repeated() ? values.Count(fd->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) : 1;
        for (std::size_t k = 0; k < n; ++k) {
            const bool rep = fd->is_repeated();
            switch (fd->cpp_type()) {
                case gp::FieldDescriptor::CPPTYPE_UINT32: {
                    const auto v = static_cast<std::uint32_t>(values.Scalar(kind));
                    rep ? r->AddUInt32(&m, fd, v) : r->SetUInt32(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_INT32: {
                    // The cast carries the 32 drawn bits over unchanged, so bit 31 becomes the
                    // sign.
                    const auto v = static_cast<std::int32_t>(values.Scalar(kind));
                    rep ? r->AddInt32(&m, fd, v) : r->SetInt32(&m, fd, v);
                    break;
                }
                // Covers fixed64 as well as uint64; reflection goes by the C++ type, not by the
                // wire type.
                case gp::FieldDescriptor::CPPTYPE_UINT64: {
                    const auto v = values.Scalar(kind);
                    rep ? r->AddUInt64(&m, fd, v) : r->SetUInt64(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_INT64: {
                    const auto v = static_cast<std::int64_t>(values.Scalar(kind));
                    rep ? r->AddInt64(&m, fd, v) : r->SetInt64(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_FLOAT: {
                    const auto v = std::bit_cast<float>(static_cast<std::uint32_t>(values.Scalar(kind)));
                    rep ? r->AddFloat(&m, fd, v) : r->SetFloat(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_DOUBLE: {
                    const auto v = std::bit_cast<double>(values.Scalar(kind));
                    rep ? r->AddDouble(&m, fd, v) : r->SetDouble(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_BOOL: {
                    const bool v = values.Scalar(kind) != 0;
                    rep ? r->AddBool(&m, fd, v) : r->SetBool(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_STRING: {
                    std::string v;
                    // Reflection presents text and bytes alike as strings, so the declared type
                    // decides which content is drawn.
                    if (fd->type() == gp::FieldDescriptor::TYPE_BYTES) {
                        const Bytes b = values.Blob();
                        v.assign(b.begin(), b.end());
                    } else {
                        v = values.Text();
                    }
                    rep ? r->AddString(&m, fd, v) : r->SetString(&m, fd, v);
                    break;
                }
                case gp::FieldDescriptor::CPPTYPE_MESSAGE:
                    // At the depth limit a list gets no further element, but a single record is
                    // still created empty: calling MutableMessage is enough to make the field
                    // present, which a required record needs.
                    if (depth < kMaxFillDepth)
                        FillTheirs(rep ? *r->AddMessage(&m, fd) : *r->MutableMessage(&m, fd), values,
                                   depth + 1);
                    else if (!rep)
                        r->MutableMessage(&m, fd);
                    break;
                default:
                    // Enums, for one, would end here. The failure is recorded and filling goes on
                    // with the next field.
                    ADD_FAILURE() << "unexpected field type in " << fd->full_name();
            }
        }
    }
}

// Maps to the declared protobuf type and not to the C++ type, so that Compare can tell Int32 from
// SInt32 and UInt64 from Fixed64. Each of these pairs has the same member type but different bytes
// on the wire.
gp::FieldDescriptor::Type TheirTypeOf(FieldType type) {
    switch (type) {
        case FieldType::UInt32:
            return gp::FieldDescriptor::TYPE_UINT32;
        case FieldType::UInt64:
            return gp::FieldDescriptor::TYPE_UINT64;
        case FieldType::Int32:
            return gp::FieldDescriptor::TYPE_INT32;
        case FieldType::Int64:
            return gp::FieldDescriptor::TYPE_INT64;
        case FieldType::SInt32:
            return gp::FieldDescriptor::TYPE_SINT32;
        case FieldType::SInt64:
            return gp::FieldDescriptor::TYPE_SINT64;
        case FieldType::Fixed64:
            return gp::FieldDescriptor::TYPE_FIXED64;
        case FieldType::Float:
            return gp::FieldDescriptor::TYPE_FLOAT;
        case FieldType::Double:
            return gp::FieldDescriptor::TYPE_DOUBLE;
        case FieldType::Bool:
            return gp::FieldDescriptor::TYPE_BOOL;
        case FieldType::String:
            return gp::FieldDescriptor::TYPE_STRING;
        case FieldType::Bytes:
            return gp::FieldDescriptor::TYPE_BYTES;
        case FieldType::Record:
            return gp::FieldDescriptor::TYPE_MESSAGE;
    }
    // Reached only by a value outside the enumeration. No field type above maps to a group, so
    // such a value cannot match by accident.
    return gp::FieldDescriptor::TYPE_GROUP;
}

// Reads a single scalar as 64 bits in the same form that TheirScalar uses, so that one integer
// comparison serves all types. List elements go through ElementBits directly.
std::uint64_t OurScalar(FieldType type, const void* p) {
    switch (type) {
        case FieldType::UInt32:
            return *static_cast<const std::uint32_t*>(p);
        case FieldType::Int32:
        case FieldType::SInt32:
            return ElementBits(*static_cast<const std::int32_t*>(p));
        case FieldType::Int64:
        case FieldType::SInt64:
            return ElementBits(*static_cast<const std::int64_t*>(p));
        case FieldType::Float:
            return ElementBits(*static_cast<const float*>(p));
        case FieldType::Double:
            return ElementBits(*static_cast<const double*>(p));
        case FieldType::Bool:
            return *static_cast<const bool*>(p);
        default:
            return *static_cast<const std::uint64_t*>(p);
    }
}

// A negative index asks for a single field, zero or more for that element of a list. A single
// field that is not set yields the default of its schema, which Compare makes use of.
std::uint64_t TheirScalar(const gp::Message& m, const gp::FieldDescriptor* fd, int index) {
    const gp::Reflection* r = m.GetReflection();
    const bool rep = index >= 0;
    switch (fd->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_UINT32:
            return rep ? r->GetRepeatedUInt32(m, fd, index) : r->GetUInt32(m, fd);
        case gp::FieldDescriptor::CPPTYPE_INT32:
            return static_cast<std::uint32_t>(rep ? r->GetRepeatedInt32(m, fd, index) : r->GetInt32(m, fd));
        case gp::FieldDescriptor::CPPTYPE_INT64:
            return static_cast<std::uint64_t>(rep ? r->GetRepeatedInt64(m, fd, index) : r->GetInt64(m, fd));
        case gp::FieldDescriptor::CPPTYPE_FLOAT:
            return ElementBits(rep ? r->GetRepeatedFloat(m, fd, index) : r->GetFloat(m, fd));
        case gp::FieldDescriptor::CPPTYPE_DOUBLE:
            return ElementBits(rep ? r->GetRepeatedDouble(m, fd, index) : r->GetDouble(m, fd));
        case gp::FieldDescriptor::CPPTYPE_BOOL:
            return rep ? r->GetRepeatedBool(m, fd, index) : r->GetBool(m, fd);
        // Left for uint64 and fixed64. Reflection treats a getter of the wrong type as a fatal
        // error, so the caller must have compared the field types beforehand.
        default:
            return rep ? r->GetRepeatedUInt64(m, fd, index) : r->GetUInt64(m, fd);
    }
}

// Empty when both hold the same; otherwise where they first differ.
std::string Compare(const Message& ours, const gp::Message& theirs, const std::string& path) {
    // Checks the two schemas against each other along with the contents, because the casts further
    // down are valid only if the field types agree. It stops at the first difference and returns a
    // path to it, such as "S_Item_List_0x30.currency: size".
    const MessageDescriptor& d = ours.GetDescriptor();
    const gp::Descriptor* type = theirs.GetDescriptor();
    const gp::Reflection* r = theirs.GetReflection();
    if (type->name() != d.name) return path + ": class " + type->name() + " vs " + std::string(d.name);
    // With equal counts and every field of ours found by its tag on their side, no field of theirs
    // can go unnoticed.
    if (static_cast<std::uint32_t>(type->field_count()) != d.fieldCount) return path + ": field count";
    // Both sides should have recognised every field. The project's message may have no extension
    // object at all or an empty one, and both mean that nothing unknown was kept.
    if (!r->GetUnknownFields(theirs).empty() ||
        (ours.GetExtensionObject() && !ours.GetExtensionObject()->Empty()))
        return path + ": unknown fields";
    for (const FieldDescriptor& f : d.Fields()) {
        const std::string at = path + "." + std::string(f.name);
        const gp::FieldDescriptor* fd = type->FindFieldByNumber(static_cast<int>(f.tag));
        if (!fd || fd->name() != f.name) return at + ": no field of that tag and name";
        if (fd->type() != TheirTypeOf(f.type)) return at + ": type";
        // A packed list is repeated on both sides, so packing needs a comparison of its own.
        if (fd->is_required() != (f.label == FieldLabel::Required) || fd->is_repeated() != f.IsRepeated() ||
            fd->is_packed() != (f.label == FieldLabel::Packed))
            return at + ": label";
        const void* p = &Slot<char>(ours, f);
        if (f.IsRepeated()) {
            const int n = r->FieldSize(theirs, fd);
            switch (f.type) {
                case FieldType::String: {
                    const auto& list = *static_cast<const std::vector<std::string>*>(p);
                    // Comes before the loop so that no index runs past the end of our list.
                    if (list.size() != static_cast<std::size_t>(n)) return at + ": size";
                    for (int i = 0; i < n; ++i)
                        if (list[i] != r->GetRepeatedString(theirs, fd, i)) return at + ": element";
                    break;
                }
                case FieldType::Bytes: {
                    const auto& list = *static_cast<const std::vector<Bytes>*>(p);
                    if (list.size() != static_cast<std::size_t>(n)) return at + ": size";
                    for (int i = 0; i < n; ++i) {
                        // libprotobuf hands out bytes as a string, which is converted to Bytes for
                        // the comparison.
                        const std::string b = r->GetRepeatedString(theirs, fd, i);
                        if (list[i] != Bytes(b.begin(), b.end())) return at + ": element";
                    }
                    break;
                }
                case FieldType::Record: {
                    if (f.record->listSize(p) != static_cast<std::size_t>(n)) return at + ": size";
                    for (int i = 0; i < n; ++i) {
                        // Recurses with the index added to the path, so a difference in the third
                        // element reads like "items[2].id: value".
                        std::string diff =
                            Compare(*f.record->listAt(p, i), r->GetRepeatedMessage(theirs, fd, i),
                                    at + "[" + std::to_string(i) + "]");
                        if (!diff.empty()) return diff;
                    }
                    break;
                }
                default: {
                    // Lists of numbers have a different vector type for each kind. They are first
                    // brought to the common 64-bit form, so that one loop can compare them all.
                    std::vector<std::uint64_t> mine;
                    switch (f.type) {
                        case FieldType::UInt32:
                            for (auto v : *static_cast<const std::vector<std::uint32_t>*>(p))
                                mine.push_back(v);
                            break;
                        case FieldType::Int32:
                        case FieldType::SInt32:
                            for (auto v : *static_cast<const std::vector<std::int32_t>*>(p))
                                mine.push_back(ElementBits(v));
                            break;
                        case FieldType::Int64:
                        case FieldType::SInt64:
                            for (auto v : *static_cast<const std::vector<std::int64_t>*>(p))
                                mine.push_back(ElementBits(v));
                            break;
                        case FieldType::Float:
                            for (auto v : *static_cast<const std::vector<float>*>(p))
                                mine.push_back(ElementBits(v));
                            break;
                        case FieldType::Double:
                            for (auto v : *static_cast<const std::vector<double>*>(p))
                                mine.push_back(ElementBits(v));
                            break;
                        case FieldType::Bool:
                            for (bool v : *static_cast<const std::vector<bool>*>(p)) mine.push_back(v);
                            break;
                        default:
                            // These elements are unsigned 64-bit values already, so the list is
                            // copied as it is.
                            mine = *static_cast<const std::vector<std::uint64_t>*>(p);
                    }
                    if (mine.size() != static_cast<std::size_t>(n)) return at + ": size";
                    for (int i = 0; i < n; ++i)
                        if (mine[i] != TheirScalar(theirs, fd, i))
                            return at + ": element " + std::to_string(i);
                }
            }
            continue;
        }
        switch (f.type) {
            case FieldType::String: {
                const auto& s = *static_cast<const std::optional<std::string>*>(p);
                // Presence is compared before the value, since an absent text and an empty one
                // encode differently.
                if (s.has_value() != r->HasField(theirs, fd)) return at + ": presence";
                if (s && *s != r->GetString(theirs, fd)) return at + ": value";
                break;
            }
            case FieldType::Bytes: {
                const auto& b = *static_cast<const std::optional<Bytes>*>(p);
                if (b.has_value() != r->HasField(theirs, fd)) return at + ": presence";
                const std::string t = r->GetString(theirs, fd);
                // Presence is known to be equal here, so a field absent on our side is absent on
                // theirs and has no value to compare.
                if (b && *b != Bytes(t.begin(), t.end())) return at + ": value";
                break;
            }
            case FieldType::Record: {
                // A null pointer means that the record is absent.
                const Message* record = f.record->slotGet(p);
                if ((record != nullptr) != r->HasField(theirs, fd)) return at + ": presence";
                if (record) {
                    std::string diff = Compare(*record, r->GetMessage(theirs, fd), at);
                    if (!diff.empty()) return diff;
                }
                break;
            }
            default:
                // Presence and defaults are compared for optional scalars only; a required one has
                // no unset state in the project's class.
                if (f.label == FieldLabel::Optional) {
                    if (Present(ours, f) != r->HasField(theirs, fd)) return at + ": presence";
                    // 32-bit kinds compare as their 32 bits, as their values do.
                    const bool narrow = f.type == FieldType::UInt32 || f.type == FieldType::Int32 ||
                                        f.type == FieldType::SInt32;
                    // A negative 32-bit default may be stored sign-extended. The mask reduces it
                    // to the form TheirScalar gives: 64 set bits for -1 become 0xFFFFFFFF.
                    const std::uint64_t ourDefault = narrow ? f.defaultValue & 0xFFFFFFFFu : f.defaultValue;
                    // The prototype is a message with nothing set, so reading a field from it
                    // yields the default of the schema.
                    if (ourDefault !=
                        TheirScalar(*gp::MessageFactory::generated_factory()->GetPrototype(type), fd, -1))
                        return at + ": default";
                }
                // Also compares fields that are absent on both sides: the project's member must
                // then hold the default, just as libprotobuf's getter returns it.
                if (OurScalar(f.type, p) != TheirScalar(theirs, fd, -1)) return at + ": value";
        }
    }
    return {};
}

// Every class of the message schemas, then the test-only classes that hold the
// kinds and shapes those schemas do not use.
std::vector<const MessageDescriptor*> Classes() {
    std::vector<const MessageDescriptor*> all(MessageCatalog::Instance().All().begin(),
                                              MessageCatalog::Instance().All().end());
    // The fixtures go last because the seeds follow from the position in this list; a class put in
    // front would change the values of all classes after it.
    all.insert(all.end(),
               {&FixtureNode::kDescriptor, &FixtureLists::kDescriptor, &FixtureScalars::kDescriptor});
    return all;
}

// The settings for one pass over a class: whether every field is filled and how long lists of
// non-records may become. The name appears in failure messages. The two variants that skip fields
// have equal settings and differ only through their seeds, so they leave out different fields.
struct Variant {
    const char* name;
    bool everything;
    std::size_t longestList;
};
// Long lists give packed runs and records whose lengths take more than one byte.
constexpr Variant kVariants[] = {{"every field", true, 5},
                                 {"some fields", false, 5},
                                 {"other fields", false, 5},
                                 {"long lists", true, 300}};

// First direction: FillOurs and Encode produce the body, libprotobuf parses it, Compare checks the
// contents, and writing it again must give the same bytes.
TEST(Oracle, WhatTheProjectEncodesLibprotobufDecodesAndWritesBackIdentically) {
    int classes = 0;
    for (const MessageDescriptor* d : Classes()) {
        // Made only to check that the class exists on their side, so that an unknown class is
        // reported once and by name.
        auto theirsFresh = NewTheirs(*d);
        ASSERT_TRUE(theirsFresh) << d->name << " unknown to libprotobuf";
        ++classes;
        for (std::size_t v = 0; v < std::size(kVariants); ++v) {
            SCOPED_TRACE(std::string(d->name) + ", " + kVariants[v].name);
            auto ours = d->Create();
            // Each class and variant has its own seed. The second class uses 2 * 31 = 62 for its
            // first variant and 65 for its last, and the third starts at 93.
            Values values(static_cast<std::uint64_t>(classes) * 31 + v, kVariants[v].everything,
                          kVariants[v].longestList);
            FillOurs(*ours, values, 0);
            const Bytes body = Encode(*ours);

            auto theirs = NewTheirs(*d);
            // The Partial calls skip libprotobuf's check for missing required fields, so a gap
            // shows up in Compare instead of as a bare parse failure.
            ASSERT_TRUE(theirs->ParsePartialFromArray(body.data(), static_cast<int>(body.size())));
            EXPECT_EQ(Compare(*ours, *theirs, std::string(d->name)), "");
            const std::string again = theirs->SerializePartialAsString();
            // Equal bytes demand more than equal contents: field order, packing and the length of
            // each varint have to match too.
            EXPECT_EQ(Bytes(again.begin(), again.end()), body);
        }
    }
    // Proves that the loop really covered the 1350 classes of the catalogue and the 3 fixtures,
    // and did not pass on a shorter list.
    EXPECT_EQ(classes, 1350 + 3);
}

// The opposite direction: libprotobuf fills and encodes, the project decodes and encodes again.
// Together with the test before it, this keeps a mistake made alike in the project's encoder and
// decoder from cancelling itself out.
TEST(Oracle, WhatLibprotobufEncodesTheProjectDecodesAndWritesBackIdentically) {
    int classes = 0;
    for (const MessageDescriptor* d : Classes()) {
        ++classes;
        for (std::size_t v = 0; v < std::size(kVariants); ++v) {
            SCOPED_TRACE(std::string(d->name) + ", " + kVariants[v].name);
            auto theirs = NewTheirs(*d);
            ASSERT_TRUE(theirs);
            // The other factor gives each class different seeds from those in the test above.
            Values values(static_cast<std::uint64_t>(classes) * 77 + v, kVariants[v].everything,
                          kVariants[v].longestList);
            FillTheirs(*theirs, values, 0);
            const std::string encoded = theirs->SerializePartialAsString();
            const Bytes body(encoded.begin(), encoded.end());

            DecodeResult result;
            auto ours = DecodeNew(*d, body, &result);
            // Names the decoding error and the position in the body where it arose, and ends the
            // test before the null message is used.
            ASSERT_TRUE(ours) << DecodeErrorText(result.error) << " at " << result.offset;
            EXPECT_EQ(Compare(*ours, *theirs, std::string(d->name)), "");
            EXPECT_EQ(Encode(*ours), body);
        }
    }
}

// Puts fields the class does not know in front of a normal body and expects them back unaltered
// behind the known ones. The project's codec and libprotobuf are held to the same expected bytes.
TEST(Oracle, BothSidesKeepUnknownFieldsAndWriteThemLast) {
    // Every field of a class unknown to the other: both sides must carry them over.
    for (const char* name :
         {"S_Player_Info_0x20", "S_Item_List_0x30", "CommonPlayerInfo", "C_User_Close_0x7FFF"}) {
        SCOPED_TRACE(name);
        const MessageDescriptor* d = MessageCatalog::Instance().Find(name);
        ASSERT_NE(d, nullptr);
        auto ours = d->Create();
        // All fields are filled, so the unknown ones have a full set of known fields to move
        // behind.
        Values values(7, true, 5);
        FillOurs(*ours, values, 0);
        Bytes body = Encode(*ours);
        // These have to be complete, well-formed fields with tags that none of the four classes
        // uses. A tag that became known would be decoded as a field and written in its own place.
        const Bytes unknown = {0xa8, 0x1f, 0x05, 0xb2, 0x1f, 0x02, 0x68, 0x69, 0xb9,
                               0x1f, 1,    2,    3,    4,    5,    6,    7,    8};
        Bytes withUnknown = unknown; // unknown fields first on the wire
        withUnknown.insert(withUnknown.end(), body.begin(), body.end());
        // The same two parts in the opposite order: what was known first, then the unknown bytes
        // exactly as they came.
        Bytes expected = body;
        expected.insert(expected.end(), unknown.begin(), unknown.end());

        auto theirs = NewTheirs(*d);
        ASSERT_TRUE(theirs->ParsePartialFromArray(withUnknown.data(), static_cast<int>(withUnknown.size())));
        const std::string theirsAgain = theirs->SerializePartialAsString();
        EXPECT_EQ(Bytes(theirsAgain.begin(), theirsAgain.end()), expected);

        // The project's decoder has to keep the unknown fields inside the message, since Encode
        // receives nothing but the decoded object.
        auto decoded = DecodeNew(*d, withUnknown);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Encode(*decoded), expected);
    }
}

} // namespace
} // namespace Vek::Core::PB
