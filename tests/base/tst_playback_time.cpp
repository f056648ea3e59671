/*
 * Table-driven checks of PlaybackTime: clock text for a count of seconds, a position paired with a
 * total, and seek targets five seconds either side of the current point. Each _data slot lists
 * rows, and its partner slot fetches them and compares one call's result.
 */
#include <QtTest>

#include "base/PlaybackTime.h"

class TestPlaybackTime : public QObject
{
    Q_OBJECT
private slots:
    void timeText_data();
    void timeText();
    void positionText_data();
    void positionText();
    void seekTargets_data();
    void seekTargets();
};

void TestPlaybackTime::timeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Below 3600 seconds the text is minutes and seconds. From one hour on, an hour field is
    // added, and hours keep two digits, so 36061 gives 10:01:01.
    QTest::newRow("0") << qint64(0) << "00:00";
    QTest::newRow("7") << qint64(7) << "00:07";
    QTest::newRow("65") << qint64(65) << "01:05";
    QTest::newRow("59:59") << qint64(3599) << "59:59";
    QTest::newRow("one hour") << qint64(3600) << "01:00:00";
    QTest::newRow("3725") << qint64(3725) << "01:02:05";
    QTest::newRow("ten hours keep two digits") << qint64(36000 + 61) << "10:01:01";
}

void TestPlaybackTime::timeText()
{
    QFETCH(qint64, seconds);
    QTEST(PlaybackTime::timeText(seconds), "text");
}

void TestPlaybackTime::positionText_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("minutes") << qint64(5) << qint64(65) << "00:05/01:05";
    // The total sets the format for both halves: a 5 s position becomes 00:00:05 once the total
    // reaches an hour.
    QTest::newRow("hours total widens the position") << qint64(5) << qint64(3725) << "00:00:05/01:02:05";
    QTest::newRow("both in hours") << qint64(3600) << qint64(3725) << "01:00:00/01:02:05";
    QTest::newRow("at the end") << qint64(65) << qint64(65) << "01:05/01:05";
}

void TestPlaybackTime::positionText()
{
    QFETCH(qint64, position);
    QFETCH(qint64, total);
    QTEST(PlaybackTime::positionText(position, total), "text");
}

void TestPlaybackTime::seekTargets_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<double>("current");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("target");
    // current is in seconds, but duration and target are in millionths of a second. At 10.5 s the
    // backward target is (10.5 - 5) x 1000000 = 5500000. A step that would go below zero, or past
    // the duration, stops there.
    QTest::newRow("back at 3.2 s") << false << 3.2 << qint64(65000000) << qint64(0);
    QTest::newRow("back at 10.5 s") << false << 10.5 << qint64(65000000) << qint64(5500000);
    QTest::newRow("back at exactly 5 s") << false << 5.0 << qint64(65000000) << qint64(0);
    QTest::newRow("forward at 10 s") << true << 10.0 << qint64(65000000) << qint64(15000000);
    QTest::newRow("forward within 5 s of the end") << true << 62.3 << qint64(65000000)
                                                   << qint64(65000000);
}

void TestPlaybackTime::seekTargets()
{
    QFETCH(bool, forward);
    QFETCH(double, current);
    QFETCH(qint64, duration);
    // backwardTarget takes no duration. The qint64 cast gives both branches the column's type for
    // QTEST.
    QTEST(qint64(forward ? PlaybackTime::forwardTarget(current, duration)
                         : PlaybackTime::backwardTarget(current)),
          "target");
}

QTEST_GUILESS_MAIN(TestPlaybackTime)
#include "tst_playback_time.moc"
