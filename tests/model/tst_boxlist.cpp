// The box list the layer, the panels and the jobs share: numbering across
// removals and clears, the signals its readers follow, and changes aimed at
// a box that is gone or of the wrong kind.
#include <QSignalSpy>
#include <QtTest>

#include "model/BoxList.h"

namespace {

// Builds a 100x50 box at 10,10 of the given kind; an image box also gets a 200x100 picture at
// scale 50, which the scale case below measures its new rectangle against.
BoxModel box(BoxModel::Kind kind)
{
    BoxModel b;
    b.kind = kind;
    b.videoRect = QRect(10, 10, 100, 50);
    if (kind == BoxModel::ImageBox) {
        b.imageSize = QSize(200, 100);
        b.scaled = 50;
    }
    return b;
}

}  // namespace

class TestBoxList : public QObject
{
    Q_OBJECT
private slots:
    void numbering();
    void changesReachOnlyTheirBox_data();
    void changesReachOnlyTheirBox();
};

void TestBoxList::numbering()
{
    BoxList list;
    QSignalSpy added(&list, &BoxList::sAdded);
    QSignalSpy removed(&list, &BoxList::sRemoved);
    QSignalSpy cleared(&list, &BoxList::sCleared);
    for (int i = 0; i < 3; ++i)
        list.add(box(BoxModel::TextBox));
    // Numbers start at 1 and follow the order of adding.
    QCOMPARE(list.ids(), (QVector<int>{1, 2, 3}));
    QCOMPARE(added.count(), 3);

    list.remove(2);
    // Removing the same number a second time must emit nothing, so the removed spy stays at one.
    list.remove(2);  // gone already: nothing
    QCOMPARE(list.ids(), (QVector<int>{1, 3}));
    QCOMPARE(removed.count(), 1);
    // After 2 is removed the next number is 4, not 2: a number freed by remove is not handed out
    // again.
    QCOMPARE(list.add(box(BoxModel::ImageBox)), 4);
    QCOMPARE(list.box(4).kind, BoxModel::ImageBox);
    QCOMPARE(list.box(3).kind, BoxModel::TextBox);

    list.clear();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(list.count(), 0);
    // Unlike remove, clear restarts the numbering, so the first box after it gets 1 again.
    QCOMPARE(list.add(box(BoxModel::RemoveArea)), 1);
}

void TestBoxList::changesReachOnlyTheirBox_data()
{
    QTest::addColumn<int>("target");  // 2 is the image box, 9 is no box
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("applies");

    QTest::newRow("opacity") << 2 << "opacity" << true;
    QTest::newRow("scale of an image") << 2 << "scale" << true;
    QTest::newRow("scale of a text box") << 1 << "scale" << false;
    QTest::newRow("opacity of no box") << 9 << "opacity" << false;
    QTest::newRow("text of no box") << 9 << "text" << false;
    QTest::newRow("selecting no box") << 9 << "select" << false;
}

void TestBoxList::changesReachOnlyTheirBox()
{
    QFETCH(int, target);
    QFETCH(QString, change);
    QFETCH(bool, applies);

    BoxList list;
    list.setVideoSize(QSize(1280, 720));
    list.add(box(BoxModel::TextBox));
    list.add(box(BoxModel::ImageBox));
    const BoxModel textBefore = list.box(1);
    const BoxModel imageBefore = list.box(2);
    // The spies are made after both boxes are added, so they count only what the change under test
    // emits.
    QSignalSpy changed(&list, &BoxList::sChanged);
    QSignalSpy selected(&list, &BoxList::sSelected);

    if (change == "opacity")
        list.setOpacity(target, 40);
    else if (change == "scale")
        list.setScale(target, 150);
    else if (change == "text")
        list.setText(target, "new");
    else
        list.select(target);

    // A change that applies emits exactly one signal, sChanged or sSelected; one aimed at a
    // missing box or the wrong kind emits none.
    QCOMPARE(changed.count() + selected.count(), applies ? 1 : 0);
    if (applies)
        QCOMPARE((changed.isEmpty() ? selected : changed).at(0).at(0).toInt(), target);
    const BoxModel& image = list.box(2);
    if (applies && change == "scale") {
        QCOMPARE(image.scaled, 150);
        // The new rect comes from the 200x100 picture at 150: 200*150/100 = 300 wide, 100*150/100
        // = 150 high, top left kept at 10,10.
        QCOMPARE(image.videoRect, QRect(10, 10, 300, 150));
    } else {
        QCOMPARE(image.scaled, imageBefore.scaled);
        QCOMPARE(image.videoRect, imageBefore.videoRect);
    }
    // The helper sets no opacity, so an untouched image box is expected to read 0.
    QCOMPARE(image.opacity, applies && change == "opacity" ? 40 : 0);
    QCOMPARE(list.box(1).videoRect, textBefore.videoRect);
    QCOMPARE(list.box(1).text, textBefore.text);
    // Asking for a number that was never added still returns a box, and its kind is RemoveArea.
    QCOMPARE(list.box(9).kind, BoxModel::RemoveArea);  // the empty box
}

QTEST_GUILESS_MAIN(TestBoxList)
#include "tst_boxlist.moc"
