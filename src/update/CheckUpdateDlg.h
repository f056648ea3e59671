#pragma once
#include "UpdateWindow.h"
#include "i18n/LanguageNotify.h"

class QLabel;
class QProgressBar;
class QWidget;

// The update check's own window: a progress view while the manifest
// downloads, or a tip view with the answer.
class CheckUpdateDlg : public UpdateWindow, public LanguageNotify
{
    Q_OBJECT
public:
    enum SHOW_STATE { Progress = 1, Tip = 2 };

    explicit CheckUpdateDlg(QWidget* parent = nullptr);
    void onLanguageChanged() override { retranslate(); }

    int progress() const;
    QString tipText() const;

signals:
    void cancelCheckUpdate();

public slots:
    void setShowState(SHOW_STATE state);
    void setProgress(int progress);
    void setShowTip(QString tip);
    // The up-to-date line for this version, said again in a new language.
    void setLatestVersion(const QString& version);

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_progressWd;
    QLabel* m_progressLab;
    QProgressBar* m_bar;
    StdLabel* m_cancel;
    QWidget* m_tipWd;
    QLabel* m_tipLab;
    QLabel* m_tipTxt;
    StdLabel* m_tipClose;
    SHOW_STATE m_state = Progress;
    QString m_latestVersion;  // empty while the tip is the caller's own text
};
