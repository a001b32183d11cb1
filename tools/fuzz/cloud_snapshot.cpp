// Feeds the cloud snapshot reader any text. It must never fail, and what it accepts must write back to a text that
// reads as the same record.

#include <cstdint>

#include "services/cloud/cloud_parser_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<CloudParserData> snapshot = CloudParserData::Read({reinterpret_cast<const char*>(data), size});
    if (!snapshot) return 0;
    const std::optional<CloudParserData> again = CloudParserData::Read(snapshot->ToText());
    if (!again || !(*again == *snapshot)) __builtin_trap();
    return 0;
}
