#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

// The Generated Image Map window: the fragment, read-only, with OK and Copy
// To Clipboard. Created once; it keeps its text between showings.
class TGenForm : public QDialog {
    Q_OBJECT

public:
    explicit TGenForm(QWidget* parent = nullptr);

    QPlainTextEdit* ColorMemo1;
    QPushButton* Button1;
    QPushButton* Button2;

    // Replaces the text with these lines.
    void SetLines(const std::vector<std::string>& lines);
    // The whole text, CR LF after every line.
    QString WholeText() const;

    void OButton1Click() { accept(); }
    void OButton3Click();
};
