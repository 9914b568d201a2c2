#include "document/MapJson.h"
#include "base/Exception.h"

// Any text through build's reading of a JSON document into a record and an
// extension, and the extension's block written and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const nlohmann::json document = ParseDocumentJson({data, size}, "fuzz.json");
        DocumentFromJson(document, "fuzz.json");
        const TMapExtension extension = ExtensionFromJson(document, "fuzz.json");
        std::optional<TMessage> note;
        if (DecodeExtension(EncodeExtension(extension), note) != extension || note) __builtin_trap();
    } catch (const Exception&) {
    }
    return 0;
}
