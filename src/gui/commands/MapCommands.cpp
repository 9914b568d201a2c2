// The Image Map menu and the element list: Generate Image Map, Preview in
// Browser, Map Properties, the checks, and the element dialog for a new
// element, Edit and Delete.
#include "commands/Commands.h"

#include "base/DisplayOptions.h"
#include "base/FieldText.h"
#include "base/MessageBox.h"
#include "base/UrlOpener.h"
#include "document/PathName.h"
#include "editor/MapEditor.h"
#include "editor/MapPropertiesDialog.h"
#include "editor/ElementDialog.h"
#include "formats/WikiImageMap.h"
#include "html/ImageMapHtml.h"
#include "output/GenerateWindow.h"
#include "output/Preview.h"
#include "storage/RegularFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

// Tells the user itself when the map is empty, so callers just return on false without a message
// of their own.
bool TCommands::HasMapElements()
{
    if (editor_.Record().ElementCount > 0) return true;
    ShowMessage(&window_, TMessageKind::Information, QCoreApplication::translate("TCommands", "There is No Map Elements in this Image Map"));
    return false;
}

// Also runs while the window is already open, after a change of style or display. It then only
// refills the window, and the test at the end keeps exec from being started a second time.
void TCommands::GenerateImageMap()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    TGenerateWindow& window = *Dialogs.GenerateWindow;
    window.displayOptions->SetDisplay(editor_.Document.Extension.Display);
    // The script's name comes from the window, so it is added here and is not part of the context
    // that OutputContext builds for everyone.
    TOutputContext context = OutputContext();
    context.ScriptFile = window.ScriptFileName().toStdString();
    window.SetLines(StyledFragmentLines(Output.Style(), editor_.Record(), context));
    std::vector<TMessage> notes;
    // The wiki form is made on each run, whatever the output style. Its notes go to the window
    // with the lines instead of appearing in a message.
    const std::vector<std::string> wiki =
        WikiImageMapLines(editor_.Record(), context.Extension, context.PictureSize, Output.WikiBase, notes);
    window.SetWikiLines(wiki, notes);
    if (!window.isVisible()) window.exec();
}

// An unchanged display ends at the comparison, so it makes no change to the document and does not
// generate the output again.
void TCommands::ChangeDisplay(const TMapDisplay& display)
{
    TMapProperties changed = editor_.Document.Properties();
    if (changed.Extension.Display == display) return;
    changed.Extension.Display = display;
    editor_.Document.ChangeProperties(changed);
    if (Dialogs.GenerateWindow->isVisible()) GenerateImageMap();
}

// The page is written to the temporary folder under a fixed name, so each preview replaces the
// last one. The browser is opened at the end, when both page and picture have been dealt with.
void TCommands::PreviewInBrowser()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    const TImageMap& record = editor_.Record();
    const std::string folder = GetTempDir();
    const std::string pagePath = folder + "/linkweave.html";
    const std::string picture = ReadText(record.GraphicFile);
    const std::optional<std::string> copyPath = PreviewCopyPath(folder, picture);
    // The user's own picture may lie in the preview folder; it is never removed.
    const bool copy = copyPath && !IsSameFile(*copyPath, picture);
    if (copy) ::unlink(copyPath->c_str()); // an old copy; never a folder
    TGenerateWindow& window = *Dialogs.GenerateWindow;
    TOutputContext context = OutputContext();
    // The author sees the map follow the page's width where it can.
    context.WidthControl = Output.Style() == TOutputStyle::Svg ||
                           (Output.Style() == TOutputStyle::Modern && context.Extension.Display.Scale);
    // The generate window serves as the place where the page's lines become one text, which
    // WholeText returns; it is not opened for this. GenerateImageMap sets the lines anew before it
    // shows them.
    window.SetLines(StyledPageLines(Output.Style(), record, context));
    WriteTextFile(pagePath, window.WholeText().toStdString());
    if (!copyPath)
        ShowMessage(&window_, TMessageKind::Information,
                    QCoreApplication::translate("TCommands", "This map names no picture file, so the preview shows no picture."));
    if (copy) Guarded(&window_, [&] { ShellCopyFile(picture, folder); });
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
}

// The dialog works on a copy of the properties. Pressing OK without a change is found by comparing
// the stored bytes and the extension, and does not reach the document.
void TCommands::MapProperties()
{
    editor_.DropElementBeingDrawn();
    TMapEditorDocument& document = editor_.Document;
    const TMapProperties before = document.Properties();
    const auto edited = Dialogs.PropertiesDialog->Edit(before, QString::fromStdString(OutputContext().DefaultLang));
    if (!edited) return;
    const auto same = [](const auto& a, const auto& b) { return a.Bytes() == b.Bytes(); };
    if (same(edited->MapName, before.MapName) && same(edited->GraphicFile, before.GraphicFile) &&
        same(edited->DefaultURL, before.DefaultURL) && edited->Extension == before.Extension)
        return;
    document.ChangeProperties(*edited);
}

// Built anew for each use, so it shows the document as it is at that moment. PictureFound is true
// only for an existing file; a folder or a missing path gives false.
TOutputContext TCommands::OutputContext() const
{
    TOutputContext context{editor_.Document.Extension, editor_.PictureSize(),
                           LanguageTagOfLocale(QLocale::system().name().toStdString())};
    context.PictureFound = QFileInfo(Text(editor_.Record().GraphicFile)).isFile();
    return context;
}

// The record is copied into shared, constant storage, so whoever holds the input reads a fixed
// state while editing goes on.
TCheckInput TCommands::CheckInput() const
{
    return {Output.Style(), std::make_shared<const TImageMap>(editor_.Record()), OutputContext()};
}

// The new region is already in the record at CurrentIndex while the dialog is open. OK writes the
// entered fields into it and commits it; anything else has to discard it, or the figure would stay
// in the map unconfirmed.
void TCommands::AskElementInfo()
{
    TElementDialog& form = *Dialogs.ElementDialog;
    form.ShowNewRegion();
    TMapEditorDocument& document = editor_.Document;
    if (form.exec() == QDialog::Accepted) {
        const std::int32_t k = document.Map.CurrentIndex;
        document.Record().SetRegion(k, form.Edited(document.Record().Region(k)));
        document.CommitDrawnElement();
        return;
    }
    document.DiscardDrawnElement();
    document.RedrawMap();
}

// The regions are read out in the order of ks, and the edited ones are built in that same order,
// so the entry at position i belongs to region ks[i]. The form is applied to each region
// separately, starting from that region's own values.
void TCommands::EditElementInfo(const std::vector<std::int32_t>& ks)
{
    TElementDialog& form = *Dialogs.ElementDialog;
    std::vector<TRegion> regions;
    for (const std::int32_t k : ks) regions.push_back(editor_.Record().Region(k));
    form.ShowRegions(regions);
    if (form.exec() == QDialog::Accepted) {
        std::vector<TRegion> edited;
        for (const TRegion& region : regions) edited.push_back(form.Edited(region));
        // OK on what was there already changes nothing, so it is no step.
        editor_.Document.ChangeRegions(StepText(QT_TRANSLATE_NOOP("StepText", "Edit Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Edit %n Regions"), ks), ks, edited);
    } else {
        editor_.Document.RedrawMap();
    }
    editor_.SelectRegions(ks); // the regions edited stay the ones to work on
}

// The selection is taken before the question appears, and the same numbers are used for the
// question, the step's name and the removal. The single region has its own wording, without a
// number.
void TCommands::DeleteElement()
{
    const std::vector<std::int32_t> ks = SelectedRegions();
    if (ks.empty()) return;
    const int count = static_cast<int>(ks.size());
    const QString question = count == 1 ? QCoreApplication::translate("TCommands", "Are You Sure You want to Delete the Map Element?")
                                        : QCoreApplication::translate("TCommands", "Are You Sure You want to Delete the %n Map Elements?", "", count);
    if (ShowMessage(&window_, TMessageKind::Confirm, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    RemoveRegions(ks, StepText(QT_TRANSLATE_NOOP("StepText", "Delete Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Delete %n Regions"), ks));
}

// The same removal without the question. It goes through Document.Perform as a named step, just as
// DeleteElement does.
void TCommands::DeleteAtOnce()
{
    const std::vector<std::int32_t> ks = SelectedRegions();
    if (!ks.empty()) RemoveRegions(ks, StepText(QT_TRANSLATE_NOOP("StepText", "Delete Region %1"), QT_TRANSLATE_N_NOOP("StepText", "Delete %n Regions"), ks));
}

void TCommands::RemoveRegions(const std::vector<std::int32_t>& ks, const QString& step)
{
    editor_.Document.Perform(step, TRecordEdit::RemoveElements(editor_.Record(), ks));
}

// Works out the edit first and stops if it would move nothing, so a command without effect makes
// no step.
void TCommands::Order(TOrder order)
{
    const std::vector<std::int32_t> ks = SelectedRegions();
    if (ks.empty()) return;
    TRecordEdit edit = TRecordEdit::ReorderElements(editor_.Record(), ks, order);
    if (edit.Empty()) return;
    // The rows follow the values of TOrder, from front to back: value 2 takes the third row, "Move
    // Region %1 Down". A change to that enumeration has to be made here too.
    static const char* const names[][2] = {{QT_TRANSLATE_NOOP("StepText", "Bring Region %1 to Front"), QT_TRANSLATE_N_NOOP("StepText", "Bring %n Regions to Front")},
                                           {QT_TRANSLATE_NOOP("StepText", "Move Region %1 Up"), QT_TRANSLATE_N_NOOP("StepText", "Move %n Regions Up")},
                                           {QT_TRANSLATE_NOOP("StepText", "Move Region %1 Down"), QT_TRANSLATE_N_NOOP("StepText", "Move %n Regions Down")},
                                           {QT_TRANSLATE_NOOP("StepText", "Send Region %1 to Back"), QT_TRANSLATE_N_NOOP("StepText", "Send %n Regions to Back")}};
    const auto& name = names[static_cast<int>(order)];
    // Read before the edit is moved into Perform, after which it may no longer be used. Reordering
    // gives the regions new numbers, so it is these that are selected afterwards and not ks.
    const std::vector<std::int32_t> placed = edit.Affected(true);
    editor_.Document.Perform(StepText(name[0], name[1], ks), std::move(edit));
    editor_.SelectRegions(placed);
}

// The function gets the regions in the order of ks and has to return them in that order, one for
// each, since the result is matched with ks again. The numbers stay valid, so the same selection
// is set afterwards.
void TCommands::Arrange(const QString& step,
                        const std::function<std::vector<TRegion>(const std::vector<TRegion>&)>& arrange)
{
    const std::vector<std::int32_t> ks = SelectedRegions();
    std::vector<TRegion> regions;
    for (const std::int32_t k : ks) regions.push_back(editor_.Record().Region(k));
    editor_.Document.ChangeRegions(step, ks, arrange(regions));
    editor_.SelectRegions(ks);
}

// Besides reading the selection this drops an unfinished figure, so commands that start here need
// not do it themselves.
std::vector<std::int32_t> TCommands::SelectedRegions()
{
    // Read first: dropping a figure being drawn rebuilds the list, which forgets the selection.
    const std::vector<std::int32_t> ks = editor_.Selection();
    editor_.DropElementBeingDrawn();
    return ks;
}

// A figure being drawn sits in the record before it is committed as a step, so it has to go before
// the history moves. Redo follows the same order.
void TCommands::Undo()
{
    editor_.DropElementBeingDrawn();
    editor_.Document.History.undo();
}

void TCommands::Redo()
{
    editor_.DropElementBeingDrawn();
    editor_.Document.History.redo();
}

// With nothing selected the dialog stays closed, as it would have no region to show.
void TCommands::EditElement()
{
    const std::vector<std::int32_t> ks = SelectedRegions();
    if (!ks.empty()) EditElementInfo(ks);
}
