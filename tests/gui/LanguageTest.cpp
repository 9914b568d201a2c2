// The editor in other languages: the window speaks German when told to,
// and what it writes (the HTML of every style) is the same in every
// language and locale.
#include "EditorFixture.h"
#include "ModalAnswer.h"

#include "app/Language.h"
#include "base/Exception.h"
#include "base/Translated.h"
#include "editor/CoordinateTable.h"
#include "output/ChecksPanel.h"
#include "output/GenerateWindow.h"
#include "formats/TextLines.h"

#include <QMenuBar>
#include <QTreeWidget>

#include <clocale>

namespace {

// Back to English, the translators gone.
void SpeakEnglish()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
}

// What Generate shows of a small map in each style, as the window writes it.
QStringList Written()
{
    Forms editor;
    TMapDocumentState& map = editor.form.Editor().Document.Map;
    StoreText(map.Document.MapName, "Plan 1.234,5");
    AddElement(map, rsRect, {{10, 10}, {1234, 5678}});
    StoreText(map.Document.Element(map.CurrentIndex).URL, "https://example.org/k\xc3\xbc" "che?a=1.5&b=2,5");
    StoreText(map.Document.Element(map.CurrentIndex).AltText, "K\xc3\xbc" "che");
    AddElement(map, rsCircle, {{100, 100}, {150, 150}});
    AddElement(map, rsPoly, {{1, 2}, {30000, 4}, {5, 6000}, {1, 2}});
    editor.form.Editor().Document.RedrawMap();
    QStringList written;
    for (const TOutputStyle style : {TOutputStyle::Classic, TOutputStyle::Modern, TOutputStyle::Svg}) {
        editor.form.Commands().Output.SetStyle(style);
        AnswerNextModal<TGenerateWindow>([&](TGenerateWindow* window) {
            written << window->WholeText();
            window->accept();
        });
        editor.form.Commands().GenerateImageMap();
    }
    return written;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SpeakEnglish(); }
    void theWindowSpeaksGerman();
    void theChecksSpeakGerman();
    void theCoresErrorsSpeakGerman();
    void theCoresFractionsSpeakGerman();
    void theSystemLocaleChoosesTheLanguage_data();
    void theSystemLocaleChoosesTheLanguage();
    void theHtmlIsTheSameInEveryLanguage();
};

void LanguageTest::theWindowSpeaksGerman()
{
    QCOMPARE(InstallLanguage(QStringLiteral("de")), QStringLiteral("de"));
    Forms editor;
    const QList<QAction*> menus = editor.form.menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus.front()->text(), QStringLiteral("&Datei"));
    QCOMPARE(editor.form.Editor().PointNote({12345, 40}), QStringLiteral("12.345, 40"));
    // The coordinate table too, which takes the locale's form back, and plain digits.
    TElementDialog& dialog = *editor.forms.ElementDialog;
    TRegion region;
    region.Element.Shape = rsRect;
    region.Element.Points[0] = {1200, 10};
    region.Element.Points[1] = {13545, 30};
    region.Element.LastPoint = 1;
    StoreText(region.Element.URL, "a.html");
    dialog.ShowRegions({region});
    QCOMPARE(dialog.coordinateTable->item(0, 0)->text(), QStringLiteral("1.200"));
    QCOMPARE(dialog.coordinateTable->item(1, 0)->text(), QStringLiteral("12.345"));
    QString error;
    dialog.coordinateTable->item(1, 0)->setText(QStringLiteral("20.000"));
    QCOMPARE(dialog.coordinateTable->Apply(region, error)->Element.Points[1].X, 21200);
    dialog.coordinateTable->item(1, 0)->setText(QStringLiteral("300"));
    QCOMPARE(dialog.coordinateTable->Apply(region, error)->Element.Points[1].X, 1500);
}

// A reader's error, composed in the core of nested forms, reads in German
// with German digits, and in English as before.
void LanguageTest::theCoresErrorsSpeakGerman()
{
    InstallLanguage(QStringLiteral("de"));
    const std::string longLine(MaxMapTextLineBytes + 1, 'x');
    try {
        MapTextLines(longLine, std::string("plan.map"));
        QFAIL("a line past the bound is read");
    } catch (const Exception& error) {
        QCOMPARE(ErrorMessage(error), QStringLiteral("plan.map, Zeile 1: die Zeile ist 262.145 Bytes lang, mehr als die "
                                                     "262.144, die eine Zeile einer Imagemap haben darf."));
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("plan.map, line 1: the line is 262145 bytes long, more than the 262144 a map line may have."));
    }
}

// A fraction in a note ("moved more than 1.50 pixels") takes the German
// decimal comma, and stays with its point in English.
void LanguageTest::theCoresFractionsSpeakGerman()
{
    InstallLanguage(QStringLiteral("de"));
    const TMessage moved = TMessage::Decimal(1.5, 2);
    QCOMPARE(Translated(moved), QStringLiteral("1,50"));
    QCOMPARE(QString::fromStdString(moved.Text()), QStringLiteral("1.50"));
}

// The checks' sentences come from the core in English and show translated,
// their places filled.
void LanguageTest::theChecksSpeakGerman()
{
    InstallLanguage(QStringLiteral("de"));
    Forms editor;
    TMapDocumentState& map = editor.form.Editor().Document.Map;
    AddElement(map, rsRect, {{10, 10}, {30, 30}});
    StoreText(map.Document.Element(map.CurrentIndex).URL, "a.html");
    AddElement(map, rsRect, {{12, 12}, {20, 20}});
    StoreText(map.Document.Element(map.CurrentIndex).URL, "b.html");
    StoreText(map.Document.Element(map.CurrentIndex).AltText, "B");
    StoreText(map.Document.Element(map.CurrentIndex).MouseOverText, "b");
    editor.form.Editor().Document.RedrawMap();
    const QTreeWidget* findings = editor.form.checksPanel->findingList;
    const auto said = [&] {
        QStringList all;
        for (int i = 0; i < findings->topLevelItemCount(); ++i) all << findings->topLevelItem(i)->text(2);
        return all;
    };
    QTRY_COMPARE(said(), (QStringList{QStringLiteral("1 Bereich hat einen Mouseover-Text, der in die Statusleiste geht, "
                                                     "was aktuelle Browser ignorieren; der moderne Stil zeigt ihn als Tooltip."),
                                      QStringLiteral("Er hat keinen ALT-Text, den Bildschirmleser brauchen."),
                                      QStringLiteral("Frühere Bereiche verdecken ihn ganz, daher folgt ein Browser ihm nie.")}));
}

void LanguageTest::theSystemLocaleChoosesTheLanguage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German") << "de" << "de";
    QTest::newRow("Swiss German") << "de-CH" << "de";
    QTest::newRow("Japanese") << "ja-JP" << "ja";
    QTest::newRow("French of Canada") << "fr-CA" << "fr";
    QTest::newRow("English") << "en-GB" << "en";
    QTest::newRow("no translation") << "pt-BR" << "en";
}

void LanguageTest::theSystemLocaleChoosesTheLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, spoken);
    QCOMPARE(InstallLanguage(chosen), spoken);
}

void LanguageTest::theHtmlIsTheSameInEveryLanguage()
{
    const QStringList english = Written();
    QCOMPARE(english.size(), 3);
    for (const char* locale : {"de_DE.UTF-8", "ja_JP.UTF-8"}) {
        // The C library's locale too, as the program takes it from the system.
        QVERIFY2(std::setlocale(LC_ALL, locale), locale);
        InstallLanguage(QString::fromLatin1(locale).left(2));
        QCOMPARE(Written(), english);
        SpeakEnglish();
    }
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
