// The main window's Save Image Map and Open Image Map commands.
#include "app/MainForm.h"
#include "document/PathName.h"
#include "picture/LoadGraphic.h"
#include "editor/PictureView.h"
#include "storage/MapFile.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

const QStringList MapFilters = {QStringLiteral("Talvex Map File (*.lwm)"), QStringLiteral("All Files (*)")};

} // namespace

void TMainForm::CreateMapFileDialogs()
{
    SaveDialog = new QFileDialog(this, QStringLiteral("Save Image Map File"));
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setDefaultSuffix(QStringLiteral("lwm"));
    OpenDialog = new QFileDialog(this);
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    // The window keeps painting while a map is compressed or restored, but
    // takes no input, so no second command can start meanwhile.
    Compressor.OnProcessMessages = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
}

bool TMainForm::FileSaveMapClick()
{
    DropElementBeingDrawn();
    SaveDialog->setNameFilters(MapFilters);
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
    const std::string name = WithMapExtension(SaveDialog->selectedFiles().constFirst().toStdString());
    SaveMapFile(Map.Document, name, Compressor);
    return true;
}

void TMainForm::FileOpenMapClick()
{
    DropElementBeingDrawn();
    if (!AskToSaveChanges()) return;
    OpenDialog->setNameFilters(MapFilters);
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return;
    const auto opened = LoadMapFile(OpenDialog->selectedFiles().constFirst().toStdString(), Compressor);
    Map.Document = *opened;
    // Whatever the picture does, the next region goes after the opened ones.
    Map.ResetCounters();
    MainImage->setEnabled(true);
    const std::string picture = ReadText(Map.Document.GraphicFile);
    const TGraphicKind kind = GraphicKind(picture);
    if (kind == gkNone) return;
    LoadGraphic(picture, kind, WorkBitmap);
    Modified = false;
    ShowPicture(WorkBitmap);
    RedrawMap();
}
