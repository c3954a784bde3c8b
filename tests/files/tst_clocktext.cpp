// Date and time texts: fixed forms whatever the locale says.
#include "files/clocktext.h"

#include <QTest>

using namespace ruk;

class TestClockText : public QObject {
    Q_OBJECT
private slots:
    void clockTexts_data();
    void clockTexts();
};

void TestClockText::clockTexts_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    // Each row expects month-day-year with dashes and a zero-padded 24-hour time with seconds; for
    // example, 2001-02-03 04:05:06 gives "02-03-2001" and "04:05:06".
    QTest::newRow("evening") << QDateTime(QDate(1999, 11, 12), QTime(17, 5, 0)) << "11-12-1999"
                             << "17:05:00";
    QTest::newRow("padded") << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)) << "02-03-2001"
                            << "04:05:06";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)) << "12-31-2026"
                              << "00:00:00";
}

void TestClockText::clockTexts()
{
    QFETCH(QDateTime, when);
    // A Czech default locale would format dates differently, so passing under it shows the texts
    // ignore the locale.
    QLocale::setDefault(QLocale(QLocale::Czech));
    QTEST(dateText(when), "date");
    QTEST(timeText(when), "time");
    // Resets the default to the C locale so the next row starts from the same state.
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(TestClockText)
#include "tst_clocktext.moc"
