// Screenshots of the photo workflows: both landing pages, the first of three
// photos marked for removal (the other two along with it) with the live
// result off and on, and a photo with a text box and an image box. Not part of the suite:
//   PLUMORA_SHOTS_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tests/photo_shots
#include <QPushButton>
#include <QtTest>

#include "../jobs/PhotoKit.h"
#include "AppLook.h"
#include "ScreenShot.h"
#include "TestHome.h"
#include "base/Letterbox.h"
#include "i18n/VantorTranslatorManage.h"
#include "pages/PhotoAddPage.h"
#include "pages/PhotoRemovePage.h"
#include "pages/VideoHomePage.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "shell/MainWindow.h"

class PhotoShots : public QObject
{
    Q_OBJECT
private slots:
    void run()
    {
        if (ScreenShot::dir().isEmpty())
            QSKIP("set PLUMORA_SHOTS_DIR to take screenshots");
        AppLook::install();
        // English as the application speaks it: counted texts need their forms.
        QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
        QTemporaryDir dir;
        const QRect logo(1150, 860, 360, 110);
        const QString photo = dir.filePath("holiday.jpg");
        PhotoKit::withLogo(PhotoKit::photo(QSize(1600, 1067), 42), logo, 0.6).save(photo, "JPEG", 92);
        QStringList batch{photo};
        for (int i = 1; i < 3; ++i) {
            batch << dir.filePath(QString("holiday-%1.jpg").arg(i));
            PhotoKit::withLogo(PhotoKit::photo(QSize(1600, 1067), 42 + i), logo, 0.6).save(batch.last(), "JPEG", 92);
        }

        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>("imageRemoveBtn"), Qt::LeftButton);
        auto* removal = w.findChild<PhotoRemovePage*>();
        ScreenShot::save("photo-remove-landing");
        removal->findChild<VideoHomePage*>("photoRemoveHomePage")->openFiles(batch);
        auto* panel = removal->findChild<PlayerWd*>();
        ContainerWd* layer = panel->container();
        QTRY_VERIFY(!layer->getVideoSize().isEmpty());
        // The bar hidden for a photo gives its room to the picture first.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const Letterbox fit(layer->getVideoSize(), layer->size());
        const QRect area = logo.adjusted(-10, -10, 10, 10);
        QTest::mousePress(layer, Qt::LeftButton, {}, fit.toDisplay(area.topLeft()));
        QTest::mouseMove(layer, fit.toDisplay(area.center()));
        QTest::mouseMove(layer, fit.toDisplay(area.bottomRight()));
        QTest::mouseRelease(layer, Qt::LeftButton, {}, fit.toDisplay(area.bottomRight()));
        ScreenShot::save("photo-remove-marked");
        removal->findChild<QPushButton*>("previewBtn")->click();
        ScreenShot::save("photo-remove-live-result");

        QTest::mouseClick(w.findChild<QPushButton*>("menuHomeBtn"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton*>("imageAddBtn"), Qt::LeftButton);
        auto* addition = w.findChild<PhotoAddPage*>();
        ScreenShot::save("photo-add-landing");
        addition->findChild<VideoHomePage*>("photoAddHomePage")->openFiles({photo});
        auto* addPanel = addition->findChild<PlayerWd*>();
        QTRY_VERIFY(!addPanel->container()->getVideoSize().isEmpty());
        addPanel->addTextWidget();
        const QString stamp = dir.filePath("stamp.png");
        QImage picture(200, 80, QImage::Format_ARGB32);
        picture.fill(QColor(30, 90, 200, 200));
        picture.save(stamp);
        addPanel->addImageWidget(stamp);
        ScreenShot::save("photo-add-boxes");
    }
};
PLUMORA_TEST_MAIN_WITH_HOME(PhotoShots, QApplication)
#include "photo_shots.moc"
