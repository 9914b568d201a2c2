/*
 * Builds a dialog around a read-only text box and carries generated text through it. SetLines
 * fills the box, WholeText reads it back with CR LF line ends, and the copy button puts that on
 * the clipboard. The dialog keeps no other copy of the text, so WholeText must follow SetLines to
 * give anything.
 */
#include "output/GenWin.h"

#include "base/MessageBox.h"
#include "output/OutputChoice.h"

#include <QClipboard>
#include <QComboBox>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TGenForm::TGenForm(QWidget* parent, TOutputChoice& output)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Generated Image Map"));
    ColorMemo1 = new QPlainTextEdit(this);
    ColorMemo1->setReadOnly(true);
    ColorMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ColorMemo1->setMinimumSize(569, 273);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    StyleBox = output.NewSelector(this);
    auto* styleLabel = new QLabel(QStringLiteral("&Style:"), this);
    // The buddy makes the label's mnemonic, Alt+S, move the focus to the selector, since a label
    // takes none itself.
    styleLabel->setBuddy(StyleBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ColorMemo1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(styleLabel);
    buttons->addWidget(StyleBox);
    buttons->addSpacing(12);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    // Tab order would otherwise follow creation order, in which OK comes before the copy button
    // and the selector.
    setTabOrder(ColorMemo1, Button2);
    setTabOrder(Button2, StyleBox);
    setTabOrder(StyleBox, Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { OButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OButton3Click(); });
}

void TGenForm::SetLines(const std::vector<std::string>& lines)
{
    ColorMemo1->clear();
    // Each call begins a new paragraph, except in an empty document, whose one empty paragraph it
    // fills.
    for (const std::string& line : lines) ColorMemo1->appendPlainText(QString::fromStdString(line));
    // Open at the top, where the IMG line is.
    ColorMemo1->moveCursor(QTextCursor::Start);
    ColorMemo1->ensureCursorVisible();
}

QString TGenForm::WholeText() const
{
    QString text;
    // Splitting an empty string still yields one empty piece, which would come out as a lone CR
    // LF.
    if (ColorMemo1->document()->isEmpty()) return text;
    for (const QString& line : ColorMemo1->toPlainText().split(QLatin1Char('\n'))) text += line + QStringLiteral("\r\n");
    return text;
}

void TGenForm::OButton3Click()
{
    // The selection only shows what was copied; the clipboard text comes from WholeText, for its
    // line ends.
    ColorMemo1->selectAll();
    QGuiApplication::clipboard()->setText(WholeText());
    ShowMessage(this, TMessageKind::Information, QStringLiteral("Your Image Map has been Copied to the Clipboard"));
    // Enter now means OK, whatever had the focus.
    Button1->setFocus();
}
