// The clean-fill method of a removal area: chosen from the area's own menu
// (one of five, checked), and carried by the page into the job it describes.
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include "TestHome.h"
#include "base/CleanFillMethod.h"
#include "common/FunctionTransfer.h"
#include "jobs/JobSpec.h"
#include "pages/RemoveVideoMarkPage.h"
#include "player/VideoPlayer.h"
#include "preview/AreaRangeMenu.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"

// Lets addColumn and QFETCH carry the enum as test data.
Q_DECLARE_METATYPE(CleanFillMethod)

namespace {
// All five methods, in the order checkedMethods lists them.
const CleanFillMethod kAll[] = {CleanFillMethod::Automatic, CleanFillMethod::Motion, CleanFillMethod::Unblend,
    CleanFillMethod::Inpaint, CleanFillMethod::Delogo};

// The menu a right click on the area opens; the caller deletes it.
QMenu* openMenu(TContainer* box)
{
    // A mouse-style context menu event at the box's centre, sent straight to the box.
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    // The menu is found by object name among the box's parent's children; without one, nullptr is
    // returned.
    QMenu* menu = box->parentWidget()->findChild<QMenu*>("areaRangeMenu");
    if (menu)
        menu->setParent(nullptr);  // the next right click finds its own
    return menu;
}

// The names of the methods whose entries are checked, comma-separated.
QString checkedMethods(QMenu* menu)
{
    QStringList names;
    // Walks kAll in order and skips any method with no entry; with only Delogo checked it gives
    // "delogo".
    for (CleanFillMethod m : kAll) {
        QAction* a = menu->findChild<QAction*>(AreaRangeMenu::methodActionName(m));
        if (a && a->isChecked())
            names << cleanFillMethodName(m);
    }
    return names.join(',');
}
}  // namespace

class TestAreaMethod : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FunctionTransfer::init(QThread::currentThreadId());
        VideoPlayer::initLibraries();
    }

    void menuMethodReachesJob_data()
    {
        QTest::addColumn<CleanFillMethod>("method");
        QTest::addColumn<QString>("text");
        QTest::newRow("auto") << CleanFillMethod::Automatic << "Automatic";
        QTest::newRow("motion") << CleanFillMethod::Motion << "Reconstruct from motion";
        QTest::newRow("unblend") << CleanFillMethod::Unblend << "Remove transparent logo";
        QTest::newRow("inpaint") << CleanFillMethod::Inpaint << "Fill";
        QTest::newRow("delogo") << CleanFillMethod::Delogo << "Blur (fast)";
    }
    void menuMethodReachesJob()
    {
        QFETCH(CleanFillMethod, method);
        QFETCH(QString, text);
        // The page lives on the stack and needs no file: the video size is set directly and two
        // areas are added, so the second can be changed while the first keeps its default.
        RemoveVideoMarkPage page;
        page.resize(1000, 640);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        PlayerWd* panel = page.findChild<PlayerWd*>();
        QVERIFY(panel);
        panel->container()->setVideoSize(1280, 720);
        panel->addRemoveWidget();
        panel->addRemoveWidget();
        TContainer* box = panel->container()->widgets().at(1);

        std::unique_ptr<QMenu> menu(openMenu(box));
        QVERIFY(menu);
        // A new area is blurred until told otherwise.
        QCOMPARE(checkedMethods(menu.get()), QString("delogo"));
        QAction* entry = menu->findChild<QAction*>(AreaRangeMenu::methodActionName(method));
        QVERIFY(entry);
        QCOMPARE(entry->text(), text);
        entry->trigger();
        // The menu is opened again, so the check marks are read from a new menu after the trigger.
        menu.reset(openMenu(box));
        QCOMPARE(checkedMethods(menu.get()), cleanFillMethodName(method));

        JobSpec spec;
        spec.sourcePath = "/videos/in.mp4";  // the bar's part
        spec.outputPath = "/videos/out.mp4";
        // describeJob fills the areas in order; the first area stays Delogo, and the second
        // carries the chosen method and its rectangle in video pixels.
        page.describeJob(spec);
        QCOMPARE(spec.areas.size(), 2);
        QCOMPARE(spec.areas[0].method, CleanFillMethod::Delogo);
        QCOMPARE(spec.areas[1].method, method);
        QCOMPARE(spec.areas[1].rect, box->videoRect(true));
        JobSpec back;
        // A JSON round trip must keep the method as well.
        QVERIFY(JobSpec::fromJson(spec.toJson(), &back));
        QCOMPARE(back.areas[1].method, method);
    }
};

PLUMORA_TEST_MAIN_WITH_HOME(TestAreaMethod, QApplication)
#include "tst_area_method.moc"
