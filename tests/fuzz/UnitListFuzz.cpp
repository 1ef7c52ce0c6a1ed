// A battle-data unit list, rebuilt into its object graph at once and unit by unit.

#include "FuzzKit.h"
#include "SampleGraph.h"
#include "data/serial/Serializer.h"

using namespace Vek::Tools::Obj2Bin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    static const TypeTable types = Sample::Types();
    Serializer serializer(types, &Sample::Cut);
    serializer.marshalLogPath.clear();
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        serializer.Deserialize(bytes);
    } catch (const SerializerError&) {}
    try {
        if (auto units = serializer.DeserializeUnit(bytes)) units->Root();
    } catch (const SerializerError&) {}
    return 0;
}
