#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

namespace Ui { class AddTextPage; }

// Property panel of a text watermark: text, font, size, colour, opacity.
// Every change the user makes goes out at once as a signal; filling the
// panel from a box (setValue) sends the text, and the font and size when
// they change. The opacity control shows opacity (100 fully visible); the
// values in and out are the box's transparency.
class SliderNumberLink;

class AddTextPage : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a colour starting from initial; an invalid colour
    // means cancelled.
    using ColorChooser = std::function<QColor(QWidget* parent, const QColor& initial)>;

    explicit AddTextPage(QWidget* parent = nullptr);
    ~AddTextPage() override;

    void setValue(QString text, QFont font, QColor color, int nFontSize, int nOpacity);

    // The colour dialog by default; tests answer without a modal dialog.
    void setColorChooser(ColorChooser chooser);

    // The entries offered in the size box, in points.
    static const QVector<int>& fontSizes();
    // The index the size box takes for a box's font size: the first entry at
    // least that large, 72 for anything above the largest.
    static int fontSizeIndex(int nFontSize);

signals:
    void sText(QString text);
    void sFont(QFont font);
    void sFontColor(QColor color);
    void sFontSize(int nFontSize);
    void sOpacity(int nOpacity);

private slots:
    void on_textEdit_textChanged();
    void on_fontCombo_currentFontChanged(QFont f);
    void on_fontSizeCombo_currentIndexChanged(QString arg1);
    void on_colorBtn_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showColor(const QColor& c);

    Ui::AddTextPage* ui;
    // The box's colour, as last shown or chosen; the colour dialog starts
    // from it.
    QColor color;
    ColorChooser m_colorChooser;
    SliderNumberLink* m_opacity;
};
