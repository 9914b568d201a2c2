/*
 * Opens the stored web address, or a new mail through a mailto: URL, both by way of OpenUrl.
 */
#include "app/GoToWeb.h"

#include "app/UrlOpener.h"

#include <QUrl>

void TGoToWeb::Visit() const { OpenUrl(QUrl(Url)); }

void TGoToWeb::SendMail() const { OpenUrl(QUrl(QStringLiteral("mailto:") + EMail)); }
