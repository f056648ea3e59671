/*
 * Tests the application's fixed message dialogs and floating tips against a shared table of dialog
 * cases. It checks their texts, window form, size and button row, what each button returns under
 * exec(), how the success dialogs open the result file and its folder, and where tips appear and
 * how long they live. Opened file URLs are caught by a UrlSink, registered as the file URL handler
 * in initTestCase. The MIME query program is pointed at small scripts in a temporary directory, so
 * no desktop program starts. cleanup deletes any tip still on screen, the main window and the
 * caught URLs after each slot, because tips are top-level windows that outlive a slot.
 */
#include "platform/Compositor.h"
#include "platform/FileManager.h"
#include "uikit/AutoCloseFloatTip.h"
#include "uikit/CancelProcessMessageBox.h"
#include "uikit/FailedMessageBox.h"
#include "uikit/FileNotExistsMessageBox.h"
#include "uikit/QuitProcessMessageBox.h"
#include "uikit/RemoveSuccessMessageBox.h"
#include "uikit/SuccessMessageBox.h"
#include "uikit/StdMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

namespace {

// The destination contains a space and parentheses, so both must survive the trip into a file URL
// and a folder path.
const QString kDest = QStringLiteral("/tmp/plumora out/clip (1).mp4");

// name serves both as the data-row tag and as the lookup key, and make builds the dialog under a
// given parent. buttons lists objectName=text pairs, and closeIconSize is the expected square icon
// size of closeBtn.
struct DialogCase
{
    const char* name;
    std::function<BaseDialog*(QWidget*)> make;
    QString title;
    QString message;
    QStringList buttons;  // object name = text, left to right
    int closeIconSize;
};

const QVector<DialogCase>& dialogCases()
{
    // Built once on first call and shared by every data function; renderShots takes a copy before
    // adding its own rows.
    static const QVector<DialogCase> cases = {
        {"RemoveSuccessMessageBox", [](QWidget* p) { return new RemoveSuccessMessageBox(kDest, p); },
         "Reminder", "Congratulations! The watermark has been successfully removed.",
         {"folderBtn=Open folder", "fileBtn=Open file"}, 24},
        {"SuccessMessageBox", [](QWidget* p) { return new SuccessMessageBox(kDest, p); },
         "Reminder", "Congratulations! The watermark has been successfully added.",
         {"folderBtn=Open folder", "fileBtn=Open file"}, 24},
        {"FailedMessageBox", [](QWidget* p) { return new FailedMessageBox(p); },
         "Reminder", "The process failed. Please re-upload the video.", {"okBtn=OK"}, 12},
        {"FailedMessageBox_outputFolder",
         [](QWidget* p) { return new FailedMessageBox(p, FfmpegFailure::Cause::OutputFolder); }, "Reminder",
         "The output folder cannot take the result. Please choose another folder or free some space.",
         {"okBtn=OK"}, 12},
        {"CancelProcessMessageBox", [](QWidget* p) { return new CancelProcessMessageBox(p); },
         "Plumora", "The video is being processed. Are you sure you want to cancel?",
         {"cancelBtn=NO", "yesBtn=YES"}, 24},
        {"FileNotExistsMessageBox", [](QWidget* p) { return new FileNotExistsMessageBox(p); },
         "Plumora", "The video has been deleted!\n", {"cancelBtn=OK"}, 24},
        {"QuitProcessMessageBox", [](QWidget* p) { return new QuitProcessMessageBox(p); },
         "Plumora", "Once quit the software, the process will be terminated. Are you sure you want to quit?",
         {"cancelBtn=NO", "yesBtn=YES"}, 24},
    };
    return cases;
}

// Linear search by name; an unknown name ends the run through qFatal, so the return after it is
// never reached.
const DialogCase& caseNamed(const QString& name)
{
    for (const DialogCase& c : dialogCases())
        if (name == QLatin1String(c.name))
            return c;
    qFatal("no dialog case %s", qPrintable(name));
    return dialogCases().first();
}

// Receives what the dialogs hand to the desktop instead of a file manager
// or player.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Every file URL opened through QDesktopServices, in call order; duplicates are kept so
    // repeated clicks can be counted.
    QList<QUrl> urls;
public slots:
    // setUrlHandler calls this by the method name "open", so it must stay a slot with that name.
    void open(const QUrl& url) { urls << url; }
};

// Searches top-level widgets because tips are windows of their own. Returning a list rather than a
// bool lets tests count duplicates of one text.
QList<AutoCloseFloatTip*> tipsShowing(const QString& text)
{
    QList<AutoCloseFloatTip*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<AutoCloseFloatTip*>(w))
            if (tip->isVisible() && tip->text() == text)
                found << tip;
    return found;
}

}  // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private:
    UrlSink m_sink;
    std::unique_ptr<QWidget> m_main;
    // Holds the MIME query scripts for the lifetime of the test object.
    QTemporaryDir m_tmp;

    // A stand-in for "xdg-mime" that names a program for every type, or none.
    QString mimeQuery(bool program)
    {
        // Each script is written once and then reused. The known variant prints a desktop file
        // name, and the other prints nothing and exits with 0.
        const QString path = m_tmp.filePath(program ? "mime-known" : "mime-none");
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly)) {
            f.write(program ? "#!/bin/sh\necho player.desktop\n" : "#!/bin/sh\nexit 0\n");
            f.close();
            // Owner read, write and execute permissions are enough for the process to run the
            // script.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }

    // Stands in for the main window the tips centre on.
    void showMainWindow(const QRect& geometry)
    {
        // Replaces any earlier main window. The geometry is set again after exposure so that tip
        // positions can be computed from the exact rectangle.
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(geometry);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        m_main->setGeometry(geometry);
    }

private slots:
    void initTestCase()
    {
        // Routes every file URL opened through QDesktopServices to m_sink.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_sink, "open");
        // Whatever this machine has, an MP4 has a program unless a test says not.
        QVERIFY(m_tmp.isValid());
        FileManager::setMimeQueryProgram(mimeQuery(true));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void cleanup()
    {
        // The registered main window is cleared first, so the next slot starts with none
        // registered.
        AutoCloseFloatTip::setMainWindow(nullptr);
        // Deleting inside the loop works because topLevelWidgets returns a list by value.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<AutoCloseFloatTip*>(w))
                delete w;
        m_main.reset();
        m_sink.urls.clear();
    }

    void formAndTexts_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const DialogCase& c : dialogCases())
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }

    void formAndTexts()
    {
        QFETCH(QString, dialog);
        const DialogCase& c = caseNamed(dialog);
        // Built without a parent and owned by the unique_ptr.
        std::unique_ptr<BaseDialog> d(c.make(nullptr));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));

        QCOMPARE(d->findChild<QLabel*>("titleLabel")->text(), c.title);
        QCOMPARE(d->findChild<QLabel*>("msgLabel")->text(), c.message);
        QVERIFY(d->findChild<QLabel*>("msgLabel")->wordWrap());
        QCOMPARE(d->windowType(), Qt::Tool);
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(d->findChild<QPushButton*>("closeBtn")->iconSize(), QSize(c.closeIconSize, c.closeIconSize));
        // The form's 460 x 247 plus the 20-pixel shadow band on each side,
        // or the 1-pixel border where windows cannot be see-through.
        const int band = d->isTranslucent() ? 20 : 1;
        // For example, a translucent dialog is 500 x 287, and an opaque one is 462 x 249.
        QCOMPARE(d->size(), QSize(460 + 2 * band, 247 + 2 * band));

        // The button row, read left to right as the user sees it.
        auto* row = d->findChild<QFrame*>("frame");
        QVERIFY(row);
        QList<QPushButton*> shown;
        // Hidden buttons are left out, so the list matches what the user sees.
        for (QPushButton* b : row->findChildren<QPushButton*>())
            if (b->isVisible())
                shown << b;
        // Sorting by x gives the left-to-right order that the table's buttons list uses.
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        QStringList seen;
        for (QPushButton* b : shown) {
            seen << b->objectName() + "=" + b->text();
            // Every shown button must fit within 169 x 32.
            QVERIFY(b->width() <= 169 && b->height() <= 32);
        }
        QCOMPARE(seen, c.buttons);
    }

    // ffmpeg's reason below the message: smaller, grey, selectable, shown
    // as plain text, and the dialog grows so a long one is not cut off.
    void failedReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("none") << QString();
        QTest::newRow("one line") << "Logo area is outside of the frame.";
        QTest::newRow("long, with markup")
            << "/home/u/Videos/<b>a very long folder name</b>/and a file name that goes on.mp4: "
               "Invalid data found when processing input, and then some more words to wrap";
    }
    void failedReason()
    {
        QFETCH(QString, reason);
        FailedMessageBox d;
        d.setReason(reason);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* msg = d.findChild<QLabel*>("msgLabel");
        auto* label = d.findChild<QLabel*>("reasonLabel");
        QVERIFY(msg && label);
        // The reason label shows only when a reason is given; with none, the dialog keeps its base
        // size.
        QCOMPARE(label->isVisible(), !reason.isEmpty());
        if (reason.isEmpty()) {
            const int band = d.isTranslucent() ? 20 : 1;
            QCOMPARE(d.size(), QSize(460 + 2 * band, 247 + 2 * band));
            return;
        }
        QCOMPARE(label->text(), reason);
        // Plain text keeps the markup row's bold tags as literal characters, so a reason can never
        // be rendered as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        // fontInfo reports the font actually resolved, so style-sheet sizes count.
        QVERIFY(label->fontInfo().pixelSize() < msg->fontInfo().pixelSize());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#8C8C8C"));
        // Below the message, whole, and above the OK button.
        const QRect r(label->mapTo(&d, QPoint(0, 0)), label->size());
        QVERIFY(r.top() >= msg->mapTo(&d, QPoint(0, msg->height())).y());
        // The label must be at least as tall as its wrapped text needs at its width, so the dialog
        // grew rather than cutting the text off.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(r.bottom() < d.findChild<QPushButton*>("okBtn")->mapTo(&d, QPoint(0, 0)).y());
        QCOMPARE(msg->text(), QString("The process failed. Please re-upload the video."));
    }

    void buttonResults_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");  // -1: the dialog stays open
        for (const DialogCase& c : dialogCases())
            QTest::addRow("%s closeBtn", c.name) << QString::fromLatin1(c.name) << "closeBtn" << int(QDialog::Rejected);
        QTest::newRow("Failed OK") << "FailedMessageBox" << "okBtn" << int(QDialog::Accepted);
        QTest::newRow("Failed output folder OK") << "FailedMessageBox_outputFolder" << "okBtn"
                                                 << int(QDialog::Accepted);
        QTest::newRow("Cancel NO") << "CancelProcessMessageBox" << "cancelBtn" << int(QDialog::Rejected);
        QTest::newRow("Cancel YES") << "CancelProcessMessageBox" << "yesBtn" << int(QDialog::Accepted);
        QTest::newRow("Quit NO") << "QuitProcessMessageBox" << "cancelBtn" << int(QDialog::Rejected);
        QTest::newRow("Quit YES") << "QuitProcessMessageBox" << "yesBtn" << int(QDialog::Accepted);
        QTest::newRow("FileNotExists OK") << "FileNotExistsMessageBox" << "cancelBtn" << int(QDialog::Rejected);
        // A -1 row means the open buttons of the success dialogs leave the dialog open.
        QTest::newRow("RemoveSuccess folder") << "RemoveSuccessMessageBox" << "folderBtn" << -1;
        QTest::newRow("RemoveSuccess file") << "RemoveSuccessMessageBox" << "fileBtn" << -1;
        QTest::newRow("Success folder") << "SuccessMessageBox" << "folderBtn" << -1;
        QTest::newRow("Success file") << "SuccessMessageBox" << "fileBtn" << -1;
    }

    // Runs each dialog the way its callers do, with exec(), and clicks once
    // the loop runs.
    void buttonResults()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(int, result);
        std::unique_ptr<BaseDialog> d(caseNamed(dialog).make(nullptr));
        auto* btn = d->findChild<QPushButton*>(button);
        QVERIFY(btn);
        // Rows that keep the dialog open are clicked directly, since exec() would not return for
        // them.
        if (result < 0) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            btn->click();
            QVERIFY(d->isVisible());
            return;
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // The click is queued, so it runs only after exec() has started its event loop, the way a
        // user's click would arrive.
        QTimer::singleShot(0, btn, &QPushButton::click);
        QCOMPARE(d->exec(), result);
        QVERIFY(!d->isVisible());
    }

    void questionBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("first") << "firstBtn" << int(QDialog::Accepted);
        QTest::newRow("white") << "whiteBtn" << int(QDialog::Rejected);
        QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
    }

    // The generic question takes its texts from the caller.
    void questionBox()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        StdMessageBox box;
        box.setMessage(QStringLiteral("Exit will close Plumora and stop update. \nAre you sure you want to exit?"));
        box.setFirstButtonText(QStringLiteral("NO"));
        box.setWhiteButtonText(QStringLiteral("YES"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.findChild<QLabel*>("msgLabel")->text(), box.message());
        QCOMPARE(box.findChild<QPushButton*>("firstBtn")->text(), QString("NO"));
        QCOMPARE(box.findChild<QPushButton*>("whiteBtn")->text(), QString("YES"));
        QVERIFY(!box.findChild<QPushButton*>("secondBtn")->isVisible());
        // Queued for the same reason as in buttonResults: the click has to land inside exec()'s
        // loop.
        QTimer::singleShot(0, box.findChild<QPushButton*>(button), &QPushButton::click);
        QCOMPARE(box.exec(), result);
    }

    // What the screen shows at the corners of a dialog: without a
    // compositing manager a see-through band would come out black.
    void noBlackFrameWithoutCompositor_data()
    {
        QTest::addColumn<bool>("translucent");
        QTest::newRow("as the display allows") << false;
        QTest::newRow("see-through forced: the fault this guards") << true;
    }

    void noBlackFrameWithoutCompositor()
    {
        QFETCH(bool, translucent);
        // Only meaningful on a display without a compositing manager, so it is skipped elsewhere.
        if (Compositor::isRunning())
            QSKIP("a compositing manager runs on this display");
        // The setting is read when a dialog is built. It is set just before the box is constructed
        // and put back to the display's real capability right after, which leaves later slots
        // unaffected.
        BaseDialog::setTranslucentWindows(translucent);
        FailedMessageBox box;
        BaseDialog::setTranslucentWindows(Compositor::isRunning());
        QCOMPARE(box.isTranslucent(), translucent);
        box.move(200, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The first paint reaches the screen after the exposure.
        QTest::qWait(100);
        const QRect g = box.frameGeometry();
        // grabWindow with window 0 grabs that rectangle of the whole screen, so it shows what the
        // display really drew, band included.
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
        QCOMPARE(shot.size(), g.size());
        int black = 0;
        // Pixels one in from each corner fall inside the shadow band when the dialog is
        // translucent.
        for (const QPoint& p : {QPoint(1, 1), QPoint(g.width() - 2, 1), QPoint(1, g.height() - 2),
                                QPoint(g.width() - 2, g.height() - 2)}) {
            if (qGray(shot.pixel(p)) < 40)
                ++black;
        }
        // Forced see-through expects black at all four corners, and the normal setting at none.
        QCOMPARE(black, translucent ? 4 : 0);
    }

    void openFileAndFolder_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("removal") << "RemoveSuccessMessageBox";
        QTest::newRow("addition") << "SuccessMessageBox";
    }

    void openFileAndFolder()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<BaseDialog> d(caseNamed(dialog).make(nullptr));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));

        // Two clicks must give two identical file URLs and leave the dialog open.
        auto* file = d->findChild<QPushButton*>("fileBtn");
        QTest::mouseClick(file, Qt::LeftButton);
        QTest::mouseClick(file, Qt::LeftButton);
        const QUrl fileUrl = QUrl::fromLocalFile(kDest);
        QCOMPARE(m_sink.urls, (QList<QUrl>{fileUrl, fileUrl}));
        QVERIFY(d->isVisible());

        // Without a file manager service the folder itself opens.
        m_sink.urls.clear();
        QTest::mouseClick(d->findChild<QPushButton*>("folderBtn"), Qt::LeftButton);
        // QTRY_COMPARE waits, because the folder may be opened after the click returns.
        QTRY_COMPARE(m_sink.urls, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(kDest).absolutePath())}));
        QVERIFY(d->isVisible());
    }

    // No program opens an MP4: the user hears so and may have the folder.
    void openFileWithoutProgram_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("folderShown");
        QTest::newRow("show in folder") << "folderBtn" << true;
        QTest::newRow("cancel") << "cancelBtn" << false;
    }
    void openFileWithoutProgram()
    {
        QFETCH(QString, answer);
        QFETCH(bool, folderShown);
        // Switches to the script that names no program. It is switched back right after the click,
        // so later slots see a program again.
        FileManager::setMimeQueryProgram(mimeQuery(false));
        RemoveSuccessMessageBox d(kDest);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QString offered, folderText;
        // The offer runs its own loop; answer it from there once it shows.
        QTimer poll;
        // Every 20 ms, looks for a visible MessageDialog of kind NoOpener other than the success
        // dialog. When one shows, it stops polling, records the message and the folder button's
        // text, and clicks the button this row names.
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* offer = qobject_cast<MessageDialog*>(w);
                if (!offer || offer == &d || !offer->isVisible() || offer->kind() != MessageDialog::NoOpener)
                    continue;
                poll.stop();
                offered = offer->message();
                folderText = offer->button("folderBtn")->text();
                offer->button(answer)->click();
            }
        });
        poll.start(20);
        // mouseClick returns only after the offer's own loop has ended, so offered and folderText
        // are filled in by then.
        QTest::mouseClick(d.findChild<QPushButton*>("fileBtn"), Qt::LeftButton);
        FileManager::setMimeQueryProgram(mimeQuery(true));
        QCOMPARE(offered, QString("No program on this computer opens this file. Show it in its folder instead?"));
        QCOMPARE(folderText, QString("Show in folder"));
        const QList<QUrl> folder{QUrl::fromLocalFile(QFileInfo(kDest).absolutePath())};
        if (folderShown)
            QTRY_COMPARE(m_sink.urls, folder);
        else
            QVERIFY(m_sink.urls.isEmpty());
        QVERIFY(d.isVisible());
    }

    // Raising the application must not drop a maximised window to its
    // normal size.
    void resultDialogKeepsMainWindowState_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    // Building a result dialog under a child of the main window must leave that window visible,
    // not minimised, and in the same maximised or normal state.
    void resultDialogKeepsMainWindowState()
    {
        QFETCH(bool, maximized);
        showMainWindow(QRect(100, 100, 800, 600));
        if (maximized)
            m_main->showMaximized();
        auto* child = new QWidget(m_main.get());
        RemoveSuccessMessageBox box(kDest, child);
        QVERIFY(m_main->isVisible());
        QVERIFY(!m_main->isMinimized());
        QCOMPARE(m_main->isMaximized(), maximized);
    }

    void tipTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("area limit") << 0 << "You can select 10 areas at most.";
        QTest::newRow("add video") << 1 << "Please add a video!";
        QTest::newRow("coming soon") << 2 << "New Features are coming soon...";
        QTest::newRow("no area") << 3 << "No area covers the picture.";
    }

    // Each tip sits at ((W - T) / 2, H / 2 - 30) of the window it belongs to,
    // T being the text's width in the label's own 14-pixel font.
    void tipTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        showMainWindow(QRect(150, 120, 900, 640));
        AutoCloseFloatTip::setMainWindow(m_main.get());
        // The four static show functions, indexed by the which column.
        const std::function<void()> show[] = {&AutoCloseFloatTip::showAreaLimitTip,
                                              &AutoCloseFloatTip::showAddVideoTip,
                                              &AutoCloseFloatTip::showComingSoonTip,
                                              &AutoCloseFloatTip::showNoAreaTip};
        show[which]();
        const auto tips = tipsShowing(text);
        QCOMPARE(tips.size(), 1);
        AutoCloseFloatTip* tip = tips.first();
        QCOMPARE(tip->parentWidget(), m_main.get());
        QVERIFY(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!tip->isModal());

        auto* label = tip->findChild<QLabel*>("msgText");
        QCOMPARE(label->font().pixelSize(), 14);
        // t is the T of the worked position. For example, with the 900 x 640 window and T = 200,
        // the tip's top-left is (350, 290) in window coordinates, then mapped to global.
        const int t = QFontMetrics(label->font()).horizontalAdvance(text);
        QCOMPARE(tip->pos(), m_main->mapToGlobal(QPoint((900 - t) / 2, 640 / 2 - 30)));
        // The whole line fits in the box.
        QVERIFY(label->width() >= t);
    }

    // With no registered window, the tip is expected to attach to m_main, the only top-level
    // window shown.
    void tipWithoutRegisteredWindowUsesTopLevel()
    {
        showMainWindow(QRect(200, 150, 700, 500));
        AutoCloseFloatTip::setMainWindow(nullptr);
        AutoCloseFloatTip::showAddVideoTip();
        const auto tips = tipsShowing(QStringLiteral("Please add a video!"));
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.first()->parentWidget(), m_main.get());
    }

    void tipReplacesItsKindAndClosesItself()
    {
        showMainWindow(QRect(100, 100, 800, 600));
        AutoCloseFloatTip::setMainWindow(m_main.get());
        const QString area = QStringLiteral("You can select 10 areas at most.");

        AutoCloseFloatTip::showAreaLimitTip();
        // A QPointer becomes null once its tip is deleted, which lets the test wait for that
        // removal.
        QPointer<AutoCloseFloatTip> first = tipsShowing(area).value(0);
        QVERIFY(first);
        AutoCloseFloatTip::showAddVideoTip();
        // Showing the same kind again replaces the first tip; the add-video tip shown in between
        // is of another kind.
        AutoCloseFloatTip::showAreaLimitTip();

        // One tip of the kind: the second, with a fresh three-second timer.
        const auto tips = tipsShowing(area);
        QCOMPARE(tips.size(), 1);
        QPointer<AutoCloseFloatTip> second = tips.first();
        QVERIFY(second != first);
        // QTRY_VERIFY waits because the first tip may be deleted later, through the event loop.
        QTRY_VERIFY(!first);
        QVERIFY(second->closeTimer()->isActive());
        QVERIFY(second->closeTimer()->isSingleShot());
        QCOMPARE(second->closeTimer()->interval(), 3000);
        // A tip of another kind is not touched.
        QCOMPARE(tipsShowing(QStringLiteral("Please add a video!")).size(), 1);

        // Left alone, the tip goes away by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!second, 10000);
    }

    // Writes pictures of every dialog and a tip for a person to look at;
    // runs only when PLUMORA_SHOTS_DIR names a folder.
    void renderShots()
    {
        // The pictures are written only when PLUMORA_SHOTS_DIR is set; otherwise the slot is
        // skipped.
        const QString dir = qEnvironmentVariable("PLUMORA_SHOTS_DIR");
        if (dir.isEmpty())
            QSKIP("PLUMORA_SHOTS_DIR not set");
        QDir().mkpath(dir);
        const QColor backdrop(0xE9, 0xEC, 0xF1);
        // A copy of the table with three more dialogs added; their empty title, message and button
        // fields are never read here.
        QVector<DialogCase> shots = dialogCases();
        shots.append({"StdMessageBox", [](QWidget* p) {
                          auto* box = new StdMessageBox(p);
                          box->setMessage(QStringLiteral("Exit will close Plumora and stop update. \nAre you sure you want to exit?"));
                          box->setFirstButtonText(QStringLiteral("NO"));
                          box->setWhiteButtonText(QStringLiteral("YES"));
                          return box;
                      }, {}, {}, {}, 24});
        shots.append({"NoOpenerMessageBox", [](QWidget* p) {
                          return new MessageDialog(MessageDialog::NoOpener, p, kDest);
                      }, {}, {}, {}, 24});
        shots.append({"FailedMessageBox_reason", [](QWidget* p) {
                          auto* box = new FailedMessageBox(p);
                          box->setReason(QStringLiteral("Logo area is outside of the frame."));
                          return box;
                      }, {}, {}, {}, 12});
        for (const DialogCase& c : shots) {
            std::unique_ptr<BaseDialog> d(c.make(nullptr));
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            const QPixmap shot = d->grab();
            // Each grab is painted onto an opaque backdrop, so the translucent shadow band shows
            // against light grey instead of being saved with alpha.
            QImage out(shot.size(), QImage::Format_RGB32);
            out.fill(backdrop);
            QPainter(&out).drawPixmap(0, 0, shot);
            QVERIFY(out.save(dir + "/dialog_" + c.name + ".png"));
        }

        // A tip over a plain stand-in window.
        showMainWindow(QRect(100, 100, 640, 360));
        m_main->setStyleSheet(QStringLiteral("background: #FAFAFA;"));
        AutoCloseFloatTip::setMainWindow(m_main.get());
        AutoCloseFloatTip::showAreaLimitTip();
        AutoCloseFloatTip* tip = tipsShowing(QStringLiteral("You can select 10 areas at most.")).value(0);
        QVERIFY(tip);
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        QImage out = m_main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The tip is a window of its own, so its grab is painted onto the main window's picture at
        // its offset from that window.
        QPainter(&out).drawPixmap(tip->pos() - m_main->pos(), tip->grab());
        QVERIFY(out.save(dir + "/tip_area_limit.png"));
    }
};

int main(int argc, char** argv)
{
    // No session bus: showing a file in its folder then opens the folder URL
    // at once instead of asking a real file manager.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/plumora-test-bus");
    QApplication app(argc, argv);
    // The application's style sheet and fonts load from resources before any slot runs, so that
    // sizes and fonts match what the application shows; a style sheet that fails to open is
    // skipped without error.
    QFile qss(QStringLiteral(":/qss/tessaly.qss"));
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    for (const char* f : {":/font/OpenSans-Regular.ttf", ":/font/OpenSans-Semibold.ttf", ":/font/OpenSans-Light.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    TestDialogs tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dialogs.moc"
