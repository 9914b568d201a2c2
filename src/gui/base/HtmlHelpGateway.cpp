/*
 * Loads help pages from the program's resources into a single text browser without a parent.
 */
#include "base/HtmlHelpGateway.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

// Nothing else owns the window. If no topic was ever shown the pointer is null, and deleting null
// does nothing.
THtmlHelpGateway::~THtmlHelpGateway() { delete window_; }

void THtmlHelpGateway::DisplayTopic(const QString& topic)
{
    if (!window_) {
        window_ = new QTextBrowser;
        // Closing only hides the window, so the next topic reuses it at the size the user left it.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->setWindowTitle(QCoreApplication::translate("THtmlHelpGateway", "Linkweave Help"));
        window_->setOpenExternalLinks(true);
        window_->resize(720, 600);
        // A window of its own, closed as any other: Escape or Ctrl+W.
        auto* close = new QShortcut(window_);
        close->setKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        QObject::connect(close, &QShortcut::activated, window_, &QWidget::close);
    }
    // The topic is a path below /help/: "index.html" loads qrc:/help/index.html.
    window_->setSource(QUrl(QStringLiteral("qrc:/help/") + topic));
    window_->show();
    window_->raise();
}
