// The column beside the addition preview: filling the text and image panels
// from the selected box of a BoxList, the changes they write to it, the
// sliders and their number boxes, the colour dialog and the image file
// dialog.
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "RequireChild.h"
#include "TestHome.h"
#include "TipProbe.h"
#include "app/Config.h"
#include "pages/AddTextPage.h"
#include "pages/EditAddPage.h"
#include "model/BoxList.h"

// init builds a fresh column with its own BoxList for each test function and cleanup deletes it,
// so no box, selection or panel state carries over between rows.
class TestAddPanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fontSizeChoice_data();
    void fontSizeChoice();
    void colorDialog_data();
    void colorDialog();
    void imageScaleShown_data();
    void imageScaleShown();
    void opacityShownAsVisibility_data();
    void opacityShownAsVisibility();
    void slidersAndNumbersInStep_data();
    void slidersAndNumbersInStep();
    void colorDialogOpensOnBoxColor();
    void imageDialog_data();
    void imageDialog();
    void markingFollowsPanel();

private:
    // Looks up a named child of type T in the column through requireChild.
    template <typename T> T* child(const char* name) { return requireChild<T>(column, name); }
    // A text or image box added to the list and selected, so the column
    // shows it; returns its number.
    int showText(int nFontSize = 36, QColor color = Qt::white, int transparency = 25)
    {
        BoxModel box;
        box.kind = BoxModel::TextBox;
        box.text = "Hello";
        box.font = QFont("DejaVu Sans");
        box.fontSize = nFontSize;
        box.color = color;
        // The box's opacity field holds transparency; the panels show 100 minus it.
        box.opacity = transparency;
        return addAndSelect(box);
    }
    int showImage(int scale, int transparency)
    {
        BoxModel box;
        box.kind = BoxModel::ImageBox;
        box.imageSize = QSize(100, 50);
        box.scaled = scale;
        // The picture is 100x50, so at scale s the rect is s by s/2, e.g. 45 by 22 at scale 45.
        box.videoRect = QRect(0, 0, scale, scale / 2);
        box.opacity = transparency;
        return addAndSelect(box);
    }
    int addAndSelect(const BoxModel& box)
    {
        const int id = boxes->add(box);
        // Selecting the new box is what makes the column fill its panel from it.
        boxes->select(id);
        return id;
    }

    EditAddPage* column = nullptr;
    BoxList* boxes = nullptr;
};

void TestAddPanels::init()
{
    column = new EditAddPage;
    // The list is a child of the column, so deleting the column in cleanup deletes the list too.
    boxes = new BoxList(column);
    boxes->setVideoSize(QSize(1280, 720));
    column->setBoxList(boxes);
    // A fixed size keeps slider widths, and with them the pixel positions used by the clicks and
    // drag below, the same on each run.
    column->resize(287, 507);
    column->show();
    // Waits until the column is exposed, so clicks and key events reach a shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(column));
}

void TestAddPanels::cleanup()
{
    delete column;
    column = nullptr;
    // Tips float as their own top-level windows and outlive the column, so they are closed here
    // before tipShowing is asked again in the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<AutoCloseFloatTip*>(w))
            w->close();
    }
}

void TestAddPanels::fontSizeChoice_data()
{
    QTest::addColumn<int>("boxSize");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("sent");  // 0: nothing sent

    // 30 falls between entries and shows the next one up, 36, which is also written back to the
    // box; 400 shows and writes 72.
    QTest::newRow("30 takes the next entry") << 30 << "36" << 36;
    QTest::newRow("72 is an entry") << 72 << "72" << 72;
    QTest::newRow("400 is above the list") << 400 << "72" << 72;
    QTest::newRow("360 is the last entry") << 360 << "360" << 360;
    // The box of size 8 shown first already put 8 in the combo, so showing a second box of size 8
    // writes no size.
    QTest::newRow("8 is already shown") << 8 << "8" << 0;
}

void TestAddPanels::fontSizeChoice()
{
    QFETCH(int, boxSize);
    QFETCH(QString, shown);
    QFETCH(int, sent);

    auto* sizes = child<QComboBox>("fontSizeCombo");
    // 24 entries, with 72 at index 11.
    QCOMPARE(sizes->count(), 24);
    QCOMPARE(sizes->itemText(11), QString("72"));
    // The first box puts 8 in the combo and is a second box that must stay untouched while the one
    // under test is shown.
    const int other = showText(8);
    QSignalSpy changed(boxes, &BoxList::sChanged);

    const int id = showText(boxSize);

    QCOMPARE(sizes->currentText(), shown);
    // The box holds the size the panel sent, or keeps its own when nothing was sent.
    QCOMPARE(boxes->box(id).fontSize, sent ? sent : boxSize);
    // Filling the panel already writes to the box being shown, and only to it.
    QCOMPARE(boxes->box(other).fontSize, 8);
    QVERIFY(!changed.isEmpty());
    for (const QVariantList& change : changed)
        QCOMPARE(change.at(0).toInt(), id);
}

void TestAddPanels::colorDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QString>("style");  // empty: unchanged

    // The chooser returning an invalid colour must leave the box, its signal and the button style
    // unchanged.
    QTest::newRow("cancelled") << QColor() << QString();
    QTest::newRow("opaque red") << QColor(255, 0, 0)
                                << "QPushButton#colorBtn{border: 1px solid #C5C5C5; "
                                   "background-color: rgba(255,0,0,255);}";
    QTest::newRow("half transparent blue") << QColor(0, 0, 255, 128)
                                           << "QPushButton#colorBtn{border: 1px solid #C5C5C5; "
                                              "background-color: rgba(0,0,255,128);}";
}

void TestAddPanels::colorDialog()
{
    QFETCH(QColor, answer);
    QFETCH(QString, style);

    const int id = showText(36, QColor(0, 128, 0));
    auto* button = child<QPushButton>("colorBtn");
    const QString before = button->styleSheet();
    QCOMPARE(before, QString("QPushButton#colorBtn{border: 1px solid #C5C5C5; "
                             "background-color: rgba(0,128,0,255);}"));
    QColor initial;
    // Replaces the dialog with a function that records the colour the panel opens it on and
    // returns the row's answer, so no modal dialog runs.
    child<AddTextPage>("textPage")->setColorChooser([&](QWidget*, const QColor& c) {
        initial = c;
        return answer;
    });
    QSignalSpy changed(boxes, &BoxList::sChanged);

    QTest::mouseClick(button, Qt::LeftButton);

    // The chooser is handed the box's current colour.
    QCOMPARE(initial, QColor(0, 128, 0));
    if (style.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(boxes->box(id).color, QColor(0, 128, 0));
        QCOMPARE(button->styleSheet(), before);
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(boxes->box(id).color, answer);
        QCOMPARE(button->styleSheet(), style);
    }
}

// The dialog itself: it opens on the box's colour, also on the colour just
// chosen for it.
void TestAddPanels::colorDialogOpensOnBoxColor()
{
    const int id = showText(36, QColor(0, 128, 0));
    auto* button = child<QPushButton>("colorBtn");
    QSignalSpy changed(boxes, &BoxList::sChanged);
    // Answers the modal dialog once it shows: notes its colour, then picks
    // answer (an invalid colour cancels).
    auto openAndAnswer = [&](const QColor& answer) {
        QColor opened;
        // The click opens a modal dialog and does not return until it closes, so a 20 ms timer
        // started before it finds the dialog from inside the dialog's event loop and answers it.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&]() {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // Ticks before the dialog is shown do nothing and the timer keeps polling.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped first so no later tick can answer a second time.
            poll.stop();
            opened = dialog->currentColor();
            if (answer.isValid()) {
                dialog->setCurrentColor(answer);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        return opened;
    };

    // The first open starts on the box's green; accepting red writes one change.
    QCOMPARE(openAndAnswer(QColor(255, 0, 0)), QColor(0, 128, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(boxes->box(id).color, QColor(255, 0, 0));
    // Reopening starts on the red just chosen; cancelling sends nothing, so the count stays at
    // one.
    QCOMPARE(openAndAnswer(QColor()), QColor(255, 0, 0));
    QCOMPARE(changed.count(), 1);
    // Selecting a box shows its colour, and the dialog starts from it.
    showText(36, QColor(0, 0, 200));
    QCOMPARE(openAndAnswer(QColor()), QColor(0, 0, 200));
}

void TestAddPanels::imageScaleShown_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("slider");

    // The slider is held inside 10 to 800: 5 shows as 10 and 900 as 800, while the number box
    // shows the box's own value and the box keeps it.
    QTest::newRow("below the range") << 5 << 10;
    QTest::newRow("inside") << 45 << 45;
    QTest::newRow("above the range") << 900 << 800;
}

void TestAddPanels::imageScaleShown()
{
    QFETCH(int, scale);
    QFETCH(int, slider);

    QSignalSpy changed(boxes, &BoxList::sChanged);
    const int id = showImage(scale, 20);

    QCOMPARE(child<QLineEdit>("sizeEdit")->text(), QString::number(scale));
    QCOMPARE(child<QSlider>("sizeSlider")->value(), slider);
    auto* imagePage = child<QWidget>("imagePage");
    // The image's transparency of 20 shows as 80.
    QCOMPARE(imagePage->findChild<QLineEdit*>("opacityEdit")->text(), QString("80"));
    QCOMPARE(imagePage->findChild<QSlider*>("opacitySlider")->value(), 80);
    // Filling the image panel writes nothing to the box, unlike the text panel, which writes its
    // font size.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(boxes->box(id).scaled, scale);
}

void TestAddPanels::opacityShownAsVisibility_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("transparency");  // the box's value
    QTest::addColumn<int>("shown");

    // The shown value is 100 minus the transparency, e.g. 31 shows as 69.
    QTest::newRow("text 31 % transparent") << true << 31 << 69;
    QTest::newRow("text opaque") << true << 0 << 100;
    QTest::newRow("image 31 % transparent") << false << 31 << 69;
    QTest::newRow("image invisible") << false << 100 << 0;
}

// "Opacity:" shows how visible the box is; the box keeps its transparency.
void TestAddPanels::opacityShownAsVisibility()
{
    QFETCH(bool, text);
    QFETCH(int, transparency);
    QFETCH(int, shown);

    const int id = text ? showText(36, Qt::white, transparency) : showImage(50, transparency);
    QWidget* page = child<QWidget>(text ? "textPage" : "imagePage");
    auto* slider = page->findChild<QSlider*>("opacitySlider");
    auto* edit = page->findChild<QLineEdit*>("opacityEdit");
    QCOMPARE(slider->value(), shown);
    QCOMPARE(edit->text(), QString::number(shown));

    // Setting the control to 31 makes the box 69 % transparent.
    edit->setFocus();
    edit->selectAll();
    // Typing 31 makes the box 100 - 31 = 69 transparent.
    QTest::keyClicks(edit, "31");
    QCOMPARE(slider->value(), 31);
    QCOMPARE(boxes->box(id).opacity, 69);
}

void TestAddPanels::slidersAndNumbersInStep_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("isScale");

    QTest::newRow("text opacity") << "textPage" << "opacitySlider" << "opacityEdit" << false;
    QTest::newRow("image opacity") << "imagePage" << "opacitySlider" << "opacityEdit" << false;
    QTest::newRow("image size") << "imagePage" << "sizeSlider" << "sizeEdit" << true;
}

// Every way of moving a slider shows in its number box and reaches the box;
// a number typed in the box moves the slider.
void TestAddPanels::slidersAndNumbersInStep()
{
    QFETCH(QString, panel);
    QFETCH(QString, slider);
    QFETCH(QString, edit);
    QFETCH(bool, isScale);

    const int id = panel == "textPage" ? showText() : showImage(100, 40);
    QWidget* page = child<QWidget>(qPrintable(panel));
    auto* s = page->findChild<QSlider*>(slider);
    auto* e = page->findChild<QLineEdit*>(edit);
    QSignalSpy sent(boxes, &BoxList::sChanged);
    // What the box holds for a slider position.
    auto boxValue = [isScale](int position) { return isScale ? position : 100 - position; };
    auto held = [&]() { return isScale ? boxes->box(id).scaled : boxes->box(id).opacity; };
    // After each way of moving: the slider moved, the number box shows its value, and the box
    // holds the matching value; the spy is never cleared, so the signal part only proves something
    // was sent so far.
    auto inStep = [&](const char* how, int before) {
        const QString where =
            QString("%1: slider %2, box shows %3").arg(how).arg(s->value()).arg(e->text());
        QVERIFY2(s->value() != before, qPrintable(where));
        QVERIFY2(e->text() == QString::number(s->value()), qPrintable(where));
        QVERIFY2(!sent.isEmpty() && held() == boxValue(s->value()),
                 qPrintable(where));
    };

    s->setFocus();
    int before = s->value();
    QTest::keyClick(s, Qt::Key_Right);
    inStep("right key", before);
    before = s->value();
    QTest::keyClick(s, Qt::Key_PageDown);
    inStep("page down", before);
    before = s->value();
    const QPoint middle = s->rect().center();
    // An angle delta of 120 is one notch of a standard mouse wheel.
    QWheelEvent wheel(middle, s->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(s, &wheel);
    inStep("wheel", before);
    before = s->value();
    // A click on the groove 4 px from its right end must move the value.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2));
    inStep("click on the groove", before);

    // Dragging the handle sends every position it passes.
    {
        // The blocker resets the slider to its minimum without sending a change, so the drag
        // starts from a known place.
        const QSignalBlocker quiet(s);
        s->setValue(s->minimum());
    }
    before = s->value();
    const int y = s->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
        QMouseEvent ev(type, QPointF(x, y), s->mapToGlobal(QPoint(x, y)), Qt::LeftButton, held,
                       Qt::NoModifier);
        QApplication::sendEvent(s, &ev);
    };
    const int sentBefore = sent.count();
    // Press at x 5, on the handle at the minimum, then move to a quarter and half of the width and
    // release there.
    send(QEvent::MouseButtonPress, 5, Qt::LeftButton);
    send(QEvent::MouseMove, s->width() / 4, Qt::LeftButton);
    send(QEvent::MouseMove, s->width() / 2, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, s->width() / 2, Qt::NoButton);
    inStep("drag", before);
    // The two moves must each send a change, not only the release.
    QVERIFY(sent.count() >= sentBefore + 2);

    // Typing: each number in range moves the slider at once; one on its way
    // there ("4" before "40" on the size) waits.
    e->setFocus();
    e->selectAll();
    // On the size slider "4" is below the minimum of 10 and waits, "40" applies; the box then
    // holds scale 40, or transparency 60 for opacity.
    QTest::keyClicks(e, "40");
    QCOMPARE(s->value(), 40);
    QCOMPARE(e->text(), QString("40"));
    QCOMPARE(held(), boxValue(40));
    // A number past the end ends at the end when the edit is done.
    e->selectAll();
    // On the size slider, whose range ends at 800, Return turns 9999 into 800.
    QTest::keyClicks(e, "9999");
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(s->value(), s->maximum());
    QCOMPARE(e->text(), QString::number(s->maximum()));
    QCOMPARE(held(), boxValue(s->maximum()));
    // Letters are not taken; an emptied box shows the value again.
    QTest::keyClicks(e, "x");
    QCOMPARE(e->text(), QString::number(s->maximum()));
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // Return on an emptied box writes the slider's value back into it.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(e->text(), QString::number(s->maximum()));
}

void TestAddPanels::imageDialog_data()
{
    QTest::addColumn<bool>("storedExists");
    QTest::addColumn<QString>("answer");  // a file name in the answer folder, or empty
    QTest::addColumn<bool>("newImage");
    QTest::addColumn<bool>("tip");

    // storedExists says whether the remembered image folder still exists; an empty answer is a
    // cancelled dialog.
    QTest::newRow("cancelled") << true << "" << false << false;
    QTest::newRow("picture chosen") << true << "logo.png" << true << false;
    QTest::newRow("file does not decode") << true << "broken.png" << false << true;
    QTest::newRow("stored folder gone") << false << "" << false << false;
}

void TestAddPanels::imageDialog()
{
    QFETCH(bool, storedExists);
    QFETCH(QString, answer);
    QFETCH(bool, newImage);
    QFETCH(bool, tip);

    QTemporaryDir stored, picked;
    // A real 30x20 PNG and a file named .png that does not decode as an image.
    QImage logo(30, 20, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(picked.filePath("logo.png")));
    QFile broken(picked.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("\x89PNG not really") > 0);
    broken.close();

    // For the "gone" row the remembered folder is a path that does not exist.
    const QString storedDir = storedExists ? stored.path() : stored.path() + "/gone";
    Config::instance()->setOpenImageDir(storedDir);
    QString startFolder;
    const QString path = answer.isEmpty() ? QString() : picked.filePath(answer);
    // The chooser records the folder it is opened in and returns the row's file, or an empty path
    // for a cancel.
    column->setImageChooser([&](QWidget*, const QString& folder) {
        startFolder = folder;
        return path;
    });
    QSignalSpy created(column, &EditAddPage::sNewImage);

    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);

    // The dialog opens in the remembered folder, or in the user's Pictures folder once that one is
    // gone.
    QCOMPARE(startFolder, storedExists ? storedDir
                                       : QStandardPaths::writableLocation(
                                             QStandardPaths::PicturesLocation));
    QCOMPARE(created.count(), newImage ? 1 : 0);
    if (newImage)
        QCOMPARE(created.at(0).at(0).toString(), path);
    // Any chosen file, broken.png included, makes its folder the remembered one; a cancel keeps
    // the old setting.
    QCOMPARE(Config::instance()->openImageDir(),
             path.isEmpty() ? storedDir : picked.path());
    // A file that does not decode shows a tip and sends no sNewImage.
    QCOMPARE(tipShowing("This image cannot be opened."), tip);
    // The click leaves the marking to the panel shown: still none.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    QVERIFY(!child<QPushButton>("addImageBtn")->isChecked());
}

void TestAddPanels::markingFollowsPanel()
{
    const QString active = "color: rgba(18, 140, 241, 1);";
    const QString inactive = "color: rgba(51, 51, 51, 1);";
    auto* stack = child<QStackedWidget>("stackedWidget");
    auto* textBtn = child<QPushButton>("addTextBtn");
    auto* imageBtn = child<QPushButton>("addImageBtn");
    auto* textLabel = child<QLabel>("textLabel");
    auto* imgLabel = child<QLabel>("imgLabel");
    QCOMPARE(stack->currentIndex(), 2);

    // The text button only asks for a new text box; the panel switches once a text box is
    // selected.
    QSignalSpy newText(column, &EditAddPage::sNewText);
    QTest::mouseClick(textBtn, Qt::LeftButton);
    QCOMPARE(newText.count(), 1);

    // Selecting a text box turns to page 0, marks the text label and checks only the text button.
    showText(1);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(textLabel->styleSheet(), active);
    QCOMPARE(imgLabel->styleSheet(), inactive);
    QVERIFY(textBtn->isChecked() && !imageBtn->isChecked());

    // showImageValue turns to page 1 and moves the marking and the checked button to the image
    // side.
    column->showImageValue(2, 50, 0);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(textLabel->styleSheet(), inactive);
    QCOMPARE(imgLabel->styleSheet(), active);
    QVERIFY(!textBtn->isChecked() && imageBtn->isChecked());

    // reset goes back to page 2 with neither label marked and neither button checked.
    column->reset();
    QCOMPARE(stack->currentIndex(), 2);
    QCOMPARE(imgLabel->styleSheet(), inactive);
    QVERIFY(!textBtn->isChecked() && !imageBtn->isChecked());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestAddPanels, QApplication)
#include "tst_add_panels.moc"
