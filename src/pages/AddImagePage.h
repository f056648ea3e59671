#pragma once
#include <QWidget>

namespace Ui { class AddImagePage; }

// Property panel of an image watermark: scale in percent of the picture's own
// size, and opacity. Only dragging a slider sends a value.
class AddImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit AddImagePage(QWidget* parent = nullptr);
    ~AddImagePage() override;

    // Shows a box's values without sending anything; the size edit shows
    // nScaled as it is even where the slider stops at its range.
    void setValue(int nScaled, int nOpacity);

signals:
    void sOpacity(int nOpacity);
    void sScaled(int nScaled);

private slots:
    void on_sizeSlider_sliderMoved(int position);
    void on_opacitySlider_sliderMoved(int position);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::AddImagePage* ui;
};
