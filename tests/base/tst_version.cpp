/*
 * Checks Version::isNewer on pairs of dotted version strings, and that Version::current reports
 * the version the build defines.
 */
#include <QtTest>

#include "base/Version.h"

class TestVersion : public QObject
{
    Q_OBJECT
private slots:
    void isNewer_data();
    void isNewer();
    void currentIsTheBuiltOne();
};

void TestVersion::isNewer_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("newer");
    QTest::newRow("equal") << "1.0.1" << "1.0.1" << false;
    QTest::newRow("last part") << "1.0.2" << "1.0.1" << true;
    QTest::newRow("older") << "1.0.0" << "1.0.1" << false;
    // Parts compare as numbers, not text, and the first differing part decides: 10 beats 9, yet
    // 1.0.10 still loses to 1.1.0.
    QTest::newRow("two digits beat one") << "1.0.10" << "1.0.9" << true;
    QTest::newRow("two digits lose to minor") << "1.0.10" << "1.1.0" << false;
    QTest::newRow("minor beats a larger patch") << "1.1.0" << "1.0.99" << true;
    QTest::newRow("first difference decides") << "2.0.0" << "1.9.9" << true;
    // Differing part counts never make a candidate newer, whichever side is longer, and an empty
    // string on either side gives false.
    QTest::newRow("more parts never newer") << "1.0.2.0" << "1.0.1" << false;
    QTest::newRow("fewer parts never newer") << "1.1" << "1.0.1" << false;
    QTest::newRow("empty candidate") << "" << "1.0.1" << false;
    QTest::newRow("empty reference") << "1.0.1" << "" << false;
    // A part that is not a number reads as 0, so 1.0.beta ties 1.0.0 and loses to 1.0.1.
    QTest::newRow("text part counts as 0") << "1.0.beta" << "1.0.0" << false;
    QTest::newRow("text part loses") << "1.0.1" << "1.0.beta" << true;
}

void TestVersion::isNewer()
{
    QFETCH(QString, candidate);
    QFETCH(QString, reference);
    QTEST(Version::isNewer(candidate, reference), "newer");
}

void TestVersion::currentIsTheBuiltOne()
{
    // The one version the build sets, dotted decimal with three parts.
    QCOMPARE(Version::current(), QString(PLUMORA_VERSION));
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(Version::current()).hasMatch());
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
