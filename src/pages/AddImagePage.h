#pragma once
#include <QWidget>

namespace Ui { class AddImagePage; }

// Property panel of an image watermark: scale in percent of the picture's own
// size, and opacity (100 fully visible; the values in and out are the box's
// transparency). Every change of a slider or its number box sends a value.
class SliderNumberLink;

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

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::AddImagePage* ui;
    SliderNumberLink* m_size;
    SliderNumberLink* m_opacity;
};
