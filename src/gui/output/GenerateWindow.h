#pragma once

#include "base/Message.h"
#include "document/MapDisplay.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QPushButton;
class TDisplayOptions;
class TOutputChoice;

// The Generated Image Map window: the fragment, read-only, with OK, Copy To
// Clipboard, the output style's selector, the map's "Scale with the
// picture" and "Highlight regions", and whether a modern page refers to its
// script in a file of its own, which Save Script writes; and beside the HTML, on a tab of its own,
// the map as a MediaWiki image map with what that form leaves out. Created
// once; it keeps its text between showings.
class TGenerateWindow : public QDialog {
    Q_OBJECT

public:
    TGenerateWindow(QWidget* parent, TOutputChoice& output);

    QTabWidget* textTabs;
    QPlainTextEdit* htmlText;
    QPlainTextEdit* wikiText;
    QLabel* wikiNotes;
    QComboBox* styleBox;
    QPushButton* okButton;
    QPushButton* copyButton;
    TDisplayOptions* displayOptions;
    QCheckBox* scriptFileBox;
    QLineEdit* scriptNameEdit;
    QPushButton* saveScriptButton;

    // The name the page refers to its script by; empty for an inline script.
    QString ScriptFileName() const;
    // Writes the script to a file the user chooses, beside the page, and
    // names it so in the text.
    void SaveScript();

    // Replaces the text with these lines.
    void SetLines(const std::vector<std::string>& lines);
    // The whole text, CR LF after every line.
    QString WholeText() const;
    // The wiki tab's text (LF after every line, as wikis keep it) and the notes of what it left out.
    void SetWikiLines(const std::vector<std::string>& lines, const std::vector<TMessage>& notes);

    // Copies the shown tab's text.
    void CopyToClipboard();

signals:
    // The user changed the map's display options here.
    void DisplayChanged(const TMapDisplay& display);
    // The text is to be written again (the script's file, say).
    void OptionsChanged();
};
