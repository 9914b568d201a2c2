#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TOutputChoice;

// The Generated Image Map window: the fragment, read-only, with OK, Copy To
// Clipboard and the output style's selector. Created once; it keeps its text
// between showings.
class TGenerateWindow : public QDialog {
    Q_OBJECT

public:
    TGenerateWindow(QWidget* parent, TOutputChoice& output);

    QPlainTextEdit* htmlText;
    QComboBox* styleBox;
    QPushButton* okButton;
    QPushButton* copyButton;

    // Replaces the text with these lines.
    void SetLines(const std::vector<std::string>& lines);
    // The whole text, CR LF after every line.
    QString WholeText() const;

    void CopyToClipboard();
};
