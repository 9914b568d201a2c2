#include "document/MapJson.h"
#include "document/RecordCheck.h"
#include "html/ImageMapHtml.h"
#include "html/MapCheck.h"
#include "storage/MapFile.h"

// A map file's bytes through Open's decoding, record check and extension
// block, then every writer and the checks over what was accepted. Containers that declare more than a few
// records are left out so that a run stays short.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 8) {
        const std::uint32_t declared = data[4] | data[5] << 8 | data[6] << 16 | static_cast<std::uint32_t>(data[7]) << 24;
        if (declared > 4 * sizeof(TMapDocument)) return 0;
    }
    try {
        TExtensionRead extension;
        const auto document = MapFromContainer({data, size}, "fuzz", {}, &extension);
        // A small picture, so that the checks' rows stay few.
        const TOutputContext context{extension.Extension, TPictureSize{64, 48}, "en"};
        for (const TOutputStyle style : {TOutputStyle::Classic, TOutputStyle::Modern, TOutputStyle::Svg}) {
            JoinLines(StyledFragmentLines(style, *document, context));
            JoinLines(StyledPageLines(style, *document, context));
            CheckMap(style, *document, context);
        }
        DocumentToJson(*document, extension.Extension).dump();
    } catch (const Exception&) {
    }
    return 0;
}
