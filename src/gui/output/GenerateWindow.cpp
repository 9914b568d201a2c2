#include "output/GenerateWindow.h"

#include "base/MessageBox.h"
#include "output/OutputChoice.h"

#include <QClipboard>
#include <QComboBox>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TGenerateWindow::TGenerateWindow(QWidget* parent, TOutputChoice& output)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Generated Image Map"));
    htmlText = new QPlainTextEdit(this);
    htmlText->setAccessibleName(QStringLiteral("Generated HTML"));
    htmlText->setReadOnly(true);
    htmlText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    htmlText->setMinimumSize(569, 273);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    copyButton = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    styleBox = output.NewSelector(this);
    auto* styleLabel = new QLabel(QStringLiteral("&Style:"), this);
    styleLabel->setBuddy(styleBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(htmlText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addStretch();
    buttons->addWidget(styleLabel);
    buttons->addWidget(styleBox);
    buttons->addSpacing(12);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    setTabOrder(htmlText, copyButton);
    setTabOrder(copyButton, styleBox);
    setTabOrder(styleBox, okButton);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyButton, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
}

void TGenerateWindow::SetLines(const std::vector<std::string>& lines)
{
    // The text at once: appending line by line lays it out anew each time.
    std::string text;
    for (const std::string& line : lines) (text += line) += '\n';
    if (!text.empty()) text.pop_back();
    htmlText->setPlainText(QString::fromStdString(text));
    // Open at the top, where the IMG line is.
    htmlText->moveCursor(QTextCursor::Start);
    htmlText->ensureCursorVisible();
}

QString TGenerateWindow::WholeText() const
{
    QString text;
    if (htmlText->document()->isEmpty()) return text;
    for (const QString& line : htmlText->toPlainText().split(QLatin1Char('\n'))) text += line + QStringLiteral("\r\n");
    return text;
}

void TGenerateWindow::CopyToClipboard()
{
    htmlText->selectAll();
    QGuiApplication::clipboard()->setText(WholeText());
    ShowMessage(this, TMessageKind::Information, QStringLiteral("Your Image Map has been Copied to the Clipboard"));
    // Enter now means OK, whatever had the focus.
    okButton->setFocus();
}
