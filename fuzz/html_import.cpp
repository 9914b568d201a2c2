#include "base/Exception.h"
#include "import/HtmlImport.h"

// Any page's bytes through import: the list of its maps, the chosen map
// made into a record, and its areas as pasted regions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> page(data, size);
    try {
        PageMaps(page, "fuzz.html");
        ImportHtmlMap(page, "/fuzz/page.html", {});
    } catch (const Exception&) {
    }
    try {
        RegionsFromHtml(page, "fuzz");
    } catch (const Exception&) {
    }
    return 0;
}
