#pragma once
#include <QString>
#include <QWidget>

#include <functional>

#include "base/EncodePlan.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;

// The bottom bar's choice of how the output is encoded, one line: a title
// and a drop-down button with the three qualities (a few words on each in its tooltip),
// "Keep the source's codec" and, when this computer has a graphics card that
// encodes, "Use the graphics card". Every choice is stored at once and read
// back from the settings when the next job starts.
class OutputQualityControl : public QWidget
{
    Q_OBJECT
public:
    // Finds the card, or returns empty text; runs on a thread of its own.
    using CardFinder = std::function<QString()>;

    explicit OutputQualityControl(QWidget* parent = nullptr);

    // Whether a graphics card passed the test encode; false until the
    // search (started with the first control) has answered.
    static bool cardFound();
    // Whether the search has answered (found a card or none).
    static bool cardSearchDone();
    // Replaces the search for the card and forgets an earlier answer; for
    // tests. An empty finder restores the real one.
    static void setCardFinder(const CardFinder& finder);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showChoice();
    void choose(EncodePlan::Quality quality);
    void searchCard();

    QLabel* m_title = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QActionGroup* m_qualities = nullptr;
    QAction* m_keepCodec = nullptr;
    QAction* m_useCard = nullptr;
};
