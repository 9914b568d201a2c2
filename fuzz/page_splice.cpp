#include "base/Exception.h"
#include "import/HtmlImport.h"
#include "import/PageSplice.h"

#include <algorithm>
#include <cstdlib>

// Any page's bytes with its map put back: unedited it must come back byte
// for byte; with its first region moved and one region more it must be
// written or refused with an error, never read or written out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> page(data, size);
    try {
        TImportedMap imported = ImportHtmlMap(page, "/fuzz/page.html", {});
        const std::string name = ReadText(imported.Record->MapName);
        const TSplicedPage same = SpliceMap(page, "/fuzz/page.html", {}, *imported.Record, imported.Extension);
        if (!std::equal(same.Page.begin(), same.Page.end(), page.begin(), page.end())) std::abort();
        TImageMap& map = *imported.Record;
        if (map.ElementCount > 0) {
            TRegion moved = map.Region(1);
            for (TPoint& point : moved.Element.Points) point.X += 3;
            std::vector<TRegion> regions = {moved};
            for (std::int32_t k = 1; k <= map.ElementCount && regions.size() < 50; ++k) regions.push_back(map.Region(k));
            map.SetRegions(regions);
        }
        StoreText(map.MapName, name + "-edited");
        SpliceMap(page, "/fuzz/page.html", {}, map, imported.Extension);
    } catch (const Exception&) {
    }
    return 0;
}
