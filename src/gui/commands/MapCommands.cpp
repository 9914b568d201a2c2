// The Image Map menu and the element list: Generate Image Map, Preview in
// Browser, Map Properties, the checks, and the element dialog for a new
// element, Edit and Delete.
#include "commands/Commands.h"

#include "base/MessageBox.h"
#include "base/UrlOpener.h"
#include "document/PathName.h"
#include "editor/MapEditor.h"
#include "editor/MapPropertiesForm.h"
#include "editor/URLForm.h"
#include "html/ImageMapHtml.h"
#include "output/GenWin.h"
#include "output/Preview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

namespace {

QString Text(const auto& field) { return QString::fromStdString(ReadText(field)); }

} // namespace

bool TCommands::HasMapElements()
{
    if (editor_.Document.Map.Document.ElementCount > 0) return true;
    ShowMessage(&window_, TMessageKind::Information, QStringLiteral("There is No Map Elements in this Image Map"));
    return false;
}

void TCommands::btGenerateClick()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    TGenForm& window = *Dialogs.GenForm;
    window.SetLines(StyledFragmentLines(Output.Style(), editor_.Document.Map.Document, OutputContext()));
    if (!window.isVisible()) window.exec();
}

void TCommands::ToolButton7Click()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    const TMapDocument& record = editor_.Document.Map.Document;
    const std::string folder = GetTempDir();
    const std::string pagePath = folder + "/linkweave.html";
    const std::string picture = ReadText(record.GraphicFile);
    const std::optional<std::string> copyPath = PreviewCopyPath(folder, picture);
    // The user's own picture may lie in the preview folder; it is never removed.
    const bool copy = copyPath && !IsSameFile(*copyPath, picture);
    if (copy) ::unlink(copyPath->c_str()); // an old copy; never a folder
    TGenForm& window = *Dialogs.GenForm;
    window.SetLines(StyledPageLines(Output.Style(), record, OutputContext()));
    WriteTextFile(pagePath, window.WholeText().toStdString());
    if (!copyPath)
        ShowMessage(&window_, TMessageKind::Information,
                    QStringLiteral("This map names no picture file, so the preview shows no picture."));
    if (copy) Guarded(&window_, [&] { ShellCopyFile(picture, folder); });
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
}

void TCommands::MapProperties1Click()
{
    editor_.DropElementBeingDrawn();
    TMapEditorDocument& document = editor_.Document;
    const TMapProperties before = document.Properties();
    const auto edited = Dialogs.PropertiesForm->Edit(before, QString::fromStdString(OutputContext().DefaultLang));
    if (!edited) return;
    const auto same = [](const auto& a, const auto& b) { return a.Bytes() == b.Bytes(); };
    if (same(edited->MapName, before.MapName) && same(edited->GraphicFile, before.GraphicFile) &&
        same(edited->DefaultURL, before.DefaultURL) && edited->Extension == before.Extension)
        return;
    document.ChangeProperties(*edited);
}

TOutputContext TCommands::OutputContext() const
{
    return {editor_.Document.Extension, editor_.PictureSize(),
            LanguageTagOfLocale(QLocale::system().name().toStdString())};
}

std::vector<TFinding> TCommands::CheckMap() const
{
    return ::CheckMap(Output.Style(), editor_.Document.Map.Document, OutputContext());
}

void TCommands::StoreElementTexts(TMapElement& element)
{
    TURLForm& form = *Dialogs.URLForm;
    StoreText(element.URL, form.Edit1->text().toStdString());
    StoreText(element.TargetFrame, form.Edit2->currentText().toStdString());
    StoreText(element.MouseOverText, form.Edit3->text().toStdString());
    StoreText(element.AltText, form.Edit4->text().toStdString());
}

void TCommands::AskElementInfo()
{
    TURLForm& form = *Dialogs.URLForm;
    form.Edit1->clear();
    form.Edit2->setEditText(QString());
    form.Edit3->clear();
    form.ShowCoordinates(nullptr);
    TMapEditorDocument& document = editor_.Document;
    if (form.exec() == QDialog::Accepted) {
        StoreElementTexts(document.Map.Document.Element(document.Map.CurrentIndex));
        document.CommitDrawnElement();
        return;
    }
    document.Map.DiscardElement();
    document.RedrawMap();
}

void TCommands::EditElementInfo(std::int32_t k)
{
    TURLForm& form = *Dialogs.URLForm;
    const TMapElement& element = editor_.Document.Map.Document.Element(k);
    form.Edit1->setText(Text(element.URL));
    form.Edit2->setEditText(Text(element.TargetFrame));
    form.Edit3->setText(Text(element.MouseOverText));
    form.Edit4->setText(Text(element.AltText));
    form.ShowCoordinates(&element);
    if (form.exec() != QDialog::Accepted) {
        editor_.Document.RedrawMap();
        return;
    }
    TMapElement edited = *form.Reshaped();
    StoreElementTexts(edited);
    editor_.Document.ChangeElement(QStringLiteral("Edit Region %1").arg(k), k, edited);
}

void TCommands::Delete1Click()
{
    const std::int32_t k = SelectedRegion();
    if (k == 0) return;
    if (ShowMessage(&window_, TMessageKind::Confirm, QStringLiteral("Are You Sure You want to Delete the Map Element?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    DeleteElement(k);
}

void TCommands::DeleteAtOnce1Click()
{
    const std::int32_t k = SelectedRegion();
    if (k != 0) DeleteElement(k);
}

void TCommands::DeleteElement(std::int32_t k)
{
    editor_.Document.Perform(QStringLiteral("Delete Region %1").arg(k),
                             TRecordEdit::RemoveElement(editor_.Document.Map.Document, k));
}

void TCommands::OrderClick(TOrder order)
{
    const std::int32_t k = SelectedRegion();
    const std::int32_t count = editor_.Document.Map.Document.ElementCount;
    if (k == 0) return;
    const std::int32_t to = order == TOrder::Front ? 1
                            : order == TOrder::Up  ? std::max(k - 1, 1)
                            : order == TOrder::Down ? std::min(k + 1, count)
                                                    : count;
    if (to == k) return;
    static const char* const names[] = {"Bring Region %1 to Front", "Move Region %1 Up", "Move Region %1 Down",
                                        "Send Region %1 to Back"};
    editor_.Document.Perform(QString::fromLatin1(names[static_cast<int>(order)]).arg(k),
                             TRecordEdit::MoveElement(k, to));
    editor_.ListBox2->SelectElement(to);
}

std::int32_t TCommands::SelectedRegion()
{
    // Read first: dropping a figure being drawn rebuilds the list, which forgets the selection.
    const std::int32_t k = editor_.ListBox2->SelectedElement();
    editor_.DropElementBeingDrawn();
    return k;
}

void TCommands::Undo1Click()
{
    editor_.DropElementBeingDrawn();
    editor_.Document.History.undo();
}

void TCommands::Redo1Click()
{
    editor_.DropElementBeingDrawn();
    editor_.Document.History.redo();
}

void TCommands::Edit1Click()
{
    const std::int32_t k = SelectedRegion();
    if (k == 0) return;
    EditElementInfo(k);
}
