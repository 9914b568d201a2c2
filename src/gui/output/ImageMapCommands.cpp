// The main window's Generate Image Map and Preview in Browser commands.
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/UrlOpener.h"
#include "document/PathName.h"
#include "output/GenWin.h"
#include "html/ImageMapHtml.h"
#include "output/Preview.h"

#include <QTreeWidget>
#include <QUrl>

#include <unistd.h>

// Guards both commands: it tells the user itself when the list is empty, so a caller just returns
// on false.
bool TMainForm::HasMapElements()
{
    if (ListBox2->topLevelItemCount() > 0) return true;
    ShowMessage(this, TMessageKind::Information, QStringLiteral("There is No Map Elements in this Image Map"));
    return false;
}

void TMainForm::btGenerateClick()
{
    DropElementBeingDrawn();
    if (!HasMapElements()) return;
    TGenForm& window = *Dialogs.GenForm;
    window.SetLines(FragmentLines(Map.Document));
    // The text is set before exec, which does not return until the window is closed.
    window.exec();
}

void TMainForm::ToolButton7Click()
{
    // Comes before the count, as in btGenerateClick, so that both commands judge the map after the
    // unfinished element is dealt with.
    DropElementBeingDrawn();
    if (!HasMapElements()) return;
    const std::string folder = GetTempDir();
    const std::string pagePath = folder + "/linkweave.html";
    const std::string picture = ReadText(Map.Document.GraphicFile);
    const std::optional<std::string> copyPath = PreviewCopyPath(folder, picture);
    // The user's own picture may lie in the preview folder; it is never removed.
    const bool copy = copyPath && !IsSameFile(*copyPath, picture);
    // Removed before the new copy is made, so that a failed copy leaves no earlier picture under
    // this name.
    if (copy) ::unlink(copyPath->c_str()); // an old copy; never a folder
    TGenForm& window = *Dialogs.GenForm;
    window.SetLines(PageLines(Map.Document));
    // The page goes through the window's text box, so the file gets CR LF line ends and the window
    // keeps the page's text until its next SetLines.
    WriteTextFile(pagePath, window.WholeText().toStdString());
    if (!copyPath)
        ShowMessage(this, TMessageKind::Information,
                    QStringLiteral("This map names no picture file, so the preview shows no picture."));
    if (copy) Guarded(this, [&] { ShellCopyFile(picture, folder); });
    // Last, when the page is written and the picture copy has been tried.
    OpenUrl(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
}
