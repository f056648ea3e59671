#pragma once
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <QVector>

#include "WorkflowEditor.h"
#include "jobs/OverlayItem.h"

namespace Ui { class AddVideoMarkPage; }

// Editing page of the addition workflow: the loaded video in the player
// panel with the text and image boxes over it, and beside it the panel of
// the selected box.
class AddVideoMarkPage : public QFrame, public WorkflowEditor
{
    Q_OBJECT
public:
    // At most this many boxes of any kind per video.
    static constexpr int kMaxBoxes = 10;

    explicit AddVideoMarkPage(QWidget* parent = nullptr);
    ~AddVideoMarkPage() override;

    void openFile(QString path) override;
    // The boxes in the overlay's order, in video pixels.
    QVector<OverlayItem> getItems();
    QString fileName() override;
    int videoStreamIndex() const override;
    void clearWidgets() override;
    void pausePlayer() override;
    void focusPlayer() override;

signals:
    void sReturn();
    void sCanStart(bool);

public slots:
    void on_returnBtn_clicked();
    void on_playerWd_sWidgetCount(int count);
    void on_playerWd_sPlayFile(QString fileName);
    void on_editWd_sNewText();
    void on_editWd_sNewImage(QString fileName);

public:
    // Receivers of the shared box hub, connected in the constructor (plain
    // members: the form has no child of that name to wire them to).
    void on_controls_sWidgetValue(int nId, int nType, double scaled, int opacity);
    void on_controls_sTextValueChange(int nId, QString text, QFont font, int nFontSize,
                                      QColor color, int nOpacity);
    void on_controls_sWidgetDelete();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Shows the tip when the video already has its ten boxes.
    bool roomForBox();

    Ui::AddVideoMarkPage* ui;
};
