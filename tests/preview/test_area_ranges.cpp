// Removal areas limited in time: the range rules, the menu that sets them
// from the playback position, the areas handed to the job, the slider's
// bands and the chain the engine gets while the result preview is on.
#include <QMenu>
#include <QSlider>
#include <QtTest>

#include "TestHome.h"
#include "common/FunctionTransfer.h"
#include "preview/AreaRangeMenu.h"
#include "model/BoxModel.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/RangeBands.h"
#include "preview/TContainer.h"

class TestAreaRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FunctionTransfer::init(QThread::currentThreadId()); }

    // Steps on one area: S start here, E end here, W whole video.
    void rangeRules_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("start only") << "S2" << 2.0 << -1.0;
        QTest::newRow("end only") << "E3" << 0.0 << 3.0;
        QTest::newRow("start then end") << "S1 E4" << 1.0 << 4.0;
        QTest::newRow("end then start") << "E4 S1" << 1.0 << 4.0;
        QTest::newRow("start past the end drops the end") << "E2 S3" << 3.0 << -1.0;
        QTest::newRow("end before the start drops the start") << "S3 E2" << 0.0 << 2.0;
        QTest::newRow("whole video") << "S1 E4 W0" << 0.0 << -1.0;
    }
    void rangeRules()
    {
        QFETCH(QString, steps);
        QFETCH(double, start);
        QFETCH(double, end);
        BoxModel m;
        for (const QString& step : steps.split(' ')) {
            const double t = step.mid(1).toDouble();
            if (step[0] == 'S')
                m.startAt(t);
            else if (step[0] == 'E')
                m.endAt(t);
            else
                m.wholeVideo();
        }
        QCOMPARE(m.start, start);
        QCOMPARE(m.end, end);
        QCOMPARE(m.limited(), start > 0 || end >= 0);
    }

    // The menu takes the position it was opened at; the layer hands the
    // ranged area on to the job and the preview, the unranged one as before.
    void menuRangesReachTheJob()
    {
        ContainerWd layer;
        layer.resize(640, 360);
        layer.setVideoSize(1280, 720);
        QSignalSpy changed(&layer, &ContainerWd::sAreasChanged);
        layer.addRemoveWidget();
        layer.addRemoveWidget();
        TContainer* ranged = layer.widgets().at(1);
        QVERIFY(changed.count() >= 2);

        std::unique_ptr<QMenu> atTwo(AreaRangeMenu::create(ranged, 2.5, &layer));
        QVERIFY(!atTwo->findChild<QAction*>("wholeVideoAction")->isEnabled());
        atTwo->findChild<QAction*>("startHereAction")->trigger();
        std::unique_ptr<QMenu> atFour(AreaRangeMenu::create(ranged, 4.25, &layer));
        atFour->findChild<QAction*>("endHereAction")->trigger();
        QVERIFY(atFour->findChild<QAction*>("wholeVideoAction")->isEnabled());

        const QVector<DelogoArea> areas = layer.getAreas();
        QCOMPARE(areas.size(), 2);
        QVERIFY(areas[0].whole());
        QCOMPARE(areas[1].start, 2.5);
        QCOMPARE(areas[1].end, 4.25);
        QCOMPARE(areas[1].rect, ranged->videoRect(true));
        QCOMPARE(QVector<QRect>({areas[0].rect, areas[1].rect}), layer.getRects());

        const int before = changed.count();
        ranged->wholeVideo();
        QCOMPARE(changed.count(), before + 1);
        QVERIFY(layer.getAreas()[1].whole());
    }

    // The selected area's range shows as a band under the slider; while
    // the result preview is on, the engine gets the job's chain.
    void bandsAndPreviewChain()
    {
        PlayerWd panel;
        panel.resize(800, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ContainerWd* layer = panel.container();
        layer->setVideoSize(1280, 720);
        panel.addRemoveWidget();
        TContainer* box = layer->widgets().first();
        box->setFocus();
        QTRY_VERIFY(box->isSelected());
        box->startAt(1.0);
        RangeBands* bands = panel.rangeBands();
        QCOMPARE(bands->ranges(), (QVector<QPair<double, double>>{{1.0, -1.0}}));
        QVERIFY(panel.previewChain().isEmpty());

        panel.setResultPreview(true);
        QCOMPARE(panel.previewChain(), DelogoArea::chain(layer->getAreas()));
        QVERIFY(panel.previewChain().contains(":enable='gte(t,1.000)'"));
        // Moving the area moves the filter with it.
        const QString before = panel.previewChain();
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(panel.previewChain() != before);
        QCOMPARE(panel.previewChain(), DelogoArea::chain(layer->getAreas()));

        panel.setResultPreview(false);
        QVERIFY(panel.previewChain().isEmpty());
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestAreaRanges, QApplication)
#include "test_area_ranges.moc"
