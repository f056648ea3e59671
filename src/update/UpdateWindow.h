#pragma once
#include "uikit/BaseDialog.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;
class StdLabel;

// The common frame of the update windows: frameless, dragged from anywhere,
// a title row with a close button, a body and a row of text buttons on the
// right. Subclasses fill the body and set their texts in retranslate(),
// which runs again when the language changes.
class UpdateWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QPushButton* closeButton() const { return m_close; }

protected:
    virtual void retranslate() {}
    void changeEvent(QEvent* event) override;

    QVBoxLayout* body() const { return m_body; }
    QHBoxLayout* buttonRow() const { return m_buttons; }
    // A clickable label drawn as a filled (primary) or outlined button,
    // added to the button row.
    StdLabel* addButton(const char* objectName, bool primary);
    QLabel* addText(const char* objectName, int pixelSize, const char* color);
    QTextBrowser* addNotes(const char* objectName);
    QProgressBar* makeProgressBar(const char* objectName);
    // Fixes the size once the texts are set.
    void finish(int width);

private:
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QVBoxLayout* m_body = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};
