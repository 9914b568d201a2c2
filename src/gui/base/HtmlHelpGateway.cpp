#include "base/HtmlHelpGateway.h"

#include <QTextBrowser>
#include <QUrl>

THtmlHelpGateway::~THtmlHelpGateway() { delete window_; }

void THtmlHelpGateway::DisplayTopic(const QString& topic)
{
    if (!window_) {
        window_ = new QTextBrowser;
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->setWindowTitle(QStringLiteral("Linkweave Help"));
        window_->setOpenExternalLinks(true);
        window_->resize(720, 600);
    }
    window_->setSource(QUrl(QStringLiteral("qrc:/help/") + topic));
    window_->show();
    window_->raise();
}
