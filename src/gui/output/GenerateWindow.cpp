/*
 * Shows the generated map as HTML and as wiki text, and lets the user copy either one or save the
 * map's script. The text comes in from outside through SetLines and SetWikiLines. Changes to the
 * script controls go out as OptionsChanged and changes to the display options as DisplayChanged,
 * so whoever listens has to write the text again and hand it back. The script's name is kept in
 * the controls alone, and ScriptFileName reads it from them at each call.
 */
#include "output/GenerateWindow.h"

#include "base/DisplayOptions.h"
#include "base/FileDialogs.h"
#include "base/MessageBox.h"
#include "base/Translated.h"
#include "html/PageScript.h"
#include "storage/AtomicSave.h"
#include "output/OutputChoice.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

TGenerateWindow::TGenerateWindow(QWidget* parent, TOutputChoice& output)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Generated Image Map"));
    htmlText = new QPlainTextEdit(this);
    htmlText->setAccessibleName(tr("Generated HTML"));
    htmlText->setReadOnly(true);
    htmlText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    htmlText->setMinimumSize(569, 273);
    wikiText = new QPlainTextEdit(this);
    wikiText->setAccessibleName(tr("MediaWiki image map"));
    wikiText->setReadOnly(true);
    wikiText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    wikiNotes = new QLabel(this);
    wikiNotes->setWordWrap(true);
    wikiNotes->hide();
    auto* wikiPage = new QWidget(this);
    auto* wikiLayout = new QVBoxLayout(wikiPage);
    wikiLayout->setContentsMargins(0, 0, 0, 0);
    wikiLayout->addWidget(wikiText);
    wikiLayout->addWidget(wikiNotes);
    textTabs = new QTabWidget(this);
    textTabs->addTab(htmlText, tr("H&TML"));
    textTabs->addTab(wikiPage, tr("Me&diaWiki"));
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    copyButton = new QPushButton(tr("Copy To Clipboard"), this);
    // The selector follows the shared output choice both ways, so this window neither reads nor
    // sets the style itself.
    styleBox = output.NewSelector(this);
    auto* styleLabel = new QLabel(tr("&Style:"), this);
    styleLabel->setBuddy(styleBox);
    displayOptions = new TDisplayOptions(this, false);
    scriptFileBox = new QCheckBox(tr("Script in a s&eparate file"), this);
    scriptFileBox->setToolTip(tr("For sites whose Content Security Policy forbids inline script"));
    scriptNameEdit = new QLineEdit(QStringLiteral("linkweave-map.js"), this);
    scriptNameEdit->setAccessibleName(tr("Script file name"));
    saveScriptButton = new QPushButton(tr("Save Sc&ript..."), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textTabs);
    auto* options = new QHBoxLayout;
    options->addWidget(displayOptions);
    options->addSpacing(12);
    options->addWidget(scriptFileBox);
    options->addWidget(scriptNameEdit);
    options->addWidget(saveScriptButton);
    options->addStretch();
    layout->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addStretch();
    buttons->addWidget(styleLabel);
    buttons->addWidget(styleBox);
    buttons->addSpacing(12);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    // Each call puts its second widget right after its first, so the calls form one chain from the
    // tabs to OK; a new control has to be linked in at its place.
    setTabOrder(textTabs, htmlText);
    setTabOrder(htmlText, wikiText);
    setTabOrder(wikiText, displayOptions->scaleBox);
    setTabOrder(displayOptions->scaleBox, displayOptions->highlightBox);
    setTabOrder(displayOptions->highlightBox, scriptFileBox);
    setTabOrder(scriptFileBox, scriptNameEdit);
    setTabOrder(scriptNameEdit, saveScriptButton);
    setTabOrder(saveScriptButton, copyButton);
    setTabOrder(copyButton, styleBox);
    setTabOrder(styleBox, okButton);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(copyButton, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    connect(displayOptions, &TDisplayOptions::Changed, this, &TGenerateWindow::DisplayChanged);
    // The name and the save button are of use only with the box ticked. The lambda runs once below
    // and again at each toggle.
    const auto offerScriptFile = [this] {
        scriptNameEdit->setEnabled(scriptFileBox->isChecked());
        saveScriptButton->setEnabled(scriptFileBox->isChecked());
    };
    // toggled comes only on a change, so the state the box starts in has to be applied by hand.
    offerScriptFile();
    connect(scriptFileBox, &QCheckBox::toggled, this, [this, offerScriptFile] {
        offerScriptFile();
        emit OptionsChanged();
    });
    // editingFinished comes on Enter or when the focus leaves, not at each key, so the text is not
    // asked for again at each letter typed.
    connect(scriptNameEdit, &QLineEdit::editingFinished, this, &TGenerateWindow::OptionsChanged);
    connect(saveScriptButton, &QPushButton::clicked, this, [this] { SaveScript(); });
}

// The name is trimmed, so with the box ticked "  a.js " gives "a.js", and a name of spaces alone
// gives the same empty answer as an unticked box.
QString TGenerateWindow::ScriptFileName() const
{
    return scriptFileBox->isChecked() ? scriptNameEdit->text().trimmed() : QString();
}

// Writes MapScriptText byte for byte, whatever map is shown. Cancelling the dialog or failing to
// save leaves the name and the page's text as they were.
void TGenerateWindow::SaveScript()
{
    QFileDialog dialog(this, tr("Save Script"), scriptNameEdit->text(),
                       tr("JavaScript (*.js);;All Files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("js"));
    if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    // The error has to end here in a message: this runs from a button's slot, and an exception
    // must not pass from a slot into Qt.
    try {
        SaveFileAtomically(path.toStdString(),
                           std::span(reinterpret_cast<const std::uint8_t*>(MapScriptText.data()), MapScriptText.size()));
    } catch (const std::exception& error) {
        ShowMessage(this, TMessageKind::Error, ErrorMessage(error));
        return;
    }
    // The page, saved in the same folder, finds the script by its name.
    scriptNameEdit->setText(QFileInfo(path).fileName());
    // setText does not raise editingFinished, so the new name has to be announced here.
    emit OptionsChanged();
}

void TGenerateWindow::SetLines(const std::vector<std::string>& lines)
{
    // The text at once: appending line by line lays it out anew each time.
    std::string text;
    // Every line gets an LF and the last one is taken off again: "a" and "b" become "a", LF, "b".
    // Left in, it would show as an empty last line, and WholeText would add a CR LF for it.
    for (const std::string& line : lines) (text += line) += '\n';
    if (!text.empty()) text.pop_back();
    htmlText->setPlainText(QString::fromStdString(text));
    // Open at the top, where the IMG line is.
    htmlText->moveCursor(QTextCursor::Start);
    htmlText->ensureCursorVisible();
}

// Rebuilds the text from the editor rather than from stored lines: "a", LF, "b" comes back as "a",
// CR LF, "b", CR LF.
QString TGenerateWindow::WholeText() const
{
    QString text;
    // Splitting an empty string gives one empty part, which would turn into a lone CR LF.
    if (htmlText->document()->isEmpty()) return text;
    for (const QString& line : htmlText->toPlainText().split(QLatin1Char('\n'))) text += line + QStringLiteral("\r\n");
    return text;
}

// Unlike SetLines, this keeps the LF after the last line, and the copy is taken as it stands. The
// notes' label is hidden when there are none, so that it takes no room under the text.
void TGenerateWindow::SetWikiLines(const std::vector<std::string>& lines, const std::vector<TMessage>& notes)
{
    std::string text;
    for (const std::string& line : lines) text.append(line).append("\n");
    wikiText->setPlainText(QString::fromStdString(text));
    wikiNotes->setText(Translated(notes).join(QLatin1Char('\n')));
    wikiNotes->setVisible(!notes.empty());
}

void TGenerateWindow::CopyToClipboard()
{
    // Index 1 is the wiki page because the constructor adds it second; a change in the order of
    // the tabs has to be made here too. Selecting all only shows the user what was taken: the
    // clipboard gets its text separately, since the HTML needs CR LF.
    const bool wiki = textTabs->currentIndex() == 1;
    (wiki ? wikiText : htmlText)->selectAll();
    QGuiApplication::clipboard()->setText(wiki ? wikiText->toPlainText() : WholeText());
    ShowMessage(this, TMessageKind::Information, tr("Your Image Map has been Copied to the Clipboard"));
    // Enter now means OK, whatever had the focus.
    okButton->setFocus();
}
