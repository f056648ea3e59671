// The column beside the addition preview: filling the text and image panels
// from a box, the changes they send through Controls, the colour dialog and
// the image file dialog (answered without a modal dialog).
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
#include "preview/Controls.h"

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
    void slidersSendOnlyWhenDragged_data();
    void slidersSendOnlyWhenDragged();
    void imageDialog_data();
    void imageDialog();
    void markingFollowsPanel();

private:
    template <typename T> T* child(const char* name) { return requireChild<T>(column, name); }
    void showText(int nId, int nFontSize = 36, QColor color = Qt::white)
    {
        column->showTextValue(nId, "Hello", QFont("DejaVu Sans"), nFontSize, color, 25);
    }

    EditAddPage* column = nullptr;
};

void TestAddPanels::init()
{
    column = new EditAddPage;
    column->resize(287, 507);
    column->show();
    QVERIFY(QTest::qWaitForWindowExposed(column));
}

void TestAddPanels::cleanup()
{
    delete column;
    column = nullptr;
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

    QTest::newRow("30 takes the next entry") << 30 << "36" << 36;
    QTest::newRow("72 is an entry") << 72 << "72" << 72;
    QTest::newRow("400 is above the list") << 400 << "72" << 72;
    QTest::newRow("360 is the last entry") << 360 << "360" << 360;
    QTest::newRow("8 is already shown") << 8 << "8" << 0;
}

void TestAddPanels::fontSizeChoice()
{
    QFETCH(int, boxSize);
    QFETCH(QString, shown);
    QFETCH(int, sent);

    auto* sizes = child<QComboBox>("fontSizeCombo");
    QCOMPARE(sizes->count(), 24);
    QCOMPARE(sizes->itemText(11), QString("72"));
    QSignalSpy size(Controls::instance(), &Controls::sFontSize);
    QSignalSpy text(Controls::instance(), &Controls::sText);

    showText(7, boxSize);

    QCOMPARE(sizes->currentText(), shown);
    if (sent) {
        QCOMPARE(size.count(), 1);
        QCOMPARE(size.at(0), (QVariantList{7, sent}));
    } else {
        QCOMPARE(size.count(), 0);
    }
    // Filling the panel already speaks for the box being shown.
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.at(0), (QVariantList{7, QString("Hello")}));
}

void TestAddPanels::colorDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QString>("style");  // empty: unchanged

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

    showText(3, 36, QColor(0, 128, 0));
    auto* button = child<QPushButton>("colorBtn");
    const QString before = button->styleSheet();
    QCOMPARE(before, QString("QPushButton#colorBtn{border: 1px solid #C5C5C5; "
                             "background-color: rgba(0,128,0,255);}"));
    QColor initial;
    child<AddTextPage>("textPage")->setColorChooser([&](QWidget*, const QColor& c) {
        initial = c;
        return answer;
    });
    QSignalSpy color(Controls::instance(), &Controls::sFontColor);

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(initial, QColor(0, 128, 0));
    if (style.isEmpty()) {
        QCOMPARE(color.count(), 0);
        QCOMPARE(button->styleSheet(), before);
    } else {
        QCOMPARE(color.count(), 1);
        QCOMPARE(color.at(0).at(0).toInt(), 3);
        QCOMPARE(color.at(0).at(1).value<QColor>(), answer);
        QCOMPARE(button->styleSheet(), style);
    }
}

void TestAddPanels::imageScaleShown_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("slider");

    QTest::newRow("below the range") << 5 << 10;
    QTest::newRow("inside") << 45 << 45;
    QTest::newRow("above the range") << 900 << 800;
}

void TestAddPanels::imageScaleShown()
{
    QFETCH(int, scale);
    QFETCH(int, slider);

    QSignalSpy scaled(Controls::instance(), &Controls::sScaled);
    QSignalSpy opacity(Controls::instance(), &Controls::sOpacity);
    column->showImageValue(4, scale, 20);

    QCOMPARE(child<QLineEdit>("sizeEdit")->text(), QString::number(scale));
    QCOMPARE(child<QSlider>("sizeSlider")->value(), slider);
    auto* imagePage = child<QWidget>("imagePage");
    QCOMPARE(imagePage->findChild<QLineEdit*>("opacityEdit")->text(), QString("20"));
    QCOMPARE(imagePage->findChild<QSlider*>("opacitySlider")->value(), 20);
    QCOMPARE(scaled.count(), 0);
    QCOMPARE(opacity.count(), 0);
}

void TestAddPanels::slidersSendOnlyWhenDragged_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("isScale");

    QTest::newRow("text opacity") << "textPage" << "opacitySlider" << "opacityEdit" << false;
    QTest::newRow("image opacity") << "imagePage" << "opacitySlider" << "opacityEdit" << false;
    QTest::newRow("image size") << "imagePage" << "sizeSlider" << "sizeEdit" << true;
}

void TestAddPanels::slidersSendOnlyWhenDragged()
{
    QFETCH(QString, panel);
    QFETCH(QString, slider);
    QFETCH(QString, edit);
    QFETCH(bool, isScale);

    if (panel == "textPage")
        showText(9);
    else
        column->showImageValue(9, 10, 0);
    QWidget* page = child<QWidget>(qPrintable(panel));
    auto* s = page->findChild<QSlider*>(slider);
    auto* e = page->findChild<QLineEdit*>(edit);
    s->setValue(s->minimum());
    const QString shownBefore = e->text();
    QSignalSpy sent(Controls::instance(), isScale ? SIGNAL(sScaled(int, int)) : SIGNAL(sOpacity(int, int)));

    // Keys and a click on the groove move the slider but send nothing.
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Right);
    QTest::keyClick(s, Qt::Key_PageUp);
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2));
    QVERIFY(s->value() > s->minimum());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(e->text(), shownBefore);

    // Dragging the handle sends every position it passes.
    s->setValue(s->minimum());
    const int y = s->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
        QMouseEvent ev(type, QPointF(x, y), s->mapToGlobal(QPoint(x, y)), Qt::LeftButton, held,
                       Qt::NoModifier);
        QApplication::sendEvent(s, &ev);
    };
    send(QEvent::MouseButtonPress, 5, Qt::LeftButton);
    send(QEvent::MouseMove, s->width() / 4, Qt::LeftButton);
    send(QEvent::MouseMove, s->width() / 2, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, s->width() / 2, Qt::NoButton);

    QVERIFY(s->value() > s->minimum());
    QVERIFY(sent.count() >= 2);
    QCOMPARE(sent.last(), (QVariantList{9, s->value()}));
    QCOMPARE(e->text(), QString::number(s->value()));
}

void TestAddPanels::imageDialog_data()
{
    QTest::addColumn<bool>("storedExists");
    QTest::addColumn<QString>("answer");  // a file name in the answer folder, or empty
    QTest::addColumn<bool>("newImage");
    QTest::addColumn<bool>("tip");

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
    QImage logo(30, 20, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(picked.filePath("logo.png")));
    QFile broken(picked.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("\x89PNG not really") > 0);
    broken.close();

    const QString storedDir = storedExists ? stored.path() : stored.path() + "/gone";
    Config::instance()->setOpenImageDir(storedDir);
    QString startFolder;
    const QString path = answer.isEmpty() ? QString() : picked.filePath(answer);
    column->setImageChooser([&](QWidget*, const QString& folder) {
        startFolder = folder;
        return path;
    });
    QSignalSpy created(column, &EditAddPage::sNewImage);

    QTest::mouseClick(child<QPushButton>("addImageBtn"), Qt::LeftButton);

    QCOMPARE(startFolder, storedExists ? storedDir
                                       : QStandardPaths::writableLocation(
                                             QStandardPaths::PicturesLocation));
    QCOMPARE(created.count(), newImage ? 1 : 0);
    if (newImage)
        QCOMPARE(created.at(0).at(0).toString(), path);
    QCOMPARE(Config::instance()->openImageDir(),
             path.isEmpty() ? storedDir : picked.path());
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

    QSignalSpy newText(column, &EditAddPage::sNewText);
    QTest::mouseClick(textBtn, Qt::LeftButton);
    QCOMPARE(newText.count(), 1);

    showText(1);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(textLabel->styleSheet(), active);
    QCOMPARE(imgLabel->styleSheet(), inactive);
    QVERIFY(textBtn->isChecked() && !imageBtn->isChecked());

    column->showImageValue(2, 50, 0);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(textLabel->styleSheet(), inactive);
    QCOMPARE(imgLabel->styleSheet(), active);
    QVERIFY(!textBtn->isChecked() && imageBtn->isChecked());

    column->reset();
    QCOMPARE(stack->currentIndex(), 2);
    QCOMPARE(imgLabel->styleSheet(), inactive);
    QVERIFY(!textBtn->isChecked() && !imageBtn->isChecked());
}

PLUMORA_TEST_MAIN_WITH_HOME(TestAddPanels, QApplication)
#include "tst_add_panels.moc"
