// The number fields of the dialogs (the core picker, the winding sheet, the
// design conditions and the rectifier) take the full stop and the comma
// alike as the decimal separator, typed, from the keypad or pasted, under a
// Russian and an English locale, and show the locale's own; a separator a
// field cannot take beeps.

#include "beep.h"
#include "mainwindow.h"
#include "language.h"
#include "windowdriver.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>

namespace {

enum class Entry
{
    FullStop,
    Comma,
    KeypadPoint, // the keypad's decimal key as most layouts give it
    KeypadComma, // and as a Russian layout does
    PasteFullStop,
    PasteComma,
};

// A field of one of the dialogs and the number typed into it.
struct Field
{
    const char* label;  // for the row's name
    Qt::Key opens;      // the key that opens its window
    const char* window; // the window's object name
    const char* name;   // the field's
    const char* whole;  // the digits before the separator
    const char* part;   // and after
    double value;
};

const Field Fields[] = {
    {"core picker", Qt::Key_F2, "frmCore", "spnB", "13", "8", 13.8},
    {"winding sheet", Qt::Key_F3, "frmWinding", "spnCooling", "13", "8", 13.8},
    {"conditions", Qt::Key_F4, "frmConditions", "spnDensity", "1", "38", 1.38},
    {"rectifier", Qt::Key_F5, "frmRectifier", "spnDcVoltage", "13", "8", 13.8},
};

QLocale localeOf(Language language)
{
    return language == Language::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

void selectAll(QAbstractSpinBox* spin)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
}

void enter(QAbstractSpinBox* spin, const Field& field, Entry entry)
{
    const QString whole = QString::fromLatin1(field.whole);
    const QString part = QString::fromLatin1(field.part);
    selectAll(spin);
    switch (entry) {
    case Entry::FullStop:
        QTest::keyClicks(spin, whole + u'.' + part);
        return;
    case Entry::Comma:
        QTest::keyClicks(spin, whole + u',' + part);
        return;
    case Entry::KeypadPoint:
    case Entry::KeypadComma:
        QTest::keyClicks(spin, whole);
        QTest::keyClick(spin, entry == Entry::KeypadPoint ? Qt::Key_Period : Qt::Key_Comma,
                        Qt::KeypadModifier);
        QTest::keyClicks(spin, part);
        return;
    case Entry::PasteFullStop:
    case Entry::PasteComma:
        QApplication::clipboard()->setText(whole + (entry == Entry::PasteFullStop ? u'.' : u',') +
                                           part);
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class TstNumberFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eitherSeparator_data();
    void eitherSeparator();
    void refusedSeparatorBeeps_data();
    void refusedSeparatorBeeps();

private:
    void start(Language language);
    // Opens the window of `field` from the main window and runs `use` on the
    // field while it is up.
    void withField(const Field& field, const std::function<void(QAbstractSpinBox*)>& use);

    std::unique_ptr<MainWindow> m_window;
    int m_beeps = 0;
};

void TstNumberFields::initTestCase()
{
    Beep = [this] { ++m_beeps; };
}

void TstNumberFields::cleanup()
{
    m_window.reset();
    UseLanguage(Language::Russian);
    QLocale::setDefault(QLocale::c());
}

void TstNumberFields::start(Language language)
{
    QLocale::setDefault(localeOf(language));
    QSettings().clear();
    QVERIFY(UseLanguage(language));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // A core and a winding, so that every dialog has something to work on.
    typeInto(m_window->findChild<QLineEdit*>("txtSc"), "12.8");
    typeInto(m_window->findChild<QLineEdit*>("txtSo"), "7.68");
    m_beeps = 0;
}

void TstNumberFields::withField(const Field& field,
                                const std::function<void(QAbstractSpinBox*)>& use)
{
    const QString window = QString::fromLatin1(field.window);
    const auto inside = [&](QWidget* opened) {
        auto* spin = dialogPart<QAbstractSpinBox>(opened, field.name);
        if (spin)
            use(spin);
    };
    if (field.opens != Qt::Key_F3) {
        QVERIFY(withModalOf(m_window.get(), field.opens, window, [&](QWidget* dialog) {
            inside(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        return;
    }
    // The sheet is a window beside the main one, not a dialog.
    pressOn(m_window.get(), field.opens);
    auto* sheet = m_window->findChild<QWidget*>(window);
    QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    inside(sheet);
}

void TstNumberFields::eitherSeparator_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("field");
    QTest::addColumn<Entry>("entry");

    const struct
    {
        const char* name;
        Entry entry;
    } entries[] = {
        {"full stop", Entry::FullStop},
        {"comma", Entry::Comma},
        {"keypad point", Entry::KeypadPoint},
        {"keypad comma", Entry::KeypadComma},
        {"pasted full stop", Entry::PasteFullStop},
        {"pasted comma", Entry::PasteComma},
    };
    for (const Language language : {Language::Russian, Language::English})
        for (int field = 0; field < int(std::size(Fields)); ++field)
            for (const auto& entry : entries)
                QTest::addRow("%s, %s, %s", qPrintable(LanguageCode(language)), Fields[field].label,
                              entry.name)
                    << language << field << entry.entry;
}

// Whichever separator comes, the field holds the number and shows it with
// the locale's separator; nothing beeps.
void TstNumberFields::eitherSeparator()
{
    QFETCH(Language, language);
    QFETCH(int, field);
    QFETCH(Entry, entry);
    start(language);
    const Field& shown = Fields[field];

    double value = 0;
    QString text;
    withField(shown, [&](QAbstractSpinBox* spin) {
        enter(spin, shown, entry);
        value = static_cast<QDoubleSpinBox*>(spin)->value();
        text = spin->text();
    });
    QCOMPARE(value, shown.value);
    const QString separator = language == Language::Russian ? "," : ".";
    QCOMPARE(text, QString::fromLatin1(shown.whole) + separator + QString::fromLatin1(shown.part));
    QCOMPARE(m_beeps, 0);
}

void TstNumberFields::refusedSeparatorBeeps_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    for (const Language language : {Language::Russian, Language::English}) {
        const QString separator = language == Language::Russian ? "," : ".";
        QTest::addRow("%s, a second separator", qPrintable(LanguageCode(language)))
            << language << "spnInduction"
            << "1.2.5"
            << "1" + separator + "25";
        QTest::addRow("%s, a whole-number field", qPrintable(LanguageCode(language)))
            << language << "spnFrequency"
            << "60,5"
            << "605";
    }
}

// A separator that a field cannot take is not dropped without a sound.
void TstNumberFields::refusedSeparatorBeeps()
{
    QFETCH(Language, language);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    start(language);

    QString text;
    const QByteArray name = field.toLatin1();
    const Field conditions{"conditions", Qt::Key_F4, "frmConditions", name.constData(), "", "", 0};
    withField(conditions, [&](QAbstractSpinBox* spin) {
        selectAll(spin);
        QTest::keyClicks(spin, typed);
        text = spin->text();
    });
    QCOMPARE(text, shown);
    QCOMPARE(m_beeps, 1);
}

QTEST_MAIN(TstNumberFields)
#include "tst_numberfields.moc"
