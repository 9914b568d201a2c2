#pragma once

#include "base/Translated.h"

#include <QMessageBox>
#include <QString>

#include <exception>
#include <utility>
#include <vector>

class QWidget;

inline const QString ApplicationTitle = QStringLiteral("Talvex Linkweave 1.3");

enum class TMessageKind { Warning, Error, Information, Confirm };

// A message box's caption: the kind and the program ("Warning - Talvex Linkweave").
QString MessageCaption(TMessageKind kind);

// The program's modal message box: the kind gives the icon and the caption
// (MessageCaption). Returns the button pressed; the close box and Escape
// count as Cancel where Cancel is offered, else as No, else as OK. `texts`
// gives some of the buttons texts of their own ("Overwrite" on Save).
using TButtonTexts = std::vector<std::pair<QMessageBox::StandardButton, QString>>;
QMessageBox::StandardButton ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        const TButtonTexts& texts = {});

// The box of an error that ended a command: the message (with the full stop
// rule of ErrorText, the stop in the user's language), an error icon, OK, and
// the application title as caption.
void ShowError(QWidget* parent, const QString& message);

// Ends a command that the user cancelled while it waited (see
// RunInBackground); there is nothing to tell.
class ECancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

// Runs one command; an error it raises is shown once in the error box and
// ends the command, leaving the program running with the state it reached.
template <class Command>
void Guarded(QWidget* parent, Command&& command)
{
    try {
        command();
    } catch (const ECancelled&) {
    } catch (const std::exception& error) {
        ShowError(parent, ErrorMessage(error));
    }
}
