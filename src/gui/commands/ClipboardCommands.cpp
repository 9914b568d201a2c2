// Cut, Copy, Paste and Duplicate of regions. The clipboard holds the regions
// twice: in the JSON element form of the command-line tool's dump, under the
// program's own type, and as their classic AREA lines in plain text, which
// paste into a page as they stand. HTML with areas, copied from a page or an
// editor, pastes as regions too.
#include "commands/Commands.h"

#include "base/BackgroundWork.h"
#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/MapJson.h"
#include "editor/MapEditor.h"
#include "geometry/Reshape.h"
#include "html/ImageMapHtml.h"
#include "formats/MapTextImport.h"
#include "import/HtmlImport.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>

#include <algorithm>
#include <memory>

namespace {

// Far more than the regions a copy holds need in this form.
constexpr qsizetype MaxClipboardBytes = 16 << 20;

// The clipboard as the readers' errors name it.
TMessage Clipboard() { return TRANSLATABLE("TMessage", "The clipboard"); }

// The history's name for pasting `count` regions.
QString PasteStep(std::size_t count)
{
    // Without a translation Qt only fills in %n, so a single region needs its own text or the step
    // would read "Paste 1 Regions".
    return count == 1 ? QCoreApplication::translate("TCommands", "Paste Region") : QCoreApplication::translate("TCommands", "Paste %n Regions", "", count);
}

} // namespace

void TCommands::Copy()
{
    std::vector<std::int32_t> ks = SelectedRegions();
    if (ks.empty()) return;
    // The selection comes in the order of selecting; sorting puts the copies in list order, so 7,
    // 2, 5 is copied as 2, 5, 7 and pasted in that order.
    std::sort(ks.begin(), ks.end());
    nlohmann::json elements = nlohmann::json::array();
    std::string areas;
    for (const std::int32_t k : ks) {
        const TRegion region = editor_.Record().Region(k);
        elements.push_back(RegionToJson(region));
        areas += AreaLine(region.Element, region.Extra) + "\r\n";
    }
    auto data = std::make_unique<QMimeData>();
    // A pair that starts with a string makes the JSON library build an object here, and "elements"
    // is the key Paste looks up.
    data->setData(RegionsMimeType, QByteArray::fromStdString(nlohmann::json{{"elements", elements}}.dump()));
    data->setText(QString::fromStdString(areas));
    // The clipboard takes ownership of the data, hence the release.
    QApplication::clipboard()->setMimeData(data.release());
    // The next paste lands 10 pixels right and down of the originals, the one after it 20.
    pasteSteps_ = 1;
}

void TCommands::Cut()
{
    const std::vector<std::int32_t> ks = editor_.Selection();
    Copy();
    if (ks.empty()) return;
    RemoveRegions(ks, StepText(QT_TRANSLATE_NOOP("StepText", "Cut Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Cut %n Regions"), ks));
    // This must follow Copy, which sets 1: with 0 the first paste has no offset, the second 10
    // pixels.
    pasteSteps_ = 0;
}

void TCommands::Paste()
{
    editor_.DropElementBeingDrawn();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return;
    // The program's own type is tried first, since a copy made here also carries plain text, which
    // would otherwise be read as foreign HTML and pasted without an offset.
    if (!data->hasFormat(RegionsMimeType)) {
        PasteHtml(*data);
        return;
    }
    const QByteArray text = data->data(RegionsMimeType);
    // The limit is 16 << 20, or 16,777,216 bytes; a text of exactly that size still passes. It is
    // checked before any parsing starts.
    if (text.size() > MaxClipboardBytes) throw Exception(TRANSLATABLE("TMessage", "The regions on the clipboard are too many to paste"));
    // Reading hundreds of thousands of regions takes a while: off the window's thread.
    auto pasted = RunInBackground<std::vector<TRegion>>(
        &window_, QCoreApplication::translate("TCommands", "Reading the pasted regions..."), [text](TWorkProgress&) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.constData());
            const nlohmann::json regions = ParseDocumentJson({bytes, static_cast<std::size_t>(text.size())}, Clipboard());
            // JSON that is not an object gets end() here, just as an object without the key does,
            // so both raise the same error below.
            const auto list = regions.is_object() ? regions.find("elements") : regions.end();
            if (list == regions.end()) throw Exception(TRANSLATABLE("TMessage", "The clipboard holds no regions"));
            return RegionsFromJson(*list, Clipboard(), MaxRegions);
        });
    // Without a result nothing is added and pasteSteps_ stays as it was.
    if (!pasted) return;
    const std::int32_t offset = pasteSteps_ * DuplicateOffset;
    for (TRegion& region : *pasted) region = MovedRegion(region, offset, offset);
    // The step count rises only when the regions were added, so a paste refused by a full map does
    // not make the next one skip a place.
    if (AddElements(*pasted, PasteStep(pasted->size()))) ++pasteSteps_;
}

void TCommands::PasteHtml(const QMimeData& data)
{
    // Declared HTML wins over plain text. Either is turned into UTF-8 first, so the size limit
    // below counts bytes, not characters.
    const QByteArray html = data.hasHtml() ? data.html().toUtf8() : data.text().toUtf8();
    if (html.size() > MaxClipboardBytes) throw Exception(TRANSLATABLE("TMessage", "The HTML on the clipboard is too long to paste"));
    // Only plain text is tested for being a wiki or server map; clipboard data that declares HTML
    // goes to the HTML reader whatever it holds.
    if (!data.hasHtml() && MapTextKindOf({html.constData(), static_cast<std::size_t>(html.size())})) {
        PasteMapText(html);
        return;
    }
    // Text without areas is read too, so that the reader says it holds none.
    const auto pasted = RunInBackground<TImportedRegions>(
        &window_, QCoreApplication::translate("TCommands", "Reading the pasted HTML..."), [html](TWorkProgress&) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(html.constData());
            return RegionsFromHtml({bytes, static_cast<std::size_t>(html.size())}, Clipboard());
        });
    if (!pasted) return;
    // The result is not used: the notes appear even when the map had no room. pasteSteps_ is left
    // alone too, as these regions are not offset.
    AddElements(pasted->Regions, PasteStep(pasted->Regions.size()));
    ShowImportNotes(pasted->Notes);
}

void TCommands::PasteMapText(const QByteArray& text)
{
    // The text and the wiki base are copied into the task, so the work reads neither the clipboard
    // nor Output while it runs.
    const auto pasted = RunInBackground<std::shared_ptr<const TImportedText>>(
        &window_, QCoreApplication::translate("TCommands", "Reading the pasted map..."), [text, base = Output.WikiBase](TWorkProgress&) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.constData());
            return std::make_shared<const TImportedText>(
                ImportMapText({bytes, static_cast<std::size_t>(text.size())}, {}, base));
        });
    if (!pasted) return;
    const TImageMap& map = *(*pasted)->Record;
    std::vector<TRegion> regions;
    // Regions are numbered from 1, so the loop includes ElementCount itself.
    for (std::int32_t k = 1; k <= map.ElementCount; ++k) regions.push_back(map.Region(k));
    AddElements(regions, PasteStep(regions.size()));
    ShowImportNotes((*pasted)->Notes);
}

void TCommands::Duplicate()
{
    std::vector<std::int32_t> ks = SelectedRegions();
    std::sort(ks.begin(), ks.end());
    std::vector<TRegion> copies;
    // Copies are made from the record directly, leaving the clipboard and pasteSteps_ untouched.
    // AddElements then selects them, so duplicating again goes 10 pixels further.
    for (const std::int32_t k : ks) copies.push_back(MovedRegion(editor_.Record().Region(k), DuplicateOffset, DuplicateOffset));
    AddElements(copies, StepText(QT_TRANSLATE_NOOP("StepText", "Duplicate Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Duplicate %n Regions"), ks));
}

// Takes the longest leading run that fits and stops at the first region that does not, even if a
// later one with fewer corners would.
void TCommands::AddElementsThatFit(std::vector<TRegion> elements, const QString& step)
{
    const TImageMap& record = editor_.Record();
    std::size_t fit = 0;
    for (std::int64_t corners = record.CornerTotal(); fit < elements.size(); ++fit) {
        corners += CornerTotal(std::span(&elements[fit], 1));
        // Here fit counts the regions already accepted, so >= asks whether there is room for one
        // more: with two places free, fit 0 and 1 pass and 2 stops. The corners already include
        // this region, hence the plain >.
        if (record.ElementCount + static_cast<std::int64_t>(fit) >= MaxRegions || corners > MaxMapCorners) break;
    }
    // Both counts are taken before the resize, which would make the number left out 0.
    const int leftOut = static_cast<int>(elements.size() - fit), taken = static_cast<int>(fit);
    elements.resize(fit);
    // The step text needs a %1 for the number. If nothing fits, AddElements makes no step, and the
    // note below still tells how many were left out.
    AddElements(elements, step.arg(taken == 1 ? QCoreApplication::translate("TCommands", "1 region")
                                              : QCoreApplication::translate("TCommands", "%n regions", "", taken)));
    if (leftOut == 1)
        window_.statusBar()->showMessage(QCoreApplication::translate("TCommands", "1 region left out: the map holds no more."), 10000);
    else if (leftOut > 1)
        window_.statusBar()->showMessage(
            QCoreApplication::translate("TCommands", "%n regions left out: the map holds no more.", "", leftOut), 10000);
}

bool TCommands::AddElements(const std::vector<TRegion>& elements, const QString& step)
{
    TMapEditorDocument& document = editor_.Document;
    const std::int32_t count = document.Record().ElementCount;
    // Returning before Perform keeps an empty step out of the history.
    if (elements.empty()) return false;
    // Both limits are checked before the record is touched, so a refusal changes neither map nor
    // history. Reaching a limit exactly is allowed.
    if (count + static_cast<std::int32_t>(elements.size()) > MaxRegions) {
        window_.statusBar()->showMessage(QCoreApplication::translate("TImageMap", FullMapText), 5000);
        return false;
    }
    if (document.Record().CornerTotal() + CornerTotal(elements) > MaxMapCorners) {
        window_.statusBar()->showMessage(QCoreApplication::translate("TImageMap", FullPolygonText), 5000);
        return false;
    }
    document.Record().ReserveSlots(count + static_cast<std::int32_t>(elements.size()));
    const TRecordEdit edit = TRecordEdit::AppendElements(document.Record(), elements);
    // The new regions' numbers come from the edit itself; they are selected only after Perform,
    // when the record holds them.
    const std::vector<std::int32_t> added = edit.Affected(true);
    document.Perform(step, edit);
    editor_.SelectRegions(added);
    return true;
}
