#include "document/MapJson.h"
#include "base/Exception.h"

// Any text through build's reading of a JSON document into a record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        DocumentFromJson(ParseDocumentJson({data, size}, "fuzz.json"), "fuzz.json");
    } catch (const Exception&) {
    }
    return 0;
}
