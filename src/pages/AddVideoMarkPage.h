#pragma once
#include <QString>
#include <QVector>

#include "WorkflowEditor.h"
#include "model/OverlayItem.h"

namespace Ui { class AddVideoMarkPage; }

// Editing page of the addition workflow: the loaded video in the player
// panel with the text and image boxes over it, and beside it the panel of
// the selected box. A photo is shown still, with the same boxes.
class AddVideoMarkPage : public WorkflowEditor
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
    void describeJob(JobSpec& spec) override;

public slots:
    void on_returnBtn_clicked();
    void on_playerWd_sWidgetCount(int count);
    void on_playerWd_sPlayFile(QString fileName);
    void on_editWd_sNewText();
    void on_editWd_sNewImage(QString fileName);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Shows the tip when the video already has its ten boxes.
    bool roomForBox();

    Ui::AddVideoMarkPage* ui;
};
