#pragma once

#include <QString>

enum TBrowserState { gwNormal, gwMinimized, gwMaximized };

// Opens the maker's web page, or a new message to the support address, in
// the programs the desktop has registered for them.
class TGoToWeb {
public:
    QString Url = QStringLiteral("https://www.example.org/linkweave/");
    QString EMail = QStringLiteral("support@example.org");
    TBrowserState BrowserState = gwMaximized; // the desktop decides the window's state

    void Visit() const;
    void SendMail() const;
};
