#include "base/BackgroundWork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>

#include <limits>

namespace {

constexpr int ShowAfterMs = 500;
constexpr int UpdateMs = 100;

} // namespace

bool WaitInBackground(QWidget* parent, const QString& label, const QFuture<void>& work, TWorkProgress& progress)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(work);
    QProgressDialog dialog(label, QCoreApplication::translate("TBackgroundWork", "Cancel"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(std::numeric_limits<int>::max()); // shown by the timer below, not by its estimate
    QTimer::singleShot(ShowAfterMs, &dialog, [&dialog] { dialog.show(); });
    bool cancelled = false;
    const auto cancel = [&] {
        cancelled = true;
        loop.quit();
    };
    // Cancel, Escape while the dialog is active, and a dialog dismissed any
    // other way (Escape reaching it before it is active rejects it; a window
    // manager or another program may close it) all stop.
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&dialog, &QDialog::finished, &loop, cancel);
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] {
        const int permille = progress.Permille();
        if (permille < 0) return;
        dialog.setMaximum(1000);
        dialog.setValue(permille);
    });
    update.start(UpdateMs);
    // Until the dialog shows, input waits; the window still paints. Then the
    // dialog, modal, takes the input. The dialog may come up, and be
    // dismissed, inside one of these rounds: a modal progress dialog runs the
    // events itself when its value is set.
    while (!cancelled && !watcher.isFinished() && !dialog.isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // A cancel while the dialog came up has quit no loop yet: it must not start.
    if (!cancelled && !watcher.isFinished()) loop.exec();
    if (cancelled && !watcher.isFinished()) {
        progress.RequestStop();
        return false;
    }
    return true;
}
