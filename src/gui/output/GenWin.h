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
class TGenForm : public QDialog {
    Q_OBJECT

public:
    TGenForm(QWidget* parent, TOutputChoice& output);

    QPlainTextEdit* ColorMemo1;
    QComboBox* StyleBox;
    QPushButton* Button1;
    QPushButton* Button2;

    // Replaces the text with these lines.
    void SetLines(const std::vector<std::string>& lines);
    // The whole text, CR LF after every line.
    QString WholeText() const;

    void OButton1Click() { accept(); }
    void OButton3Click();
};
