// The text-fit check used by the translation tests: it must see a clipped
// button or label, and must not complain about ones that fit.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "TextFit.h"

// Each row builds one button or label of a set size inside a bare parent and asks TextFit::clipped
// about that parent, so the check is tested on a single widget with nothing else around it.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void findsClippedTexts_data();
    void findsClippedTexts();
};

// Kind is "button", "label" or "wrap", the last a word-wrapped label; width and height become the
// probe's geometry, and clipped is the expected verdict.
void TestTextFit::findsClippedTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("clipped");

    const QString longText = QStringLiteral("Wasserzeichen aus dem Video entfernen");
    QTest::newRow("button fits") << "button" << "OK" << 200 << 40 << false;
    QTest::newRow("button too narrow") << "button" << longText << 80 << 40 << true;
    // At 300 pixels it is wide enough, but at 20 tall the second line has no room, so this row
    // needs the check to measure height as well as width.
    QTest::newRow("two-line button too short") << "button" << "Video-\nWasserzeichen" << 300 << 20
                                               << true;
    QTest::newRow("label fits") << "label" << "Start" << 200 << 30 << false;
    QTest::newRow("label too narrow") << "label" << longText << 80 << 30 << true;
    // Same text and width as the narrow label: wrapping lets it fit in 200 pixels of height but
    // not in 18.
    QTest::newRow("wrapping label has the height") << "wrap" << longText << 80 << 200 << false;
    QTest::newRow("wrapping label too short") << "wrap" << longText << 80 << 18 << true;
    QTest::newRow("empty button") << "button" << "" << 4 << 4 << false;
}

void TestTextFit::findsClippedTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, clipped);

    QWidget root;
    QWidget* w = nullptr;
    if (kind == QLatin1String("button")) {
        w = new QPushButton(text, &root);
    } else {
        auto* l = new QLabel(text, &root);
        l->setWordWrap(kind == QLatin1String("wrap"));
        w = l;
    }
    // The expected report starts with this object name, which is how a clipped widget is named in
    // the output.
    w->setObjectName("probe");
    w->setGeometry(0, 0, width, height);
    // 400 by 300 holds the largest probe, 300 by 200, so the parent never cuts off the probe
    // itself.
    root.resize(400, 300);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    const QStringList found = TextFit::clipped(&root);
    QCOMPARE(!found.isEmpty(), clipped);
    if (clipped)
        QVERIFY2(found.first().startsWith("probe"), qPrintable(found.first()));
    // A hidden widget is not the user's problem.
    w->hide();
    // This holds for every row, including those just reported as clipped.
    QVERIFY(TextFit::clipped(&root).isEmpty());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
