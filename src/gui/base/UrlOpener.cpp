/*
 * Hands an address to the desktop and tells the user when that fails. OpenUrl tries a replacement
 * function if one is set, else the launcher process, else QDesktopServices, and falls back to a
 * box showing the address. The replacement and the launcher's name are static state shared with
 * the two setters, so a setter affects only later calls. A launcher that starts but fails is
 * reported afterwards, from its finished signal, when OpenUrl has usually returned true already.
 */
#include "base/UrlOpener.h"

#include "base/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

std::function<bool(const QUrl&)>& Opener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QString& Launcher()
{
    static QString launcher = QStringLiteral("xdg-open");
    return launcher;
}

// The address as the user would type it, and the box that says nothing opened it.
void SayNothingOpens(const QUrl& url, const QString& reason)
{
    const bool mail = url.scheme() == QStringLiteral("mailto");
    const QString address = mail ? url.path() : url.isLocalFile() ? url.toLocalFile() : url.toString();
    QString text = mail ? QCoreApplication::translate("TUrlOpener", "No program on this computer could write the e-mail.")
                        : QCoreApplication::translate("TUrlOpener", "No program on this computer could open the page.");
    if (!reason.isEmpty()) text += QStringLiteral("\n(") + reason + QStringLiteral(")");
    text += mail ? QCoreApplication::translate("TUrlOpener", "\nThe address is:\n\n") : QCoreApplication::translate("TUrlOpener", "\nOpen it in your browser:\n\n");
    QMessageBox box(QMessageBox::Information, MessageCaption(TMessageKind::Information), text + address, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setEscapeButton(QMessageBox::Ok); // the Copy button beside it would leave Escape without one
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QCoreApplication::translate("TUrlOpener", "&Copy"), QMessageBox::ActionRole);
    // addButton has already tied the click to the box's own closing, and this drops every
    // connection of the button, so it must come before the connect below.
    copy->disconnect(); // copying leaves the box open
    QObject::connect(copy, &QPushButton::clicked, &box, [address] { QGuiApplication::clipboard()->setText(address); });
    box.exec();
}

} // namespace

bool OpenUrl(const QUrl& url)
{
    // An empty std::function tests false, which is how clearing the replacement brings the
    // launcher back.
    if (Opener()) {
        const bool taken = Opener()(url);
        if (!taken) SayNothingOpens(url, {});
        return taken;
    }
    // The process outlives this call, so it is on the heap with the application as parent; the
    // handler below, or the failed start, deletes it.
    auto* launcher = new QProcess(QApplication::instance());
    launcher->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(launcher, &QProcess::finished, launcher, [launcher, url](int code, QProcess::ExitStatus status) {
        // Deletion waits for the event loop, so the launcher's output and program name can still
        // be read below.
        launcher->deleteLater();
        // Both tests are needed: after a crash the exit code means nothing, even when it is 0.
        if (status == QProcess::NormalExit && code == 0) return;
        // The end of what it said holds the cause; a browser may say much before it.
        const QString said = QString::fromLocal8Bit(launcher->readAll()).trimmed().right(400);
        SayNothingOpens(url, said.isEmpty() ? QCoreApplication::translate("TUrlOpener", "%1 ended with code %2").arg(launcher->program()).arg(code)
                                            : said);
    });
    // The address is one argument and passes through no shell, so characters such as & reach the
    // program as they are.
    launcher->start(Launcher(), {url.toString(QUrl::FullyEncoded)});
    if (launcher->waitForStarted(3000)) return true;
    launcher->deleteLater();
    // Without the launcher, Qt's own hand-off to the desktop.
    if (QDesktopServices::openUrl(url)) return true;
    SayNothingOpens(url, QCoreApplication::translate("TUrlOpener", "%1 cannot be started").arg(Launcher()));
    return false;
}

void SetLauncher(const QString& program) { Launcher() = program; }

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }
