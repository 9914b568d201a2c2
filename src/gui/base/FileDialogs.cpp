/*
 * Runs the dialog modally, then hides the pop-ups of its completers before handing back the
 * result.
 */
#include "base/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

int ExecFileDialog(QFileDialog& dialog)
{
    const int result = dialog.exec();
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (completer->popup()) completer->popup()->hide();
    return result;
}
