// The marking page's watermark search as a user meets it: found logos become
// selected areas with their time spans, an empty search says so, and a
// second click stops the search without adding anything.
#include <QPushButton>
#include <QtTest>

#include "TestHome.h"
#include "TestMedia.h"
#include "TipProbe.h"
#include "common/FunctionTransfer.h"
#include "pages/RemoveVideoMarkPage.h"
#include "preview/ContainerWd.h"
#include "preview/TContainer.h"

namespace {

// A 640x360 window panned over testsrc2 along sine and cosine paths, so the background changes
// every frame while anything drawn after the crop stays fixed.
const QString kPan = QStringLiteral(
    "testsrc2=s=1280x720:r=25:d=8,crop=640:360:x='320+300*sin(t*1.3)':y='180+170*cos(t*0.9)'");
// In the 640x360 output; 500+120 = 620 keeps it inside the frame.
const QRect kLogo(500, 20, 120, 44);

QString clipWithLogoUntil4s()
{
    // A filled white box with a 4 px black outline inside it, both shown only while t < 4, in an 8
    // s clip.
    return TestMedia::make(
        "find-page-logo.mp4",
        {"-f", "lavfi", "-i",
         kPan + QString(",drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill:enable='lt(t,4)',"
                        "drawbox=x=%5:y=%6:w=60:h=20:color=black:t=4:enable='lt(t,4)'")
                    .arg(kLogo.x()).arg(kLogo.y()).arg(kLogo.width()).arg(kLogo.height())
                    .arg(kLogo.x() + 20).arg(kLogo.y() + 12),
         "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString clipWithoutLogo()
{
    return TestMedia::make("find-page-none.mp4", {"-f", "lavfi", "-i", kPan, "-c:v", "libx264",
                                                  "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

double iou(const QRect& a, const QRect& b)
{
    // Intersection over union; disjoint rectangles give 0. Two 100x100 squares 10 px apart in x
    // give 9000 / 11000, about 0.82.
    const QRect both = a & b;
    const double inter = double(both.width()) * both.height();
    return inter / (double(a.width()) * a.height() + double(b.width()) * b.height() - inter);
}

} // namespace

class TestFindWatermark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FunctionTransfer::init(QThread::currentThreadId()); }
    void init();
    void cleanup();
    void foundLogoBecomesSelectedArea();
    void emptySearchSaysSo();
    void secondClickStops();

private:
    void open(const QString& path);

    RemoveVideoMarkPage* m_page = nullptr;
    ContainerWd* m_layer = nullptr;
    QPushButton* m_find = nullptr;
};

void TestFindWatermark::init()
{
    // A new page for each test; findBtn must show its idle text before anything starts.
    m_page = new RemoveVideoMarkPage;
    m_page->resize(1000, 640);
    m_page->show();
    m_layer = m_page->findChild<ContainerWd*>();
    m_find = m_page->findChild<QPushButton*>("findBtn");
    QVERIFY(m_layer && m_find);
    QCOMPARE(m_find->text(), QStringLiteral("Find watermark"));
}

void TestFindWatermark::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

void TestFindWatermark::open(const QString& path)
{
    QVERIFY2(!path.isEmpty(), "ffmpeg could not make the clip");
    // Waits up to 20 s for the video size, then pauses the player.
    m_page->openFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(!m_layer->getVideoSize().isEmpty(), 20000);
    m_page->pausePlayer();
}

void TestFindWatermark::foundLogoBecomesSelectedArea()
{
    open(clipWithLogoUntil4s());
    QTest::mouseClick(m_find, Qt::LeftButton);
    // While a search runs, the button offers to stop it.
    QVERIFY(m_find->text().startsWith("Stop search"));
    QTRY_VERIFY_WITH_TIMEOUT(m_layer->widgetCount() == 1, 30000);
    QCOMPARE(m_find->text(), QStringLiteral("Find watermark"));
    const TContainer* area = m_layer->widgets().front();
    QVERIFY(area->isSelected());
    // The found area must overlap kLogo with an IoU of at least 0.8; on failure its rectangle is
    // printed.
    QVERIFY2(iou(area->model().videoRect, kLogo) >= 0.8,
             qPrintable(QString("%1,%2 %3x%4").arg(area->model().videoRect.x())
                            .arg(area->model().videoRect.y()).arg(area->model().videoRect.width())
                            .arg(area->model().videoRect.height())));
    QCOMPARE(area->model().start, 0.0);
    // The logo vanishes at 4 s, so the area must end within 0.5 s of that and start at 0.
    QVERIFY2(qAbs(area->model().end - 4.0) <= 0.5, qPrintable(QString::number(area->model().end)));
    const QVector<DelogoArea> areas = m_page->getAreas();
    QCOMPARE(areas.size(), 1);
}

void TestFindWatermark::emptySearchSaysSo()
{
    open(clipWithoutLogo());
    QTest::mouseClick(m_find, Qt::LeftButton);
    // The tip is polled for up to 30 s, and the page must add no area.
    QTRY_VERIFY_WITH_TIMEOUT(tipShowing("No watermark found"), 30000);
    QCOMPARE(m_layer->widgetCount(), 0);
    QCOMPARE(m_find->text(), QStringLiteral("Find watermark"));
}

void TestFindWatermark::secondClickStops()
{
    open(clipWithLogoUntil4s());
    QTest::mouseClick(m_find, Qt::LeftButton);
    // The second click comes straight after the first, while the search is still running.
    QTest::mouseClick(m_find, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_find->text(), QStringLiteral("Find watermark"), 30000);
    // The button turns back once the search thread has ended, after which
    // nothing more arrives: a stopped search adds nothing and says nothing.
    QCOMPARE(m_layer->widgetCount(), 0);
    QVERIFY(!tipShowing("No watermark found"));
}

PLUMORA_TEST_MAIN_WITH_HOME(TestFindWatermark, QApplication)
#include "tst_find_watermark.moc"
