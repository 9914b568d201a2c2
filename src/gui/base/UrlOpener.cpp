#include "base/UrlOpener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace {

std::function<bool(const QUrl&)>& Opener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

void SayNoProgramOpens(const QUrl& url)
{
    const bool mail = url.scheme() == QStringLiteral("mailto");
    const QString address = mail ? url.path() : url.isLocalFile() ? url.toLocalFile() : url.toString();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    (mail ? QStringLiteral("No program on this computer is set up to write e-mail.\nThe address is:\n\n")
                          : QStringLiteral("No program on this computer is set up to open web pages.\n"
                                           "Open this address in your browser:\n\n")) +
                        address,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace

bool OpenUrl(const QUrl& url)
{
    const bool taken = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
    if (!taken) SayNoProgramOpens(url);
    return taken;
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }
