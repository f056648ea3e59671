#pragma once
#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVector>

#include "PhotoBatch.h"
#include "WorkflowEditor.h"
#include "base/DelogoArea.h"

class QPushButton;
class WatermarkFinder;
struct DetectedBox;

namespace Ui { class RemoveVideoMarkPage; }

// Marking page of the removal workflow: the loaded video in the player
// panel, with the areas to clean drawn over it. A photo is shown still; a
// batch of photos sharing one see-through watermark has it learnt from all
// of them at Start.
class RemoveVideoMarkPage : public WorkflowEditor
{
    Q_OBJECT
public:
    explicit RemoveVideoMarkPage(QWidget* parent = nullptr);
    ~RemoveVideoMarkPage() override;

    void openFile(QString path) override;
    // The areas in video pixels, in the order they were made.
    QVector<QRect> getRects();
    // The same areas with their time ranges.
    QVector<DelogoArea> getAreas();
    QString fileName() override;
    int videoStreamIndex() const override;
    void clearWidgets() override;
    void pausePlayer() override;
    void focusPlayer() override;
    bool hasWork() override;
    void prepareJobs(const QStringList& files, std::function<void()> ready) override;
    void cancelPrepare() override;
    void describeJob(JobSpec& spec) override;

private slots:
    void on_returnBtn_clicked();
    void on_markBtn_clicked();
    void on_playerWd_sWidgetCount(int count);
    void on_playerWd_sPlayFile(QString fileName);
    void onFindClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The areas as a photo's job takes them: a photo has no time, so the
    // video-only methods (the delogo filter, motion) become Automatic.
    QVector<DelogoArea> photoAreas();
    void addFound(const QVector<DetectedBox>& boxes, double durationSeconds);

    Ui::RemoveVideoMarkPage* ui;
    PhotoBatch m_photoBatch;
    // The batch's watermark as learnt for the last Start (ImageBlend bytes).
    QByteArray m_blend;
    QPushButton* m_findBtn;
    WatermarkFinder* m_finder;
    int m_findPercent = 0;
};
