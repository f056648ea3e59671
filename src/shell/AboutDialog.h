#pragma once
#include "uikit/BaseDialog.h"

class QLabel;
class QPushButton;

// Name, version and release date of the application, with a text-like
// "Check for Updates >" button. The caller starts the check after exec()
// when checkUpdateRequested() is set.
class AboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    bool checkUpdateRequested() const { return m_checkUpdateRequested; }

signals:
    void sCheckUpdate();

public slots:
    void onCloseClicked();
    void onCheckUpdateBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    bool m_checkUpdateRequested = false;
    QPushButton* m_closeBtn;
    QLabel* m_name;
    QLabel* m_versionCaption;
    QLabel* m_version;
    QLabel* m_dateCaption;
    QLabel* m_date;
    QPushButton* m_checkUpdateBtn;
};
