// The Image Map menu and the element list: Generate Image Map, Preview in
// Browser, Map Properties, the checks, and the element dialog for a new
// element, Edit and Delete.
#include "commands/Commands.h"

#include "base/FieldText.h"
#include "base/MessageBox.h"
#include "base/UrlOpener.h"
#include "document/PathName.h"
#include "editor/MapEditor.h"
#include "editor/MapPropertiesDialog.h"
#include "editor/ElementDialog.h"
#include "html/ImageMapHtml.h"
#include "output/GenerateWindow.h"
#include "output/Preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QUrl>

#include <unistd.h>

#include <algorithm>

bool TCommands::HasMapElements()
{
    if (editor_.Record().ElementCount > 0) return true;
    ShowMessage(&window_, TMessageKind::Information, QStringLiteral("There is No Map Elements in this Image Map"));
    return false;
}

void TCommands::GenerateImageMap()
{
    editor_.DropElementBeingDrawn();
    if (!HasMapElements()) return;
    TGenerateWindow& window = *Dialogs.GenerateWindow;
    window.SetLines(StyledFragmentLines(Output.Style(), editor_.Record(), OutputContext()));
    if (!window.isVisible()) window.exec();
}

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
    window.SetLines(StyledPageLines(Output.Style(), record, OutputContext()));
    WriteTextFile(pagePath, window.WholeText().toStdString());
    if (!copyPath)
        ShowMessage(&window_, TMessageKind::Information,
                    QStringLiteral("This map names no picture file, so the preview shows no picture."));
    if (copy) Guarded(&window_, [&] { ShellCopyFile(picture, folder); });
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
}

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

TOutputContext TCommands::OutputContext() const
{
    return {editor_.Document.Extension, editor_.PictureSize(),
            LanguageTagOfLocale(QLocale::system().name().toStdString())};
}

TCheckInput TCommands::CheckInput() const
{
    return {Output.Style(), std::make_shared<const TImageMap>(editor_.Record()), OutputContext()};
}

void TCommands::StoreElementTexts(TMapElement& element, TRegionExtra& extra)
{
    TElementDialog& form = *Dialogs.ElementDialog;
    extra.NoLink = form.noLinkCheck->isChecked();
    StoreText(element.URL, form.StoredUrl().toStdString());
    StoreText(element.TargetFrame, form.targetFrameCombo->currentText().toStdString());
    StoreText(element.MouseOverText, form.mouseOverEdit->text().toStdString());
    StoreText(element.AltText, form.altTextEdit->text().toStdString());
}

void TCommands::AskElementInfo()
{
    TElementDialog& form = *Dialogs.ElementDialog;
    form.urlEdit->clear();
    form.noLinkCheck->setChecked(false);
    form.targetFrameCombo->setEditText(QString());
    form.mouseOverEdit->clear();
    form.ShowCoordinates(nullptr);
    TMapEditorDocument& document = editor_.Document;
    if (form.exec() == QDialog::Accepted) {
        const std::int32_t k = document.Map.CurrentIndex;
        StoreElementTexts(document.Record().Element(k), document.Record().Extra(k));
        document.CommitDrawnElement();
        return;
    }
    document.DiscardDrawnElement();
    document.RedrawMap();
}

void TCommands::EditElementInfo(std::int32_t k)
{
    TElementDialog& form = *Dialogs.ElementDialog;
    const TRegion region = editor_.Record().Region(k);
    const TMapElement& element = region.Element;
    form.urlEdit->setText(Text(element.URL));
    form.noLinkCheck->setChecked(region.Extra.NoLink);
    form.targetFrameCombo->setEditText(Text(element.TargetFrame));
    form.mouseOverEdit->setText(Text(element.MouseOverText));
    form.altTextEdit->setText(Text(element.AltText));
    form.ShowCoordinates(&region);
    if (form.exec() == QDialog::Accepted) {
        TRegion edited = *form.Reshaped();
        StoreElementTexts(edited.Element, edited.Extra);
        // OK on what was there already changes nothing, so it is no step.
        if (!SameRegion(edited, region)) editor_.Document.ChangeRegion(QStringLiteral("Edit Region %1").arg(k), k, edited);
    } else {
        editor_.Document.RedrawMap();
    }
    editor_.Select(k); // the region edited stays the one to work on
}

void TCommands::DeleteElement()
{
    const std::int32_t k = SelectedRegion();
    if (k == 0) return;
    if (ShowMessage(&window_, TMessageKind::Confirm, QStringLiteral("Are You Sure You want to Delete the Map Element?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    RemoveRegion(k);
}

void TCommands::DeleteAtOnce()
{
    const std::int32_t k = SelectedRegion();
    if (k != 0) RemoveRegion(k);
}

void TCommands::RemoveRegion(std::int32_t k)
{
    editor_.Document.Perform(QStringLiteral("Delete Region %1").arg(k),
                             TRecordEdit::RemoveElement(editor_.Record(), k));
}

void TCommands::Order(TOrder order)
{
    const std::int32_t k = SelectedRegion();
    const std::int32_t count = editor_.Record().ElementCount;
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
    editor_.Select(to);
}

std::int32_t TCommands::SelectedRegion()
{
    // Read first: dropping a figure being drawn rebuilds the list, which forgets the selection.
    const std::int32_t k = editor_.Selected();
    editor_.DropElementBeingDrawn();
    return k;
}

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

void TCommands::EditElement()
{
    const std::int32_t k = SelectedRegion();
    if (k == 0) return;
    EditElementInfo(k);
}
