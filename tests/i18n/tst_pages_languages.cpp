// The workflow pages in every shipped language: both landing pages, the
// removal page while an area is marked and while it runs, and the addition
// page with its hint and each property panel, in the smallest main window, show every text
// whole; a language switch reaches the open page at once, its form texts and
// the tooltips that follow the chosen output location alike, without losing
// what the page shows.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "AppLook.h"
#include "RequireChild.h"
#include "TestDrop.h"
#include "TestHome.h"
#include "TestMedia.h"
#include "TextFit.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"
#include "base/TimeLeftEstimate.h"
#include "i18n/VantorTranslatorManage.h"
#include "pages/EditAddPage.h"
#include "pages/VideoAddPage.h"
#include "pages/VideoRemovePage.h"
#include "preview/ContainerWd.h"
#include "preview/PlayerWd.h"
#include "preview/TContainer.h"
#include "shell/MainWindow.h"

namespace {
enum class View {
    RemovalLanding,
    RemovalEditing,
    RemovalProcessing,
    AddLanding,
    AddHint,
    TextPanel,
    ImagePanel
};

QString translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The page's forms reuse names such as "label"; find the one by its text.
QLabel* labelShowing(QWidget* root, const QString& text)
{
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* l : labels) {
        if (l->text() == text)
            return l;
    }
    qFatal("no label showing %s", qPrintable(text));
}
}  // namespace
Q_DECLARE_METATYPE(View)

class TestPagesLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsFit_data();
    void textsFit();
    void switchReachesTheOpenPage_data();
    void switchReachesTheOpenPage();

private:
    void switchTo(const QString& code);
    // Opens the clip from the home page's tile and waits for its picture.
    void openFrom(const char* tile, QWidget* workflow);
    void show(View view);

    QTemporaryDir work;
    QString clipPath;
    MainWindow* window = nullptr;
    VideoRemovePage* removal = nullptr;
    VideoAddPage* addition = nullptr;
    TContainer* textBox = nullptr;
    TContainer* imageBox = nullptr;
};

void TestPagesLanguages::initTestCase()
{
    AppLook::install();
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(QString()));
    StoragePath::instance()->setUseSourcePath(true);
    const QString clip = TestMedia::clipWithLogo("pages_lang.mp4", 320, 180, 2.0, 20, 20, 40, 30);
    QVERIFY(!clip.isEmpty());
    clipPath = work.path() + "/clip.mp4";
    QVERIFY(QFile::copy(clip, clipPath));
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoPath = work.path() + "/logo.png";
    QVERIFY(logo.save(logoPath));

    window = new MainWindow;
    // The smallest window the user can make is where texts are tightest.
    window->resize(window->minimumSize());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    removal = requireChild<VideoRemovePage>(window, "videoRemovePage");
    addition = requireChild<VideoAddPage>(window, "videoAddPage");

    openFrom("videoRemoveBtn", removal);
    removal->findChild<ContainerWd*>()->addRemoveWidget();
    QCOMPARE(removal->findChild<ContainerWd*>()->widgetCount(), 1);

    QTest::mouseClick(requireChild<QPushButton>(window, "menuHomeBtn"), Qt::LeftButton);
    openFrom("videoAddBtn", addition);
    requireChild<EditAddPage>(addition, "editWd")->setImageChooser(
        [logoPath](QWidget*, const QString&) { return logoPath; });
    QTest::mouseClick(requireChild<QPushButton>(addition, "addTextBtn"), Qt::LeftButton);
    QTest::mouseClick(requireChild<QPushButton>(addition, "addImageBtn"), Qt::LeftButton);
    const QList<TContainer*> boxes = addition->findChildren<TContainer*>();
    QCOMPARE(boxes.size(), 2);
    textBox = boxes.first();
    imageBox = boxes.last();
    QCOMPARE(textBox->type(), int(TContainer::TextBox));
    QCOMPARE(imageBox->type(), int(TContainer::ImageBox));
}

void TestPagesLanguages::cleanupTestCase()
{
    delete window;
    VantorTranslatorManage::instance()->setLanguage(QString());
}

void TestPagesLanguages::openFrom(const char* tile, QWidget* workflow)
{
    dropOn(requireChild<QPushButton>(window, tile), clipPath);
    QCOMPARE(requireChild<QStackedWidget>(window, "stackedWidget")->currentWidget(), workflow);
    QCOMPARE(requireChild<QStackedWidget>(workflow, "stackedWidget")->currentIndex(), 1);
    // The engine's libraries load a moment after the window is made.
    QTRY_VERIFY_WITH_TIMEOUT(!workflow->findChild<ContainerWd*>()->getVideoSize().isEmpty(), 30000);
}

void TestPagesLanguages::switchTo(const QString& code)
{
    QVERIFY(VantorTranslatorManage::instance()->setLanguage(code));
    // Qt delivers the change to the widgets as a posted event; deliver it
    // now, as two languages may share the text checked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTRY_COMPARE(requireChild<QPushButton>(removal, "startBtn")->text(),
                 translated("VideoWorkflowPage", "Start"));
}

void TestPagesLanguages::show(View view)
{
    const bool removing = view == View::RemovalLanding || view == View::RemovalEditing
                          || view == View::RemovalProcessing;
    QTest::mouseClick(requireChild<QPushButton>(window, removing ? "menuRemoveBtn" : "menuAddBtn"),
                      Qt::LeftButton);
    // The bar as Start shows it, with the longest kind of time-left text; a
    // real job of the short clip would end before the first estimate.
    const bool processing = view == View::RemovalProcessing;
    requireChild<QWidget>(removal, "processingWd")->setVisible(processing);
    requireChild<QWidget>(removal, "startBtn")->setVisible(!processing);
    requireChild<QLabel>(removal, "timeLeftLabel")
        ->setText(processing ? TimeLeftEstimate::textFor(750) : QString());
    // The landing page is looked at without leaving the editing page, whose
    // boxes the other views need.
    const bool landing = view == View::RemovalLanding || view == View::AddLanding;
    requireChild<QStackedWidget>(removing ? static_cast<QWidget*>(removal) : addition, "stackedWidget")
        ->setCurrentIndex(landing ? 0 : 1);
    if (removing || landing)
        return;
    auto* column = requireChild<EditAddPage>(addition, "editWd");
    if (view == View::AddHint)
        column->reset();
    else
        (view == View::TextPanel ? textBox : imageBox)->select();
    const int panel = view == View::AddHint ? 2 : view == View::TextPanel ? 0 : 1;
    QCOMPARE(requireChild<QStackedWidget>(column, "stackedWidget")->currentIndex(), panel);
}

void TestPagesLanguages::textsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<View>("view");
    QTest::addColumn<QString>("shot");
    const struct {
        const char* name;
        View view;
    } views[] = {{"removal-landing", View::RemovalLanding},
                 {"removal-edit", View::RemovalEditing},
                 {"removal-processing", View::RemovalProcessing},
                 {"add-landing", View::AddLanding},
                 {"add-hint", View::AddHint},
                 {"add-text", View::TextPanel},
                 {"add-image", View::ImagePanel}};
    for (const QString& code : VantorTranslatorManage::instance()->supportedLanguages()) {
        for (const auto& v : views) {
            const QString shot = QStringLiteral("%1-%2").arg(v.name, code.isEmpty() ? "en" : code);
            QTest::newRow(qPrintable(shot)) << code << v.view << shot;
        }
    }
}

void TestPagesLanguages::textsFit()
{
    QFETCH(QString, code);
    QFETCH(View, view);
    QFETCH(QString, shot);
    switchTo(code);
    show(view);
    // Layouts settle on later events; wait for them rather than a fixed time.
    QStringList clipped;
    QTRY_VERIFY2((clipped = TextFit::clipped(window)).isEmpty(), qPrintable(clipped.join('\n')));
    const QString shots = qEnvironmentVariable("PLUMORA_SHOTS_DIR");
    if (!shots.isEmpty())
        QVERIFY(window->grab().save(shots + "/" + shot + ".png"));
}

void TestPagesLanguages::switchReachesTheOpenPage_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("source folder") << false;
    QTest::newRow("custom folder") << true;
}

void TestPagesLanguages::switchReachesTheOpenPage()
{
    QFETCH(bool, custom);
    switchTo(QString());
    show(View::RemovalEditing);
    StoragePath::instance()->setUseSourcePath(!custom);
    auto* location = requireChild<QPushButton>(removal, "lineEdit");
    auto* folderBtn = requireChild<QPushButton>(removal, "folderBtn");
    QTRY_COMPARE(location->isEnabled(), custom);
    const QString path = location->text();
    QVERIFY(!path.isEmpty());
    QLabel* toolLabel = labelShowing(removal, "Tool:");
    QLabel* sourceLabel = labelShowing(removal, "Source folder");
    auto* title = requireChild<QLabel>(removal, "titleLabel");
    auto* time = requireChild<QLabel>(removal, "durationLabel");
    auto* findBtn = requireChild<QPushButton>(removal, "findBtn");
    QCOMPARE(title->text(), QStringLiteral("clip.mp4"));
    // Held still, so the time text stays put.
    removal->pausePlayer();
    QTRY_VERIFY_WITH_TIMEOUT(requireChild<PlayerWd>(removal, "playerWd")->state()
                                 != VideoPlayerCallBack::Playing, 20000);
    QVERIFY(!time->text().isEmpty());
    const QString timeText = time->text();

    // The texts the switch must reach, in English first.
    const char* folderTip = custom ? "Open saved folder" : "Open folder";
    auto check = [&](bool english) {
        QCOMPARE(toolLabel->text(), translated("RemoveVideoMarkPage", "Tool:"));
        QCOMPARE(findBtn->text(), translated("RemoveVideoMarkPage", "Find watermark"));
        QCOMPARE(sourceLabel->text(), translated("VideoWorkflowPage", "Source folder"));
        QCOMPARE(folderBtn->toolTip(), htmlTip(translated("VideoWorkflowPage", folderTip)));
        // A shortened path adds the whole one below the tip.
        if (custom)
            QVERIFY(location->toolTip().contains(translated("VideoWorkflowPage", "Change path")));
        else
            QCOMPARE(location->toolTip(), QString());
        if (!english) {
            QVERIFY(toolLabel->text() != QLatin1String("Tool:"));
            QVERIFY(!folderBtn->toolTip().contains(QLatin1String(folderTip)));
        }
        // What the page shows from its state stays through the switch.
        QCOMPARE(title->text(), QStringLiteral("clip.mp4"));
        QCOMPARE(location->text(), path);
        QCOMPARE(time->text(), timeText);
        QCOMPARE(location->isEnabled(), custom);
    };
    check(true);
    switchTo("de");
    check(false);
    switchTo(QString());
    check(true);
    StoragePath::instance()->setUseSourcePath(true);
}

PLUMORA_TEST_MAIN_WITH_HOME(TestPagesLanguages, QApplication)
#include "tst_pages_languages.moc"
