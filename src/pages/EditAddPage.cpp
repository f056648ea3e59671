/*
 * Column beside the addition preview, with the add buttons above a stack of panels. It follows a
 * BoxList. Selecting a text or image box shows its panel and records its id in nCurrentId. The
 * list's change signal refreshes only the image panel. Removing or clearing boxes hides the panel.
 * Every panel signal is written back to the box with that id. The add buttons emit requests that
 * the editing page turns into new boxes. An image is requested only after its file has been chosen
 * and checked to decode.
 */
#include "EditAddPage.h"
#include "ui_EditAddPage.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>

#include "app/Config.h"
#include "app/DesktopUtils.h"
#include "jobs/OverlayPicture.h"
#include "model/BoxList.h"
#include "uikit/AutoCloseFloatTip.h"

EditAddPage::EditAddPage(QWidget* parent) : QWidget(parent), ui(new Ui::EditAddPage)
{
    ui->setupUi(this);
    // The captions and icons sit on the buttons; clicks go to the buttons.
    for (QWidget* w : {static_cast<QWidget*>(ui->textIcon), static_cast<QWidget*>(ui->textLabel),
                       static_cast<QWidget*>(ui->imgIcon), static_cast<QWidget*>(ui->imgLabel)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The default chooser opens a modal file dialog limited to JPEG, PNG and GIF; setImageChooser
    // can replace it.
    m_imageChooser = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, tr("Open file"), folder,
                                            tr("Image Files (*.jpg *.jpeg *.png *.gif)"));
    };
    showPanel(NoPanel);
}

EditAddPage::~EditAddPage()
{
    delete ui;
}

void EditAddPage::setImageChooser(ImageChooser chooser)
{
    m_imageChooser = std::move(chooser);
}

void EditAddPage::setBoxList(BoxList* boxes)
{
    // Disconnects the previous list, so that its signals no longer reach this column.
    if (m_boxes)
        disconnect(m_boxes, nullptr, this, nullptr);
    m_boxes = boxes;
    connect(boxes, &BoxList::sSelected, this, &EditAddPage::onSelected);
    connect(boxes, &BoxList::sChanged, this, &EditAddPage::onChanged);
    // A removed box may be the one shown, so the panel is hidden rather than left pointing at it.
    connect(boxes, &BoxList::sRemoved, this, &EditAddPage::reset);
    connect(boxes, &BoxList::sCleared, this, &EditAddPage::reset);
}

void EditAddPage::onSelected(int id)
{
    const BoxModel& box = m_boxes->box(id);
    // A removal area selects no panel, and whatever was shown stays.
    if (box.kind == BoxModel::TextBox)
        showTextValue(id, box.text, box.font, box.fontSize, box.color, box.opacity);
    else if (box.kind == BoxModel::ImageBox)
        showImageValue(id, box.scaled, box.opacity);
}

void EditAddPage::onChanged(int id)
{
    // The text panel is only filled on selection: refilling it would move
    // the cursor under the user's hands.
    if (id != nCurrentId || ui->stackedWidget->currentIndex() != ImagePanel)
        return;
    // Scale and opacity are shown without sending, so this refresh does not write back to the box.
    const BoxModel& box = m_boxes->box(id);
    ui->imagePage->setValue(box.scaled, box.opacity);
}

void EditAddPage::showPanel(Panel panel)
{
    // The icons and captions are repainted by hand to mark the active button.
    const bool bText = panel == TextPanel;
    const bool bImage = panel == ImagePanel;
    const QString active = QStringLiteral("color: rgba(18, 140, 241, 1);");
    const QString inactive = QStringLiteral("color: rgba(51, 51, 51, 1);");
    ui->textIcon->setPixmap(QPixmap(bText ? QStringLiteral(":/image/add_text_active@2x.png")
                                          : QStringLiteral(":/image/add_text@2x.png")));
    ui->textLabel->setStyleSheet(bText ? active : inactive);
    ui->imgIcon->setPixmap(QPixmap(bImage ? QStringLiteral(":/image/add_image_active@2x.png")
                                          : QStringLiteral(":/image/add_image@2x.png")));
    ui->imgLabel->setStyleSheet(bImage ? active : inactive);
    // The group would keep one button down; with no panel neither is.
    ui->buttonGroup->setExclusive(false);
    ui->addTextBtn->setChecked(bText);
    ui->addImageBtn->setChecked(bImage);
    ui->buttonGroup->setExclusive(true);
    // The enum values are the stack's page indexes, so NoPanel shows page 2.
    ui->stackedWidget->setCurrentIndex(panel);
}

void EditAddPage::reset()
{
    showPanel(NoPanel);
}

void EditAddPage::showTextValue(int nId, QString text, QFont font, int nFontSize, QColor color,
                                int nOpacity)
{
    // The panel is shown before its values are filled, so the buttons and page already match the
    // box.
    showPanel(TextPanel);
    // Set first: filling the panel sends changes, and they belong to this box.
    nCurrentId = nId;
    ui->textPage->setValue(text, font, color, nFontSize, nOpacity);
}

void EditAddPage::showImageValue(int nId, int nScaled, int nOpacity)
{
    showPanel(ImagePanel);
    // The id is set before the values, just as for text.
    nCurrentId = nId;
    ui->imagePage->setValue(nScaled, nOpacity);
}

void EditAddPage::on_addTextBtn_clicked()
{
    // The click toggled the button; the marking follows the panel shown until
    // the new box is selected.
    showPanel(Panel(ui->stackedWidget->currentIndex()));
    emit sNewText();
}

void EditAddPage::on_addImageBtn_clicked()
{
    showPanel(Panel(ui->stackedWidget->currentIndex()));
    QString folder = Config::instance()->openImageDir();
    // If the remembered folder is unset or gone, the dialog starts in the user's pictures folder.
    if (folder.isEmpty() || !folderExists(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = m_imageChooser(this, folder);
    if (path.isEmpty())
        return;
    // The folder is remembered even when the file then fails to decode.
    Config::instance()->setOpenImageDir(QFileInfo(path).absolutePath());
    // A box needs a picture to size itself by; a file that does not decode
    // would give an empty box.
    if (!OverlayPicture::canDecode(path)) {
        AutoCloseFloatTip::showBadImageTip();
        return;
    }
    // The editing page still checks the box limit before adding.
    emit sNewImage(path);
}

void EditAddPage::on_textPage_sText(QString text)
{
    // Each setter writes to nCurrentId, the box whose panel is shown.
    if (m_boxes)
        m_boxes->setText(nCurrentId, text);
}

void EditAddPage::on_textPage_sFont(QFont font)
{
    if (m_boxes)
        m_boxes->setFont(nCurrentId, font);
}

void EditAddPage::on_textPage_sFontColor(QColor color)
{
    if (m_boxes)
        m_boxes->setColor(nCurrentId, color);
}

void EditAddPage::on_textPage_sFontSize(int nFontSize)
{
    if (m_boxes)
        m_boxes->setFontSize(nCurrentId, nFontSize);
}

void EditAddPage::on_textPage_sOpacity(int nOpacity)
{
    // Text and image opacity both go through the same setter.
    if (m_boxes)
        m_boxes->setOpacity(nCurrentId, nOpacity);
}

void EditAddPage::on_imagePage_sScaled(int nScaled)
{
    // The box list handles the scale, so the frame's size follows the panel.
    if (m_boxes)
        m_boxes->setScale(nCurrentId, nScaled);
}

void EditAddPage::on_imagePage_sOpacity(int nOpacity)
{
    if (m_boxes)
        m_boxes->setOpacity(nCurrentId, nOpacity);
}

void EditAddPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
