/*
 * Fills the size list, shows a text box's values and sends each change as a signal. The colour
 * comes from a replaceable chooser. Sizes map to list entries through fontSizeIndex, and opacity
 * is shown as 100 − transparency.
 */
#include "AddTextPage.h"
#include "ui_AddTextPage.h"

#include "SliderNumberLink.h"

#include <QColorDialog>
#include <QEvent>
#include <QSignalBlocker>

namespace {
// Shown when the box's size is above every entry.
constexpr int kFallbackIndex = 11;
}  // namespace

AddTextPage::AddTextPage(QWidget* parent)
    : QWidget(parent), ui(new Ui::AddTextPage), color(Qt::white)
{
    ui->setupUi(this);
    {
        // Filling the list is no choice of the user's.
        const QSignalBlocker quiet(ui->fontSizeCombo);
        // Each entry's text is its point size; on_fontSizeCombo_currentIndexChanged turns that
        // text back into the number.
        for (int size : fontSizes())
            ui->fontSizeCombo->addItem(QString::number(size));
    }
    m_opacity = new SliderNumberLink(ui->opacitySlider, ui->opacityEdit, this);
    connect(m_opacity, &SliderNumberLink::sChanged, this,
            [this](int opacity) { emit sOpacity(100 - opacity); });
    // The default chooser opens a modal colour dialog; setColorChooser can replace it.
    m_colorChooser = [](QWidget* parent, const QColor& initial) {
        return QColorDialog::getColor(initial, parent, tr("Select color"));
    };
}

AddTextPage::~AddTextPage()
{
    delete ui;
}

const QVector<int>& AddTextPage::fontSizes()
{
    static const QVector<int> sizes{8,   10,  12,  14,  16,  18,  20,  22,  28,  36,  48,  72,
                                    96,  120, 144, 168, 192, 216, 240, 264, 288, 312, 336, 360};
    return sizes;
}

// Linear search over the ascending list: 30 gives index 9 (36), 0 or less gives 0 (8), and 400
// gives the fallback 11 (72).
int AddTextPage::fontSizeIndex(int nFontSize)
{
    const QVector<int>& sizes = fontSizes();
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes[i] >= nFontSize)
            return i;
    }
    return kFallbackIndex;
}

void AddTextPage::setColorChooser(ColorChooser chooser)
{
    m_colorChooser = std::move(chooser);
}

void AddTextPage::setValue(QString text, QFont font, QColor color, int nFontSize, int nOpacity)
{
    // Setting the text raises textChanged, so the text goes out through sText.
    ui->textEdit->setPlainText(text);
    ui->fontCombo->setCurrentFont(font);
    this->color = color;
    showColor(color);
    // The combo shows the entry for the size, not the size itself: a box size of 30 shows 36. If
    // the index changes, sFontSize sends 36 back.
    ui->fontSizeCombo->setCurrentIndex(fontSizeIndex(nFontSize));
    m_opacity->show(100 - nOpacity, QString::number(100 - nOpacity));
}

void AddTextPage::showColor(const QColor& c)
{
    // Alpha is included, so a translucent colour shows translucent on the button.
    const QString rgba = QStringLiteral("rgba(%1,%2,%3,%4)")
                             .arg(c.red())
                             .arg(c.green())
                             .arg(c.blue())
                             .arg(c.alpha());
    ui->colorBtn->setStyleSheet(
        QStringLiteral("QPushButton#colorBtn{border: 1px solid #C5C5C5; background-color: %1;}")
            .arg(rgba));
}

void AddTextPage::on_textEdit_textChanged()
{
    emit sText(ui->textEdit->toPlainText());
}

void AddTextPage::on_fontCombo_currentFontChanged(QFont f)
{
    emit sFont(f);
}

void AddTextPage::on_fontSizeCombo_currentIndexChanged(QString arg1)
{
    // The entry's text is parsed; text that is not a number gives 0.
    emit sFontSize(arg1.toInt());
}

void AddTextPage::on_colorBtn_clicked()
{
    const QColor chosen = m_colorChooser(this, color);
    // An invalid colour means cancelled, and the stored colour and button stay as they were.
    if (!chosen.isValid())
        return;
    color = chosen;
    emit sFontColor(chosen);
    showColor(chosen);
}

void AddTextPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
