/*
 * Passes the same bytes through three separate stages. Each has its own try block, so input that
 * one stage refuses with an Exception still reaches the next.
 */
#include "base/Exception.h"
#include "formats/MapTextImport.h"
#include "formats/ServerMap.h"
#include "formats/WikiImageMap.h"

// Any text through the readers of wiki image maps and map files, and what
// they import written back in every form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The try sits inside the loop, so text refused as Ncsa is still read as Cern.
    for (const TServerForm form : {TServerForm::Ncsa, TServerForm::Cern}) {
        try {
            const TServerMap map = ReadServerMap(form, text, std::string("fuzz.map"));
            ServerMapTarget(map, 10, 10);
        } catch (const Exception&) {
        }
    }
    try {
        ReadWikiImageMap(text, std::string("fuzz.wiki"));
    } catch (const Exception&) {
    }
    // Notes from the import and the writers collect in two lists, and Texts runs over both, so the
    // messages are exercised along with the written lines.
    try {
        const TImportedText imported = ImportMapText(bytes, "", "https://wiki.example.org/wiki/");
        std::vector<TMessage> notes;
        WikiImageMapLines(*imported.Record, imported.Extension, TPictureSize{640, 480}, "https://wiki.example.org/wiki/",
                          notes);
        ServerMapLines(TServerForm::Ncsa, *imported.Record, notes);
        ServerMapLines(TServerForm::Cern, *imported.Record, notes);
        Texts(imported.Notes);
        Texts(notes);
    } catch (const Exception&) {
    }
    return 0;
}
