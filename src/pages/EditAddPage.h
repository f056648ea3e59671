#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui { class EditAddPage; }

class BoxList;

// The column beside the addition preview: "Add text" and "Add image", and
// below them the panel of the selected box. The panel shows the box the
// user selects in the layer's BoxList, follows its scale while it is dragged,
// and writes every change made in the panel to that box.
class EditAddPage : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for an image file, starting in folder; empty means
    // cancelled.
    using ImageChooser = std::function<QString(QWidget* parent, const QString& folder)>;

    explicit EditAddPage(QWidget* parent = nullptr);
    ~EditAddPage() override;

    // No panel: after a new video, a return to the landing page or a deleted
    // box.
    void reset();
    void showTextValue(int nId, QString text, QFont font, int nFontSize, QColor color,
                       int nOpacity);
    void showImageValue(int nId, int nScaled, int nOpacity);

    // The file dialog by default; tests answer without a modal dialog.
    void setImageChooser(ImageChooser chooser);
    // The boxes the panels show and change.
    void setBoxList(BoxList* boxes);

signals:
    void sNewText();
    void sNewImage(QString fileName);

private slots:
    void on_addTextBtn_clicked();
    void on_addImageBtn_clicked();
    void on_textPage_sText(QString text);
    void on_textPage_sFont(QFont font);
    void on_textPage_sFontColor(QColor color);
    void on_textPage_sFontSize(int nFontSize);
    void on_textPage_sOpacity(int nOpacity);
    void on_imagePage_sScaled(int nScaled);
    void on_imagePage_sOpacity(int nOpacity);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum Panel { TextPanel = 0, ImagePanel = 1, NoPanel = 2 };
    void showPanel(Panel panel);
    void onSelected(int id);
    void onChanged(int id);

    Ui::EditAddPage* ui;
    // The box whose values the panels show; every change goes to it.
    // Meaningless while no panel shows, and then no change can be made.
    int nCurrentId = 0;
    BoxList* m_boxes = nullptr;
    ImageChooser m_imageChooser;
};
