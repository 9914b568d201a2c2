/*
 * Turns the stored web and mail addresses into URLs for OpenUrl.
 */
#include "base/GoToWeb.h"

#include "base/UrlOpener.h"

#include <QUrl>

void TGoToWeb::Visit() const { OpenUrl(QUrl(Url)); }

void TGoToWeb::SendMail() const { OpenUrl(QUrl(QStringLiteral("mailto:") + EMail)); }
