#include "output/GenWin.h"

#include "base/MessageBox.h"
#include "html/ImageMapHtml.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

TGenForm::TGenForm(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Generated Image Map"));
    setFixedSize(581, 318);
    ColorMemo1 = new QPlainTextEdit(this);
    ColorMemo1->setGeometry(8, 8, 569, 273);
    ColorMemo1->setReadOnly(true);
    ColorMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ColorMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ColorMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(496, 288, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    Button2->setGeometry(8, 288, 121, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { OButton1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { OButton3Click(); });
}

void TGenForm::SetLines(const std::vector<std::string>& lines)
{
    ColorMemo1->clear();
    for (const std::string& line : lines) ColorMemo1->appendPlainText(QString::fromStdString(line));
}

QString TGenForm::WholeText() const
{
    QString text;
    if (ColorMemo1->document()->isEmpty()) return text;
    for (const QString& line : ColorMemo1->toPlainText().split(QLatin1Char('\n'))) text += line + QStringLiteral("\r\n");
    return text;
}

void TGenForm::OButton3Click()
{
    ColorMemo1->selectAll();
    QGuiApplication::clipboard()->setText(WholeText());
    ShowMessage(this, TMessageKind::Information, QStringLiteral("Your Image Map has been Copied to the Clipboard"));
}
