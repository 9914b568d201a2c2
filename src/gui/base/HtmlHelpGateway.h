#pragma once

#include <QPointer>
#include <QString>

#include <QTextBrowser>

// Shows the help pages built into the program in a help window of their own,
// created on first use and reused.
class THtmlHelpGateway {
public:
    ~THtmlHelpGateway();
    void DisplayTopic(const QString& topic);
    QTextBrowser* Window() const { return window_; }

private:
    QPointer<QTextBrowser> window_;
};
