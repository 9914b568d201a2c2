// Writes the modern page of the large map (2,000 regions on a 4000 x 3000
// picture) that scales with the picture and highlights its regions, for
// bench/browser/resize.bench.mjs, and prints what the options add to it:
//   responsive_page OUT.html
// prints "page <bytes today> <bytes scaled> <script bytes>".
#include "BenchData.h"
#include "html/ImageMapHtml.h"
#include "html/OutputStyle.h"
#include "html/PageScript.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: responsive_page OUT.html\n");
        return 2;
    }
    const auto large = LargeDocument();
    TImageMap& map = large->Document;
    StoreText(map.GraphicFile, "plan.png");
    TOutputContext context{{"A campus plan", "en"}, TPictureSize{4000, 3000}};
    const std::string today = JoinLines(StyledPageLines(TOutputStyle::Modern, map, context));
    context.Extension.Display = {true, true};
    const std::string scaled = JoinLines(StyledPageLines(TOutputStyle::Modern, map, context));
    std::ofstream(argv[1], std::ios::binary) << scaled;
    std::printf("page %zu %zu %zu\n", today.size(), scaled.size(), MapScriptText.size());
    return 0;
}
